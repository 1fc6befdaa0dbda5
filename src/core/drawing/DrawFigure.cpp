#include "drawing/DrawFigure.h"

#include "drawing/ColumnDiagram.h"
#include "drawing/DaysDiagram.h"
#include "drawing/DepthAxis.h"
#include "drawing/FigureContext.h"
#include "drawing/FigureFrame.h"
#include "drawing/FigureTitles.h"
#include "drawing/PanelLayout.h"
#include "drawing/RainPanel.h"
#include "drawing/ScaleBar.h"
#include "drawing/SeriesPanel.h"
#include "drawing/StratumColumn.h"
#include "drawing/WaterLevelLine.h"
#include "gauge/CalcGauge.h"
#include "gauge/CountDates.h"

namespace {

bool IsGaugeFigure(const CommonState& state) {
    return state.DrawKind == 0 || state.DrawKind == 1;
}

// The rain panel's switch and file of the figure's own settings.
struct RainInForce {
    int Draw = 0;
    QString File;
};
RainInForce RainOf(const CommonState& state) {
    if (IsGaugeFigure(state)) return {state.GaugePlot.RainDraw, state.GaugePlot.RainFile};
    return {state.SeriesPlot.RainDraw, state.SeriesPlot.RainFile};
}

// The settings in force for this drawing. A time-series figure takes the time
// frame, rain and figure name of its own settings; the gauge settings of the
// state stay as they are.
void TakeSettings(FigureContext& ctx) {
    const CommonState& state = ctx.State;
    ctx.DayDrawWidth = state.Defaults.DayDrawWidth == 0 ? 4 : state.Defaults.DayDrawWidth;
    ctx.GaugeFigure = IsGaugeFigure(state);
    const RainInForce rain = RainOf(state);
    ctx.RainFile = rain.File;
    ctx.RainDraw = rain.Draw;
    if (ctx.GaugeFigure) {
        const auto& plot = state.GaugePlot;
        ctx.FrameStart = plot.FrameStart;
        ctx.FrameEnd = plot.FrameEnd;
        ctx.MmPerDay = plot.MmPerDayOrDefault();
        ctx.FigureNameAbove = plot.FigureNameAbove;
        ctx.FigureName = plot.FigureName;
        ctx.FigureNameSize = 20;
    } else {
        const auto& series = state.SeriesPlot;
        ctx.FrameStart = series.FrameStart;
        ctx.FrameEnd = series.FrameEnd;
        ctx.MmPerDay = series.MmPerDay > 0 ? series.MmPerDay : 1;
        ctx.FigureNameAbove = series.FigureNameAbove;
        ctx.FigureName = series.FigureName;
        ctx.FigureNameSize = series.FigureNameSize;
    }
}

void DrawGaugeBlock(FigureContext& ctx) {
    CommonState& state = ctx.State;
    const int mask = ctx.Layout.PanelMask;
    LayOutColumns(ctx);
    DrawInnerFrame(ctx);
    CalcGauge(state);
    DrawDepthAxes(ctx);
    DrawPanelTitles(ctx);
    DrawDateBandCaptions(ctx);
    DrawTitleLines(ctx);
    DrawGaugeDateBand(ctx);
    DrawSurveyNameAndNumber(ctx);
    DrawMeasurementDayLabels(ctx);
    if (mask & 1) {
        DrawColumnProfiles(ctx);
        DrawWaterLevelLine(ctx);
    }
    DrawScaleBar(ctx);
    DrawDaysDiagram(ctx);
    DrawStratumColumn(ctx);
    DrawOuterFrame(ctx);
}

} // namespace

FigureFiles FilesOfFigure(const CommonState& state) {
    FigureFiles files;
    const RainInForce rain = RainOf(state);
    const int mask = PanelMaskOf(state.RowStyles, rain.Draw, rain.File);
    if (mask == 0) return files;
    const bool gaugeBlock = mask != 4 && mask != 12;
    files.WaterLevel = gaugeBlock && (mask & 1);
    files.Stratum = gaugeBlock;
    files.SeriesRows = (mask & 4) || (!state.GaugePlot.SeriesSettingsFile.isEmpty() &&
                                      state.RowStyles[SeriesPanelRow].Draw != 0);
    files.Rain = rain.Draw != 0 && !rain.File.isEmpty();
    files.RainFile = rain.File;
    return files;
}

void DrawLoadedFigure(CommonState& state, const FigureData& data, DrawingSurface& surface,
                      FigureLayout& layout) {
    if (!surface.Target) return;
    FigureContext ctx(state, surface, layout);
    ctx.Data = &data;
    TakeSettings(ctx);

    auto& plot = state.GaugePlot;
    if (ctx.GaugeFigure) CountDates(state);
    // While the figure is drawn, a last index left at 0 stands for the latest
    // measurement.
    const bool endIsLatest = plot.EndIsLatest == 1;
    if (endIsLatest) plot.DateNo[2] = state.GaugeData.DateCount;

    ComputePanelHeights(ctx);
    const int mask = PanelMaskOf(ctx);
    layout.PanelMask = mask;
    if (mask == 0) {
        if (endIsLatest) plot.DateNo[2] = 0;
        return;
    }
    LayOutLevels(layout, mask);

    if (mask != 4 && mask != 12) DrawGaugeBlock(ctx);
    // The panels drawn here are those FilesOfFigure reads the files of.
    if ((mask & 4) || (!plot.SeriesSettingsFile.isEmpty() && state.RowStyles[SeriesPanelRow].Draw != 0))
        DrawSeriesPanel(ctx);
    if (ctx.RainDraw != 0 && !ctx.RainFile.isEmpty()) DrawRainPanel(ctx);

    if (endIsLatest) plot.DateNo[2] = 0;
    DrawFigureNameBelow(ctx);
}
