// Reading the files a figure of the state shows, before it is drawn: the
// preview, the printer, the sheet, the command line and the tests all load a
// figure through this one routine.
#pragma once

#include "drawing/FigureData.h"

struct CommonState;

// Reads the files the figure draws (FilesOfFigure) into the state as the
// entry windows would (the level and rain sets, the graph rows' point names,
// the stratum table) and returns what each read gave, in the order read: the
// water-level file, the stratum file, the series of the panel's rows (other
// series converted), the precipitation file.
FigureData LoadFigureData(CommonState& state);
