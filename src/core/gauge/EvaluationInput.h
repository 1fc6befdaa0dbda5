// What every evaluation of a gauge set reads (check values, face
// displacements, bias proposals, movement assessment): the data set, its
// instrument, its calibration value and the reference date, and the settings
// the evaluations take from the settings file.
#pragma once

#include <QString>

struct GaugeSet;

struct EvaluationInput {
    const GaugeSet* Data = nullptr;
    int Instrument = 0;       // 0 pipe strain gauge, 1 inclinometer
    float Calibration = 1.0f; // StrCoefficent (strain) or TiltCoefficent (inclinometer)
    int Reference = 1;        // 1-based index of the reference date (DateNo[0])
};

// The strain change per 30 days at and above which a depth is classed 確定,
// 準確定 and 潜在 (μ-strain per 30 days, compared with the absolute rate).
struct StrainRateThresholds {
    double Confirmed = 5000; // 確定
    double Probable = 1000;  // 準確定
    double Latent = 100;     // 潜在
    friend bool operator==(const StrainRateThresholds&, const StrainRateThresholds&) = default;
};

// The evaluation values kept in the settings file.
struct EvaluationSettings {
    // A date's check values are flagged when their standard deviation exceeds
    // this many times the median of all dates' of that direction.
    double CheckFlagFactor = 3;
    StrainRateThresholds StrainRates;
    friend bool operator==(const EvaluationSettings&, const EvaluationSettings&) = default;
};

// Why the set cannot be evaluated at all (no data set, no depth or date, a
// reference outside the dates), in the words the windows and the command line
// show; empty when it can.
QString EvaluationInputError(const EvaluationInput& input);
// As EvaluationInputError, and also when there is no date beside the
// reference to compare (the proposals and the assessment need one).
QString ComparisonInputError(const EvaluationInput& input);
