#include "drawing/FigurePage.h"

#include "common/CommonState.h"
#include "drawing/DrawFigure.h"
#include "drawing/PagePlacement.h"

#include <cmath>

std::vector<FileError> DrawFigureOnPage(CommonState& state, Canvas& canvas, double pageHeightMm,
                                        double zoomPercent, double fit) {
    const FigureMargins margins = MarginsOf(state);
    DrawingSurface surface =
        PlaceOnPage(pageHeightMm, margins.Left, margins.Bottom, zoomPercent, fit);
    surface.Target = &canvas;
    state.LogTen = std::log(10.0);
    return DrawFigure(state, surface);
}
