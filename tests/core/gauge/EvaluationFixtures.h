// Synthetic gauge sets for the evaluation tests, whose answers are known by
// construction: readings R0 = c + h and R1 = c - h give the check value c and
// the half difference h, so a test can change one without the other.
#pragma once

#include "GaugeFixtures.h"

#include "gauge/EvaluationInput.h"
#include "state/Evaluation.h"

#include <cmath>

struct SyntheticShape {
    int Instrument = 1; // 0 pipe strain gauge, 1 inclinometer
    int Depths = 20;
    float Spacing = 0.5f; // m between depths, the first at one spacing
    int Dates = 4;
    double DaysApart = 30;
};

// Every date reads the same (no movement): a half difference that varies
// with depth and a check value that varies a little, both whole numbers.
inline std::unique_ptr<CommonState> SyntheticState(const SyntheticShape& shape) {
    auto s = NewGaugeState(shape.Instrument);
    s->TiltCoefficent = 0.02f;
    s->StrCoefficent = 2.0f;
    GaugeSet& g = s->GaugeData;
    g.DepthCount = shape.Depths;
    g.DateCount = shape.Dates;
    for (int i = 1; i <= shape.Depths; ++i)
        g.Depth(i) = shape.Spacing * float(i);
    for (int j = 1; j <= shape.Dates; ++j) {
        g.Date(j) = 45000 + (j - 1) * shape.DaysApart;
        for (int i = 1; i <= shape.Depths; ++i)
            for (int d = 0; d < 2; ++d) {
                const float h = float((i * 37 + d * 11) % 41 - 20);
                const float c = float(10 + (i + d) % 3);
                g.Reading(j, i, 2 * d) = c + h;
                g.Reading(j, i, 2 * d + 1) = c - h;
            }
    }
    s->GaugePlot.DateNo = {1, 1, 0};
    s->GaugePlot.EndIsLatest = 1;
    return s;
}

// Adds delta to the half difference of one reading pair (the check value stays).
inline void AddHalfDifference(GaugeSet& g, int date, int depth, int direction, float delta) {
    g.Reading(date, depth, 2 * direction) += delta;
    g.Reading(date, depth, 2 * direction + 1) -= delta;
}
