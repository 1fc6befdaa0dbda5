// The gauge calculation and the date count on the common state's open data
// set, with the job's instrument and calibration value.
#pragma once

struct CommonState;

// Computes GaugeData's results C and extremes for the instrument DrawKind
// (0 pipe strain gauge, 1 inclinometer) from the dates GaugePlot.DateNo, with
// StrCoefficent or TiltCoefficent (see the gauge room's CalcGauge).
void CalcGauge(CommonState& state);

// Sets GaugeData.DateCount to the number of set dates before the first empty
// one (at most MaxFiles) and returns the number of date columns the gauge
// window offers: that count, but at least 6.
int CountDates(CommonState& state);
