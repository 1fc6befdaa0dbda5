// The settings a figure straight from a file is drawn with: what the plot
// settings window would propose.
#include "state/FigureDefaults.h"
#include "GaugeFigureFixture.h"

namespace {

class FigureDefaultsTest : public GaugeFigureTest {};

TEST_F(FigureDefaultsTest, UnsetDatesFrameScalesAndRows) {
    auto& plot = state.GaugePlot;
    plot.DateNo = {0, 0, 0};
    plot.EndIsLatest = 0;
    plot.FrameStart = plot.FrameEnd = 0;
    plot.DepthScale = 0;
    plot.DepthScaleText = QStringLiteral("1/500");
    plot.ChangePer10mm = 0;
    plot.MmPerDay = 0;
    plot.LeftMargin = plot.BottomMargin = 0;
    plot.DepthBottom = 0;
    for (auto& row : state.RowStyles)
        row.Draw = 0;
    state.RowStyles[3].Mark.clear();
    ApplyPlotWindowDefaults(state);

    EXPECT_EQ(plot.DateNo, (std::array<int, 3>{1, 1, 0}));
    EXPECT_EQ(plot.EndIsLatest, 1);
    // Dates 10 April to 10 June 2024: the frame is April to June.
    EXPECT_DOUBLE_EQ(plot.FrameStart, SerialFromParts(2024, 4, 1));
    EXPECT_DOUBLE_EQ(plot.FrameEnd, SerialFromParts(2024, 7, 1));
    EXPECT_FLOAT_EQ(plot.DepthScale, 500);
    EXPECT_FLOAT_EQ(plot.ChangePer10mm, 1000);
    EXPECT_FLOAT_EQ(plot.MmPerDay, 1);
    EXPECT_EQ(plot.LeftMargin, 30);
    EXPECT_EQ(plot.BottomMargin, 20);
    EXPECT_FLOAT_EQ(plot.DepthBottom, 10); // the deepest depth
    EXPECT_EQ(state.RowStyles[3].Mark, QStringLiteral("なし"));
    // No second direction in the readings: rows 0 and 2 only.
    EXPECT_EQ(state.RowStyles[0].Draw, 1);
    EXPECT_EQ(state.RowStyles[2].Draw, 1);
    EXPECT_EQ(state.RowStyles[1].Draw, 0);
    EXPECT_EQ(plot.DaysDiagramOn, 1);

    // A reading on the second direction switches rows 1 and 3 on as well.
    for (auto& row : state.RowStyles)
        row.Draw = 0;
    SetStrain(2, 4, 1, 50);
    ApplyPlotWindowDefaults(state);
    EXPECT_EQ(state.RowStyles[1].Draw, 1);
    EXPECT_EQ(state.RowStyles[3].Draw, 1);
}

TEST_F(FigureDefaultsTest, ChosenSettingsStay) {
    auto& plot = state.GaugePlot;
    plot.DateNo = {2, 1, 3};
    state.RowStyles[1].Draw = 1;
    const GaugePlotSettings before = plot;
    ApplyPlotWindowDefaults(state);
    EXPECT_EQ(plot.DateNo, before.DateNo);
    EXPECT_EQ(plot.EndIsLatest, 0);
    EXPECT_DOUBLE_EQ(plot.FrameStart, before.FrameStart);
    EXPECT_DOUBLE_EQ(plot.FrameEnd, before.FrameEnd);
    EXPECT_FLOAT_EQ(plot.DepthBottom, before.DepthBottom);
}

} // namespace
