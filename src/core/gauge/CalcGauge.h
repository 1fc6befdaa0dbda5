// The gauge calculation: corrected values, change against the reference date
// and values summed from the bottom (strain), or shape and displacement
// (inclinometer), with the extremes of the summed values.
#pragma once

#include "gauge/GaugePlotSettings.h"
#include "gauge/GaugeSet.h"

// Computes the results C and the extremes of the data set for the instrument
// (0 pipe strain gauge, 1 inclinometer) from the dates plot.DateNo, with the
// instrument's calibration value (strain coefficient or tilt coefficient).
// A last index of 0 (EndIsLatest) means up to the date count. Indices outside
// the arrays are clamped; a reference outside 1..M counts as all zero.
void CalcGauge(GaugeSet& data, const GaugePlotSettings& plot, int instrument, float calibration);
