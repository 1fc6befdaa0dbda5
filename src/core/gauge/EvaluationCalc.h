// The calculations the evaluations share: the counts in use, a copy of a set
// cut to them, the gauge calculation over every date of such a copy, and the
// movement of every date in double precision. The evaluations read results of
// every date, and of readings changed on purpose (one face alone, a trial
// correction), without touching the open set.
#pragma once

#include "gauge/EvaluationInput.h"
#include "gauge/GaugeSet.h"

#include <vector>

// The depth and date counts in use, within the arrays (as CalcGauge takes them).
int DepthsInUse(const GaugeSet& gauge);
int DatesInUse(const GaugeSet& gauge);

// Depths, dates and readings (corrections included) of dates 1..M and depths
// 1..N, in arrays sized to them.
GaugeSet TrimmedCopy(const GaugeSet& gauge);

// CalcGauge over dates 1..M against the input's reference, with its
// instrument and calibration value.
void CalcEveryDate(GaugeSet& gauge, const EvaluationInput& input);

// The movement of every date against the reference, formed as CalcGauge forms
// it but in double precision, so that a fit over a few depths is not lost in
// the rounding of singles: displacement (mm, step 3) for the inclinometer,
// change (μ-strain, step 2a) for the strain gauge. The input must be valid
// (EvaluationInputError empty).
class MovementProfiles {
public:
    MovementProfiles(const GaugeSet& gauge, const EvaluationInput& input);
    double At(int date, int depth, int direction) const {
        return values_[(std::size_t(date) * std::size_t(depths_ + 1) + std::size_t(depth)) * 2 +
                       std::size_t(direction)];
    }

private:
    int depths_ = 0;
    std::vector<double> values_; // [date 0..M][depth 0..N][direction]
};
