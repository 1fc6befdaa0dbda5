#include "gauge/CountDates.h"

#include "state/CommonState.h"
#include "common/Dates.h"

#include <algorithm>

int CountDates(CommonState& state) {
    GaugeSet& data = state.GaugeData;
    const int last = std::min(state.MaxFiles, data.MaxFiles());
    int count = 0;
    while (count < last && IsDateSet(data.Date(count + 1)))
        ++count;
    data.DateCount = count;
    return std::max(count, 6);
}
