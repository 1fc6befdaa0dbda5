// The one routine that draws a whole figure (gauge figure, time-series figure
// and rain panel in any combination) on a drawing surface.
#pragma once

#include "state/CommonState.h"
#include "common/FileError.h"
#include "drawing/DrawingSurface.h"
#include "drawing/FigureLayout.h"

#include <vector>

// Draws the figure of the state on the surface. The layout keeps the working
// values of this drawing afterwards (levels, columns, mask). Nothing is drawn
// when the panel mask is 0. Returns the failures of the files read while
// drawing (the figure is drawn all the same from what could be read).
std::vector<FileError> DrawFigure(CommonState& state, DrawingSurface& surface,
                                  FigureLayout& layout);
std::vector<FileError> DrawFigure(CommonState& state, DrawingSurface& surface);
