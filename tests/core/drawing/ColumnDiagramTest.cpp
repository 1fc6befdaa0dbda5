// Profiles of the cumulative column diagram, the measurement selection and the
// water-level line.
#include "GaugeFigureFixture.h"
#include "drawing/Measurements.h"
#include "state/SeriesFiles.h"

#include <QTemporaryDir>

namespace {

class ColumnDiagramTest : public GaugeFigureTest {
protected:
    // Polylines in a row's colour.
    std::vector<const RecordingCanvas::Polyline*> Profiles(int colour) const {
        std::vector<const RecordingCanvas::Polyline*> found;
        for (const auto& p : canvas.Polylines)
            if (p.Pen.ColorIndex == colour) found.push_back(&p);
        return found;
    }
};

TEST_F(ColumnDiagramTest, ProfilePointsOfAKnownDataSet) {
    SetDepths({1, 2, 3});
    state.GaugePlot.DepthBottom = 3;
    // Strain 100, 200, 300 at date 2 against a zero reference: summed from the
    // bottom 600, 500, 300 microstrain, 6, 5 and 3 mm at 1000 per 10 mm.
    SetStrain(2, 1, 0, 100);
    SetStrain(2, 2, 0, 200);
    SetStrain(2, 3, 0, 300);
    state.GaugePlot.DateNo = {1, 2, 2};
    state.GaugePlot.EndIsLatest = 0;
    DrawRows({0});
    state.RowStyles[0].ColorIndex = 12;
    state.RowStyles[0].Mark = QStringLiteral("○");
    Draw();
    const auto profiles = Profiles(12);
    ASSERT_EQ(profiles.size(), 1u);
    const double x0 = TimeX(state.GaugeData.Date(2));
    const std::vector<QPointF> expected = {
        {x0 + 6, DepthY(1, 1)},
        {x0 + 5, DepthY(2, 1)},
        {x0 + 3, DepthY(3, 1)},
        // One depth step below the deepest gauge, back at the date.
        {x0, DepthY(4, 1)}};
    ASSERT_EQ(profiles[0]->Points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        ExpectNear(Fig(profiles[0]->Points[i]), expected[i]);
    // A mark on each gauge point, none on the closing point.
    const auto marks = canvas.TextsOf(QStringLiteral("○"));
    ASSERT_EQ(marks.size(), 3u);
    ExpectNear(CentreOf(*marks[0]), expected[0]);
    EXPECT_EQ(marks[0]->Color, 12);
}

TEST_F(ColumnDiagramTest, EveryThirdFromTwoToTen) {
    std::vector<double> dates;
    for (int j = 1; j <= 10; ++j)
        dates.push_back(SerialFromParts(2024, 4, 1) + 5 * j);
    SetDates(dates);
    state.GaugePlot.DateNo = {1, 2, 10};
    state.GaugePlot.EveryNth = 3;
    EXPECT_EQ(SelectedMeasurements(state.GaugePlot, state.GaugeData), (std::vector<int>{2, 5, 8}));
    // The first drawn is drawn even with its flag off; others are not.
    state.GaugeData.DrawFlag(2) = 0;
    state.GaugeData.DrawFlag(5) = 0;
    EXPECT_EQ(SelectedMeasurements(state.GaugePlot, state.GaugeData), (std::vector<int>{2, 8}));
    EXPECT_EQ(SelectedMeasurements(state.GaugePlot, state.GaugeData, false), (std::vector<int>{8}));

    state.GaugePlot.EndIsLatest = 0;
    DrawRows({0});
    state.RowStyles[0].ColorIndex = 12;
    Draw();
    std::vector<double> starts;
    for (const auto* p : Profiles(state.RowStyles[0].ColorIndex))
        starts.push_back(Fig(p->Points.back()).x());
    EXPECT_EQ(starts, (std::vector<double>{TimeX(dates[1]), TimeX(dates[7])}));
}

TEST_F(ColumnDiagramTest, LegendOnlyWithBothDirections) {
    DrawRows({0});
    Draw();
    EXPECT_TRUE(canvas.TextsOf(QStringLiteral("測線方向")).empty());
    DrawRows({0, 1});
    Draw();
    const auto a = canvas.TextsOf(QStringLiteral("測線方向"));
    const auto b = canvas.TextsOf(QStringLiteral("横断方向"));
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    const double xn = X(4) + (X(5) - X(4)) * 2 / 3;
    EXPECT_NEAR(Fig(a[0]->TopLeft).x(), xn, 1e-9);
    EXPECT_NEAR(CentreOf(*a[0]).y(), Y(5) + 10, 1e-9);
    EXPECT_NEAR(CentreOf(*b[0]).y(), Y(5) + 4, 1e-9);
    EXPECT_EQ(canvas.SegmentsBetween({xn - 14, -(Y(5) + 10)}, {xn - 4, -(Y(5) + 10)}).size(), 1u);
}

TEST_F(ColumnDiagramTest, WaterLevelLineAndItsLabel) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("W.WLE"));
    auto& set = state.Series.LevelSet;
    set.Resize(20);
    auto& plot = state.GaugePlot;
    // At the frame start (drawn), inside, one not joined, and one at the frame end (not drawn).
    const double dates[] = {plot.FrameStart, plot.FrameStart + 10, plot.FrameStart + 20,
                            plot.FrameEnd};
    const float values[] = {2, 3, 4, 5};
    const int flags[] = {1, 1, 0, 1};
    for (int r = 1; r <= 4; ++r) {
        set.Date[std::size_t(r)] = dates[r - 1];
        set.Value[std::size_t(r)] = values[r - 1];
        set.LineFlag[std::size_t(r)] = flags[r - 1];
    }
    set.Count = 4;
    ASSERT_FALSE(WriteWaterLevelFile(state, path));
    set.Count = 0;
    state.WaterLevelFile = path;
    state.RowStyles[WaterLevelRow] = RowStyle{3, 9, 1, QStringLiteral("なし"), 5, 0};
    DrawRows({0});
    EXPECT_TRUE(Draw().empty());

    std::vector<const RecordingCanvas::Polyline*> water = Profiles(9);
    ASSERT_EQ(water.size(), 1u);
    ASSERT_EQ(water[0]->Points.size(), 2u);
    ExpectNear(Fig(water[0]->Points[0]), {TimeX(dates[0]), DepthY(2, 1)}, 1e-4);
    ExpectNear(Fig(water[0]->Points[1]), {TimeX(dates[1]), DepthY(3, 1)}, 1e-4);
    EXPECT_EQ(water[0]->Pen.Style, 3);
    // "WL" follows the last drawn segment, not the unjoined record after it.
    const auto wl = canvas.TextsOf(QStringLiteral("WL"));
    ASSERT_EQ(wl.size(), 1u);
    EXPECT_EQ(wl[0]->Color, 9);
    EXPECT_NEAR(Fig(wl[0]->TopLeft).x(), TimeX(dates[1]) + 1, 1e-4);
    EXPECT_NEAR(CentreOf(*wl[0]).y(), DepthY(3, 1), 1e-4);

    // A single record: no line, the label at the record's own point.
    set.Count = 1;
    ASSERT_FALSE(WriteWaterLevelFile(state, path));
    Draw();
    EXPECT_TRUE(Profiles(9).empty());
    const auto single = canvas.TextsOf(QStringLiteral("WL"));
    ASSERT_EQ(single.size(), 1u);
    EXPECT_NEAR(Fig(single[0]->TopLeft).x(), TimeX(dates[0]) + 1, 1e-4);
    EXPECT_NEAR(CentreOf(*single[0]).y(), DepthY(2, 1), 1e-4);
}

} // namespace
