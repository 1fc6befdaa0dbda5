// The water level of the borehole drawn as a depth line into the cumulative
// column diagram, from the water-level file named by the gauge data (read
// into the figure's data before drawing).
#pragma once

#include "drawing/FigureContext.h"

// Draws the records of the water level in the time frame with the label "WL"
// at the end; nothing when the figure's data hold no water level.
void DrawWaterLevelLine(FigureContext& ctx);
