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

namespace {

bool IsGaugeFigure(const FigureInput& in) {
    return in.DrawKind == 0 || in.DrawKind == 1;
}

// The rain panel's switch and file of the figure's own settings.
struct RainInForce {
    int Draw = 0;
    QString File;
};
RainInForce RainOf(const FigureInput& in) {
    if (IsGaugeFigure(in)) return {in.GaugePlot.RainDraw, in.GaugePlot.RainFile};
    return {in.SeriesPlot.RainDraw, in.SeriesPlot.RainFile};
}

// The panel mask of the figure (see PanelMaskOf).
int MaskOf(const FigureInput& in) {
    const RainInForce rain = RainOf(in);
    return PanelMaskOf(in.RowStyles, rain.Draw, rain.File);
}

bool HasGaugeBlock(int mask) {
    return mask != 0 && mask != 4 && mask != 12;
}

// The settings in force for this drawing. A time-series figure takes the time
// frame, rain and figure name of its own settings; the gauge settings stay as
// they are.
void TakeSettings(FigureContext& ctx) {
    const FigureInput& in = ctx.In;
    ctx.DayDrawWidth = in.Defaults.DayDrawWidth == 0 ? 4 : in.Defaults.DayDrawWidth;
    ctx.GaugeFigure = IsGaugeFigure(in);
    const RainInForce rain = RainOf(in);
    ctx.RainFile = rain.File;
    ctx.RainDraw = rain.Draw;
    if (ctx.GaugeFigure) {
        const auto& plot = in.GaugePlot;
        ctx.FrameStart = plot.FrameStart;
        ctx.FrameEnd = plot.FrameEnd;
        ctx.MmPerDay = plot.MmPerDayOrDefault();
        ctx.FigureNameAbove = plot.FigureNameAbove;
        ctx.FigureName = plot.FigureName;
        ctx.FigureNameSize = 20;
    } else {
        const auto& series = in.SeriesPlot;
        ctx.FrameStart = series.FrameStart;
        ctx.FrameEnd = series.FrameEnd;
        ctx.MmPerDay = series.MmPerDay > 0 ? series.MmPerDay : 1;
        ctx.FigureNameAbove = series.FigureNameAbove;
        ctx.FigureName = series.FigureName;
        ctx.FigureNameSize = series.FigureNameSize;
    }
}

void DrawGaugeBlock(FigureContext& ctx) {
    const int mask = ctx.Layout.PanelMask;
    LayOutColumns(ctx);
    DrawInnerFrame(ctx);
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

FigureFiles FilesOfFigure(const FigureInput& in) {
    FigureFiles files;
    const RainInForce rain = RainOf(in);
    const int mask = MaskOf(in);
    if (mask == 0) return files;
    const bool gaugeBlock = HasGaugeBlock(mask);
    files.WaterLevel = gaugeBlock && (mask & 1);
    files.Stratum = gaugeBlock;
    files.SeriesRows = (mask & 4) || (!in.GaugePlot.SeriesSettingsFile.isEmpty() &&
                                      in.RowStyles[SeriesPanelRow].Draw != 0);
    files.Rain = rain.Draw != 0 && !rain.File.isEmpty();
    files.RainFile = rain.File;
    return files;
}

bool DrawsGaugeBlock(const FigureInput& in) {
    return HasGaugeBlock(MaskOf(in));
}

void DrawLoadedFigure(const FigureInput& in, const FigureData& data, DrawingSurface& surface,
                      FigureLayout& layout) {
    if (!surface.Target) return;
    FigureContext ctx(in, surface, layout);
    ctx.Data = &data;
    TakeSettings(ctx);

    ComputePanelHeights(ctx);
    const int mask = PanelMaskOf(ctx);
    layout.PanelMask = mask;
    if (mask == 0) return;
    LayOutLevels(layout, mask);

    if (HasGaugeBlock(mask)) DrawGaugeBlock(ctx);
    // The panels drawn here are those FilesOfFigure reads the files of.
    if ((mask & 4) || (!in.GaugePlot.SeriesSettingsFile.isEmpty() && in.RowStyles[SeriesPanelRow].Draw != 0))
        DrawSeriesPanel(ctx);
    if (ctx.RainDraw != 0 && !ctx.RainFile.isEmpty()) DrawRainPanel(ctx);

    DrawFigureNameBelow(ctx);
}
