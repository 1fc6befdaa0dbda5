// The plot settings a gauge figure is drawn with when it comes straight from
// a file, without the plot settings window: the values that window's opening
// and OK would give (reference and first measurement 1, last the latest,
// time frame from the drawn dates, default scales, margins and rows).
#pragma once

struct CommonState;

void ApplyPlotWindowDefaults(CommonState& state);
