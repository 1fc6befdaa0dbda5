/*
 * Counts the set dates from index 1 up to the first empty slot, within maxFiles and the array
 * size, stores the count in DateCount and returns it raised to at least 6.
 */
#include "gauge/CountDates.h"

#include "common/Dates.h"

#include <algorithm>

int CountDates(GaugeSet& data, int maxFiles) {
    const int last = std::min(maxFiles, data.MaxFiles());
    int count = 0;
    while (count < last && IsDateSet(data.Date(count + 1)))
        ++count;
    data.DateCount = count;
    return std::max(count, 6);
}
