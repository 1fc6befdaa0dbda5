// The figure input of the common state: the parts of the state a figure is
// drawn from, as the drawing sees them.
#pragma once

#include "drawing/FigureInput.h"

struct CommonState;

// References into the state; valid as long as the state is.
FigureInput FigureInputOf(const CommonState& state);
