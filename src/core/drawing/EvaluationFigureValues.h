// What the evaluation figure of a gauge set draws, gathered as plain numbers:
// per direction the profiles (inclinometer displacement, strain gauge
// cumulative value) and the check values of the chosen dates, oldest first,
// and the two faces of the last chosen date (inclinometer). The figure draws
// from these alone, so a test can hand it any profile it likes.
#pragma once

#include "gauge/EvaluationInput.h"

#include <QString>
#include <array>
#include <vector>

struct GaugePlotSettings;
struct GaugeSet;

// One curve against depth: a value per depth of EvaluationFigureValues::Depths.
struct DepthCurve {
    int DateIndex = 0;  // 1-based
    double Date = 0;    // day serial of the date
    bool Flagged = false; // check values: the date's spread is flagged
    std::vector<double> Values;
};

struct EvaluationFigureValues {
    QString Error; // why nothing can be drawn; empty when the values were formed
    bool Inclinometer = false;
    QString SurveyName;
    QString BoreholeNo;
    std::array<QString, 2> DirectionTexts;
    int Reference = 1;
    double ReferenceDate = 0;
    std::vector<float> Depths; // m, depths 1..N in order
    // Per direction: the chosen dates oldest first.
    std::array<std::vector<DepthCurve>, 2> Profiles;
    std::array<std::vector<DepthCurve>, 2> CheckCurves;
    // Inclinometer: per direction the 0° face, the 180° face and their
    // combined displacement of FaceDate (the last chosen date); empty otherwise.
    int FaceDate = 0;
    std::array<std::array<std::vector<double>, 3>, 2> Faces;
    // The stable zone the bias proposals were formed in (m), marked on the
    // profiles; none when ZoneTo is not below ZoneFrom.
    double ZoneFrom = 0;
    double ZoneTo = 0;
    bool HasZone() const { return ZoneTo > ZoneFrom; }
};

// The dates a figure of these settings draws (first to last, every n-th,
// drawn flags), with an unset last date taken as the latest; every date when
// the settings choose none.
std::vector<int> EvaluationDates(const GaugePlotSettings& plot, const GaugeSet& gauge);

// The values of the chosen dates (1-based, in any order; drawn oldest first),
// calculated on a copy of the set: the set itself is not touched.
EvaluationFigureValues EvaluationFigureValuesOf(const EvaluationInput& input,
                                                const std::vector<int>& dates,
                                                const std::array<QString, 2>& directionTexts,
                                                double checkFlagFactor = 3);
