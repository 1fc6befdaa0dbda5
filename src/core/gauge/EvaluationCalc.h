// The gauge calculation over every date of a set, on a copy cut to the dates
// and depths in use: the evaluations read results of every date, and of
// readings changed on purpose (one face alone, a trial correction), without
// touching the open set.
#pragma once

#include "gauge/EvaluationInput.h"
#include "gauge/GaugeSet.h"

// The depth and date counts in use, within the arrays (as CalcGauge takes them).
int DepthsInUse(const GaugeSet& gauge);
int DatesInUse(const GaugeSet& gauge);

// Depths, dates and readings (corrections included) of dates 1..M and depths
// 1..N, in arrays sized to them.
GaugeSet TrimmedCopy(const GaugeSet& gauge);

// CalcGauge over dates 1..M against the input's reference, with its
// instrument and calibration value.
void CalcEveryDate(GaugeSet& gauge, const EvaluationInput& input);

// The result the evaluations compare: displacement (mm) for the
// inclinometer, change against the reference (μ-strain) for the strain gauge.
float MovementResult(const GaugeSet& calculated, const EvaluationInput& input, int date,
                     int depth, int direction);
