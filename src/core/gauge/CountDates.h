// The number of measurement dates in use: dates from index 1 up to the first
// empty slot.
#pragma once

#include "gauge/GaugeSet.h"

// Sets the data set's DateCount to the number of set dates before the first
// empty one (at most maxFiles) and returns the number of date columns the
// gauge window offers: that count, but at least 6.
int CountDates(GaugeSet& data, int maxFiles);
