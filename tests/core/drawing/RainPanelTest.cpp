// The rain panel under a time-series figure: scale, label, month row, bars.
#include "SeriesPanelFixture.h"

#include <QStringList>

class RainPanelTest : public SeriesFigureTest {
protected:
    void SetUp() override {
        SeriesFigureTest::SetUp();
        state.Defaults.RDScale = 0.5; // 120 mm of rain fill the 60 mm panel
        state.RowStyles[RainBarRow].Width = 3;
        state.RowStyles[RainBarRow].ColorIndex = 9;
    }
    std::vector<RecordedLine> Bars() const {
        std::vector<RecordedLine> bars;
        for (const auto& l : canvas.Lines)
            if (l.Pen.ColorIndex == 9 && l.Pen.WidthPx == 3) bars.push_back(l);
        return bars;
    }
};

TEST_F(RainPanelTest, BarsAtMidDayAndPastThePanelTop) {
    auto& plot = state.SeriesPlot;
    const double s = plot.FrameStart;
    plot.RainFile =
        WriteRainFile("r.RDF", {{s - 1, 30}, {s, 10}, {s + 9, 150}, {plot.FrameEnd, 40}});
    plot.RainDraw = 1;
    EXPECT_TRUE(Draw().empty());
    ASSERT_EQ(layout.PanelMask, 12);
    EXPECT_DOUBLE_EQ(Y(0), 0);
    EXPECT_DOUBLE_EQ(Y(1), 5);
    EXPECT_DOUBLE_EQ(Y(2), 65);

    const auto bars = Bars();
    ASSERT_EQ(bars.size(), 2u); // the days before the frame and at its end are left out
    EXPECT_NEAR(bars[0].From.x(), X(2) + 0.5, 1e-9);
    EXPECT_NEAR(FigY(bars[0].From), 5 + 10 * 0.5, 1e-9);
    EXPECT_NEAR(FigY(bars[0].To), 5, 1e-9);
    EXPECT_NEAR(bars[1].From.x(), X(2) + 9.5, 1e-9);
    EXPECT_NEAR(FigY(bars[1].From), 5 + 75, 1e-9); // above the 65 mm top
    EXPECT_EQ(bars[1].Pen.Style, 0);
}

TEST_F(RainPanelTest, ScaleLabelAndMonthRow) {
    auto& plot = state.SeriesPlot;
    plot.RainFile = WriteRainFile("r.RDF", {{plot.FrameStart + 3, 5}});
    plot.RainDraw = 1;
    Draw();

    // Ticks every 10 mm of rain, labels every 20, right-aligned at X2 - 3.
    int ticks = 0;
    for (const auto& l : canvas.Lines)
        if (Near(l.From.x(), X(2)) && Near(l.To.x(), X(2) - 2) && FigY(l.From) < 65) ++ticks;
    EXPECT_EQ(ticks, 11);
    QStringList labels;
    for (const auto& t : canvas.Texts)
        if (Near(t.TopLeft.x() + t.Size.width(), X(2) - 3)) {
            labels << t.Content;
            EXPECT_NEAR(-(t.TopLeft.y() + t.Size.height() / 2), 5 + t.Content.toDouble() * 0.5,
                        1e-9);
        }
    EXPECT_EQ(labels, (QStringList{"20", "40", "60", "80", "100"}));

    // "降", "水", "量", "(mm)" down the label column, pitch 60 / 5.
    const QString items[] = {"降", "水", "量", "(mm)"};
    for (int i = 1; i <= 4; ++i) {
        const auto found = canvas.TextsOf(items[i - 1]);
        ASSERT_FALSE(found.empty()) << i;
        const auto* t = found.back();
        EXPECT_NEAR(t->TopLeft.x() + t->Size.width() / 2, X(0) + 6, 1e-9);
        EXPECT_NEAR(-t->TopLeft.y(), 65 - i * 12 + 0.35 * 10 / 2, 1e-9);
    }

    // One month boundary inside January-February, labels 1 and 2 in the row.
    const double feb = X(2) + 31;
    int boundaries = 0;
    for (const auto& l : canvas.Lines)
        if (Near(l.From.x(), feb) && Near(FigY(l.From), 5) && Near(FigY(l.To), 0)) ++boundaries;
    EXPECT_EQ(boundaries, 1);
    QStringList months;
    for (const auto& t : canvas.Texts)
        if (Near(-(t.TopLeft.y() + t.Size.height() / 2), 2.5) && t.Font.SizePt == 9)
            months << t.Content;
    EXPECT_EQ(months, (QStringList{"1", "2"}));
}
