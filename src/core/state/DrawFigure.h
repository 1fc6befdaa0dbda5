// Drawing the figure of the state: its files are read first (LoadFigureData),
// then the figure is drawn from them.
#pragma once

#include "common/FileError.h"
#include "drawing/DrawingSurface.h"
#include "drawing/FigureLayout.h"

#include <vector>

struct CommonState;

// Draws the figure of the state on the surface. The layout keeps the working
// values of this drawing afterwards (levels, columns, mask). Nothing is drawn
// when the panel mask is 0. Returns the failures of the files read for it
// (the figure is drawn all the same from what could be read).
std::vector<FileError> DrawFigure(CommonState& state, DrawingSurface& surface,
                                  FigureLayout& layout);
std::vector<FileError> DrawFigure(CommonState& state, DrawingSurface& surface);
