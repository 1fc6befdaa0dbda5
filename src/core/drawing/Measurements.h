// Which measurements a gauge figure draws: DateNo[1] to DateNo[2], every n-th
// from the first, without those whose draw flag is 0.
#pragma once

struct GaugePlotSettings;
struct GaugeSet;

#include <vector>

// The measurement numbers drawn, in order. With firstExempt the first
// (DateNo[1]) is drawn whatever its draw flag. Numbers outside the dates in
// use (1 to the date count) are never returned.
std::vector<int> SelectedMeasurements(const GaugePlotSettings& plot, const GaugeSet& gauge,
                                     bool firstExempt = true);
