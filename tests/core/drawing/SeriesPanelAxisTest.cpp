// The Y axis of the time-series panel: arithmetic in both directions and
// logarithmic with and without the zero band, and where values land on it.
#include "SeriesPanelFixture.h"

#include <QStringList>
#include <algorithm>

namespace {

QStringList TextsOf(const std::vector<RecordedText>& texts) {
    QStringList out;
    for (const auto& t : texts)
        out << t.Content;
    return out;
}

} // namespace

TEST_F(SeriesFigureTest, ArithmeticAxisFiveToMinusFive) {
    auto& plot = state.SeriesPlot;
    plot.YTop = 5;
    plot.YBottom = -5;
    plot.YTicks = {1, 1, 1};
    Draw();
    ASSERT_EQ(layout.PanelMask, 4);
    EXPECT_DOUBLE_EQ(Y(1) - Y(0), 100);

    // Every unit has a grid line; the one at 0 is solid in the frame width.
    const auto grid = GridLines();
    ASSERT_EQ(grid.size(), 11u);
    for (const auto& line : grid) {
        const double v = (FigY(line.From) - Y(0)) / 10 - 5;
        if (Near(v, 0)) {
            EXPECT_EQ(line.Pen.Style, 0);
            EXPECT_EQ(line.Pen.WidthPx, state.Defaults.WakuWidth1);
        } else {
            EXPECT_EQ(line.Pen.Style, 2) << v;
            EXPECT_EQ(line.Pen.WidthPx, 1) << v;
        }
    }

    // Labels sit on their ticks (bottom edge on y); 0 has none, and 5 would
    // rise above the panel.
    const auto labels = TextsRightAlignedAt(X(2) - 2);
    EXPECT_EQ(TextsOf(labels), (QStringList{"-5", "-4", "-3", "-2", "-1", "1", "2", "3", "4"}));
    for (const auto& t : labels) {
        const double bottom = -(t.TopLeft.y() + t.Size.height());
        EXPECT_NEAR(bottom, Y(0) + (t.Content.toDouble() + 5) * 10, 1e-9)
            << t.Content.toStdString();
    }
}

TEST_F(SeriesFigureTest, DownwardAxisKeepsBottomValueAtTheBottom) {
    auto& plot = state.SeriesPlot;
    plot.YTop = 0; // a depth-like level: 0 at the top, 10 at the bottom
    plot.YBottom = 10;
    plot.YTicks = {5, 1, 5};
    const double start = plot.FrameStart;
    UseRow(0, WriteLevelFile("down.WLE", "W-1", {{start + 1, 2}, {start + 2, 10}}));
    Draw();
    EXPECT_DOUBLE_EQ(Y(1) - Y(0), 100);

    const auto labels = TextsRightAlignedAt(X(2) - 2);
    ASSERT_EQ(TextsOf(labels), (QStringList{"10", "5"}));
    EXPECT_NEAR(-(labels[0].TopLeft.y() + labels[0].Size.height()), Y(0), 1e-9);
    EXPECT_NEAR(-(labels[1].TopLeft.y() + labels[1].Size.height()), Y(0) + 50, 1e-9);

    const auto grid = GridLines();
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_NEAR(FigY(grid[2].From), Y(1), 1e-9); // the value 0 at the top, solid
    EXPECT_EQ(grid[2].Pen.Style, 0);

    ASSERT_EQ(canvas.Polylines.size(), 1u);
    const auto& points = canvas.Polylines[0].Points;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(FigY(points[0]), Y(0) + 80, 1e-6); // 2 lies 8 units below the top
    EXPECT_NEAR(FigY(points[1]), Y(0), 1e-6);
}

TEST_F(SeriesFigureTest, LogarithmicAxisWithoutZeroBand) {
    auto& plot = state.SeriesPlot;
    plot.LogAxis = 1;
    plot.YTop = 1000;
    plot.YBottom = 0.1f;
    plot.YMmPerUnit = 20;
    plot.YTicks = {2, 1, 5};
    plot.YFormat = QStringLiteral("0.0");
    const double start = plot.FrameStart;
    // 0 cannot be shown: it is skipped and the line runs from 1 to 10.
    UseRow(0, WriteLevelFile("log.WLE", "L-1", {{start + 1, 1}, {start + 2, 0}, {start + 3, 10}}));
    Draw();
    EXPECT_NEAR(Y(1) - Y(0), 80, 1e-4); // four decades

    auto yOf = [&](double w) { return Y(0) + (std::log10(w) + 1) * 20; };
    // Decades -1 to 2: grid at the even multiples, 2 mm ticks into the plot at
    // the odd ones; nothing at 1000 itself.
    const auto grid = GridLines();
    ASSERT_EQ(grid.size(), 16u);
    for (const auto& l : grid)
        EXPECT_EQ(l.Pen.Style, 2);
    int ticks = 0;
    for (const auto& l : canvas.Lines)
        if (Near(l.From.x(), X(2)) && Near(l.To.x(), X(2) + 2) && Near(l.From.y(), l.To.y()))
            ++ticks;
    EXPECT_EQ(ticks, 20);
    for (const auto& l : canvas.Lines)
        if (Near(l.From.y(), l.To.y()) && l.From.x() >= X(2) - 1e-9 && l.To.x() > X(2)) {
            EXPECT_LT(FigY(l.From), yOf(1000) - 1e-3);
        }

    const auto labels = TextsRightAlignedAt(X(2) - 2);
    EXPECT_EQ(TextsOf(labels),
              (QStringList{"0.1", "0.5", "1.0", "5.0", "10.0", "50.0", "100.0", "500.0"}));
    for (const auto& t : labels)
        EXPECT_NEAR(-(t.TopLeft.y() + t.Size.height()), yOf(t.Content.toDouble()), 1e-4);

    ASSERT_EQ(canvas.Polylines.size(), 1u);
    const auto& points = canvas.Polylines[0].Points;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(FigY(points[0]), yOf(1), 1e-4);
    EXPECT_NEAR(FigY(points[1]), yOf(10), 1e-4);
}

TEST_F(SeriesFigureTest, LogarithmicAxisWithZeroBand) {
    auto& plot = state.SeriesPlot;
    plot.LogAxis = 1;
    plot.ZeroPresent = 1;
    plot.YTop = 1000;
    plot.YBottom = 0.1f;
    plot.YMmPerUnit = 20;
    plot.YTicks = {2, 1, 5};
    plot.YFormat = QStringLiteral("0.00");
    const double start = plot.FrameStart;
    UseRow(0,
           WriteLevelFile("zero.WLE", "Z-1", {{start + 1, 0}, {start + 2, 0.05f}, {start + 3, 1}}));
    Draw();
    EXPECT_NEAR(Y(1) - Y(0), 100, 1e-4); // the 20 mm band and four decades

    // The band: grid at the even tenths (0 included), labels at 0, B/2 and B.
    const auto labels = TextsRightAlignedAt(X(2) - 2);
    QStringList bandLabels;
    for (const auto& t : labels)
        if (-(t.TopLeft.y() + t.Size.height()) < Y(0) + 20 - 1e-6) bandLabels << t.Content;
    EXPECT_EQ(bandLabels, (QStringList{"0.00", "0.05"}));
    const auto zero = std::find_if(labels.begin(), labels.end(),
                                   [](const RecordedText& t) { return t.Content == "0.00"; });
    ASSERT_NE(zero, labels.end());
    EXPECT_NEAR(-(zero->TopLeft.y() + zero->Size.height()), Y(0), 1e-9);
    EXPECT_EQ(GridLines().size(), 6u + 16u);

    ASSERT_EQ(canvas.Polylines.size(), 1u);
    const auto& points = canvas.Polylines[0].Points;
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(FigY(points[0]), Y(0), 1e-6); // 0 on the bottom line
    EXPECT_NEAR(FigY(points[1]), Y(0) + 10, 1e-4);
    EXPECT_NEAR(FigY(points[2]), Y(0) + 20 + 20, 1e-4);
}
