// The displacement profile of each face of an inclinometer survey alone: the
// calculation of shape and displacement with the 0° reading, or the negated
// 180° reading, in place of the half difference (corrections added as they
// are), against the reference date. A face error shows as the two faces
// drifting apart; their mean is the displacement of the calculation.
#pragma once

#include "gauge/EvaluationInput.h"

#include <QString>
#include <vector>

struct FaceDisplacementRow {
    int DateIndex = 0;  // 1-based
    int DepthIndex = 0; // 1-based
    float Depth = 0;    // m
    int Direction = 0;  // 0 A, 1 B
    double Face0 = 0;   // mm, from R(j,i,2d)
    double Face180 = 0; // mm, from -R(j,i,2d+1)
    double Combined = 0; // mm, the displacement CalcGauge gives
};

struct FaceDisplacements {
    QString Error; // a strain gauge set, a date outside 1..M, nothing to evaluate
    // The chosen dates in the order given, each depth 1..N, direction A then B.
    std::vector<FaceDisplacementRow> Rows;
};

// dates: 1-based indices; empty means every date 1..M.
FaceDisplacements ComputeFaceDisplacements(const EvaluationInput& input,
                                           const std::vector<int>& dates = {});
