// One figure of the state on a page, placed by its own margins: what the
// preview shows, the printer prints and the exports write.
#pragma once

#include "common/FileError.h"

#include <vector>

class Canvas;
struct CommonState;

// Draws the state's figure on canvas, a page pageHeightMm high seen at fit
// target millimetres per page millimetre, at zoomPercent about the base line
// 5 mm above the bottom edge. Returns the faults of the files read.
std::vector<FileError> DrawFigureOnPage(CommonState& state, Canvas& canvas, double pageHeightMm,
                                        double zoomPercent, double fit = 1);
