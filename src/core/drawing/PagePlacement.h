// Where a figure lies on a page: its origin LeftMargin from the left edge and
// BottomMargin + 5 mm above the bottom edge at 100 %, scaled with the zoom.
// The printer, the exports, the preview and the sheet all place figures so.
#pragma once

#include "drawing/DrawingSurface.h"

// The surface (without target) for a figure on a page pageHeightMm high.
// zoomPercent scales the figure and its margins about the base line 5 page
// millimetres above the bottom edge; fit maps page millimetres onto the
// target (1 when the target is the page itself). shiftMm moves the whole
// figure right and up by page millimetres (a figure fitted to its paper).
DrawingSurface PlaceOnPage(double pageHeightMm, double leftMm, double bottomMm,
                           double zoomPercent = 100, double fit = 1, QPointF shiftMm = {});

// The margins a gauge or time-series figure is placed with: those of its
// own plot settings (0 taken as 30 and 20).
struct FigureMargins {
    double Left = 30;
    double Bottom = 20;
};
struct GaugePlotSettings;
struct SeriesPlotSettings;
FigureMargins MarginsOf(bool gaugeFigure, const GaugePlotSettings& gauge,
                        const SeriesPlotSettings& series);
