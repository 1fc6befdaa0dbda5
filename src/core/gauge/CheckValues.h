// Check-value statistics of a gauge set: per date and direction, the mean and
// spread over the depths of the check value (the mean of the two readings of a
// depth, nearly constant in a sound survey), its change against the reference
// date, the depth that strays most, and a flag on dates whose spread is far
// above the usual spread of that direction.
#pragma once

#include "gauge/EvaluationInput.h"

#include <QString>
#include <array>
#include <vector>

struct CheckValueRow {
    int DateIndex = 0; // 1-based
    int Direction = 0; // 0 A, 1 B
    double Mean = 0;   // reading units, over depths 1..N
    double Std = 0;    // population standard deviation
    double MeanChange = 0;     // Mean minus the reference date's Mean
    int WorstDepthIndex = 0;   // the depth whose check value is farthest from Mean
    float WorstDepth = 0;      // its depth, m
    double WorstDeviation = 0; // its check value minus Mean
    bool Flag = false;         // Std > factor × MedianStd of the direction
};

struct CheckValues {
    QString Error; // empty when the rows were formed
    double Factor = 3;
    std::array<double, 2> MedianStd{0, 0}; // per direction, over every date
    // Dates 1..M in order, each with direction A then B.
    std::vector<CheckValueRow> Rows;
};

// The check value (R(j,i,2d) + R(j,i,2d+1)) / 2 of date j, depth i, direction d.
double CheckValueAt(const GaugeSet& gauge, int date, int depth, int direction);

CheckValues ComputeCheckValues(const EvaluationInput& input, double flagFactor = 3);
