#include "drawing/DateRamp.h"

#include <algorithm>
#include <cmath>

int DateRampColor(int k, int count) {
    constexpr int last = int(DateRampColors.size()) - 1;
    if (count <= 1) return DateRampColors[last];
    const double place = double(std::clamp(k, 0, count - 1)) / double(count - 1);
    return DateRampColors[std::size_t(std::lround(place * last))];
}

int DateRampStep(int colorIndex) {
    const auto* found = std::find(DateRampColors.begin(), DateRampColors.end(), colorIndex);
    return found == DateRampColors.end() ? -1 : int(found - DateRampColors.begin());
}
