#include "drawing/PagePlacement.h"

#include "plotsettings/GaugePlotSettings.h"
#include "plotsettings/SeriesPlotSettings.h"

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

FigureMargins MarginsOf(bool gaugeFigure, const GaugePlotSettings& gauge,
                        const SeriesPlotSettings& series) {
    if (gaugeFigure)
        return {double(gauge.LeftMarginOrDefault()), double(gauge.BottomMarginOrDefault())};
    return {double(series.LeftMargin > 0 ? series.LeftMargin : 30),
            double(series.BottomMargin > 0 ? series.BottomMargin : 20)};
}
