// The time-series panel attached to a gauge figure: its levels under the
// gauge block, the shared date band of masks 5 and 13, and the gauge's time axis.
#include "GaugeFigureFixture.h"

#include "state/SeriesFiles.h"

#include <QTemporaryDir>

class SeriesUnderGaugeTest : public GaugeFigureTest {
protected:
    QTemporaryDir dir;
    double date = 0; // the one record of the attached series

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        state.Series.LevelSet.Resize(100);
        state.Series.RainSet.Resize(100);
        CommonState scratch;
        auto& set = scratch.Series.LevelSet;
        set.Resize(3);
        set.PointName = QStringLiteral("W-1");
        set.Count = 2;
        date = state.GaugePlot.FrameStart + 20.5;
        set.Date[1] = date;
        set.Value[1] = 3;
        set.Date[2] = date + 10;
        set.Value[2] = 4;
        const QString level = QDir(dir.path()).filePath("w.WLE");
        ASSERT_FALSE(WriteWaterLevelFile(scratch, level).has_value());

        // As read from the attached plot file before the figure is drawn.
        auto& plot = state.SeriesPlot;
        plot.YTop = 10;
        plot.YBottom = 0;
        plot.YMmPerUnit = 5;
        plot.FrameStart = 1; // the series' own frame is not the one in force
        plot.FrameEnd = 2;
        plot.LegendPos = 4;
        plot.SeriesRow[0].DataFile = level;
        plot.SeriesRow[0].Draw = 1;
        state.GaugePlot.SeriesSettingsFile = QDir(dir.path()).filePath("w.OGF");
    }
};

TEST_F(SeriesUnderGaugeTest, DateBandSharedOnlyRightUnderTheColumnDiagram) {
    struct Case {
        std::initializer_list<int> rows;
        int mask;
        double band; // height of the panel's own date band (not a daily axis)
    } cases[] = {{{0, 1, 6}, 5, 0}, {{0, 1, 2, 6}, 7, 10}, {{2, 6}, 6, 10}};
    for (const auto& c : cases) {
        DrawRows(c.rows);
        EXPECT_TRUE(Draw().empty());
        ASSERT_EQ(layout.PanelMask, c.mask);
        // The panel's own levels after it is drawn: 0 to 50 mm, then its band.
        EXPECT_DOUBLE_EQ(Y(0), 0) << c.mask;
        EXPECT_DOUBLE_EQ(Y(1), 50) << c.mask;
        EXPECT_DOUBLE_EQ(Y(4), 50 + c.band) << c.mask;

        // The curve, drawn after the gauge block, follows the gauge figure's time axis.
        ASSERT_FALSE(canvas.Polylines.empty()) << c.mask;
        const QPointF first = Fig(canvas.Polylines.back().Points[0]);
        EXPECT_NEAR(first.x(), TimeX(date), 1e-9) << c.mask;
        EXPECT_NEAR(first.y(), 15, 1e-9) << c.mask;
    }
}
