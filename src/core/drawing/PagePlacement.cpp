#include "drawing/PagePlacement.h"

#include "state/CommonState.h"

DrawingSurface PlaceOnPage(double pageHeightMm, double leftMm, double bottomMm, double zoomPercent,
                           double fit, QPointF shiftMm) {
    DrawingSurface surface;
    const double percent = zoomPercent >= 1 ? zoomPercent : 100;
    surface.Zoom = fit * percent / 100;
    // The shift is in page millimetres; the origin is in zoomed figure ones.
    surface.OriginTop = (pageHeightMm - 5) * 100 / percent - bottomMm - shiftMm.y() * 100 / percent;
    surface.OriginLeft = leftMm + shiftMm.x() * 100 / percent;
    return surface;
}

FigureMargins MarginsOf(const CommonState& state) {
    if (state.DrawKind == 0 || state.DrawKind == 1)
        return {double(state.GaugePlot.LeftMarginOrDefault()),
                double(state.GaugePlot.BottomMarginOrDefault())};
    const auto& series = state.SeriesPlot;
    return {double(series.LeftMargin > 0 ? series.LeftMargin : 30),
            double(series.BottomMargin > 0 ? series.BottomMargin : 20)};
}
