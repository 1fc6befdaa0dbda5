#include "state/DrawFigure.h"

#include "drawing/DrawFigure.h"
#include "state/CommonState.h"
#include "state/FigureInputOfState.h"
#include "state/FigureLoading.h"
#include "state/GaugeCalc.h"

std::vector<FileError> DrawFigure(CommonState& state, DrawingSurface& surface,
                                  FigureLayout& layout) {
    if (!surface.Target) return {};
    FigureData data = LoadFigureData(state);
    const FigureInput in = FigureInputOf(state);

    // The gauge data as the figure shows them: dates counted for a gauge
    // figure, and while the figure is drawn a last index left at 0 stands for
    // the latest measurement; the gauge block draws calculated results.
    auto& plot = state.GaugePlot;
    const bool gaugeFigure = state.DrawKind == 0 || state.DrawKind == 1;
    if (gaugeFigure) CountDates(state);
    const bool endIsLatest = plot.EndIsLatest == 1;
    if (endIsLatest) plot.DateNo[2] = state.GaugeData.DateCount;
    if (DrawsGaugeBlock(in)) CalcGauge(state);

    DrawLoadedFigure(in, data, surface, layout);

    if (endIsLatest) plot.DateNo[2] = 0;
    return std::move(data.Errors);
}

std::vector<FileError> DrawFigure(CommonState& state, DrawingSurface& surface) {
    FigureLayout layout;
    return DrawFigure(state, surface, layout);
}
