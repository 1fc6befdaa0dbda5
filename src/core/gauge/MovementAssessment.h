// Where and how fast the ground moves: per direction and depth, the change
// since the reference date on the last date, its rate per 30 days over the
// last interval of about 30 days, a class of that rate, and the candidate
// depth of the slip surface.
#pragma once

#include "gauge/EvaluationInput.h"

#include <QString>
#include <array>
#include <vector>

struct MovementRow {
    int Direction = 0;  // 0 A, 1 B
    int DepthIndex = 0; // 1-based
    float Depth = 0;    // m
    // Inclinometer: displacement, mm; strain gauge: change (変化量), μ-strain.
    double Change = 0;
    double RatePer30Days = 0; // the same unit per 30 days
    // Strain gauge: 確定, 準確定, 潜在 or empty below the lowest threshold;
    // inclinometer: the velocity class of the rate.
    QString Class;
    bool SlipCandidate = false;
};

struct MovementAssessment {
    QString Error; // nothing but the reference date, no earlier date to take a rate from, ...
    bool Inclinometer = false;
    int LastDate = 0;      // 1-based: the last date M
    int IntervalStart = 0; // the date nearest to 30 days before the last date
    double IntervalDays = 0;
    // Per direction the 1-based candidate depth (0 where nothing moved):
    // inclinometer, the depth with the largest change of displacement to the
    // depth below it (the bottom depth against the fixed toe); strain gauge,
    // the depth with the largest change.
    std::array<int, 2> CandidateDepth{0, 0};
    // Direction A depths 1..N, then direction B.
    std::vector<MovementRow> Rows;
};

MovementAssessment AssessMovement(const EvaluationInput& input,
                                  const StrainRateThresholds& thresholds = {});

// The class of a strain rate (absolute, μ per 30 days); empty below Latent.
QString StrainRateClass(double ratePer30Days, const StrainRateThresholds& thresholds);
// The velocity class of a displacement rate (absolute, mm per 30 days), on the
// seven-class landslide velocity scale (extremely slow below 16 mm a year ...).
QString VelocityClass(double mmPer30Days);
