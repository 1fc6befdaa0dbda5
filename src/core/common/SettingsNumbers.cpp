#include "common/SettingsNumbers.h"

#include "common/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

int WholeNumberOf(double value) {
    if (std::isnan(value)) return 0;
    return int(std::clamp(RoundHalfEven(value), -32768.0, 32767.0));
}

int WholeNumberOfText(QStringView text) {
    return WholeNumberOf(ValueOf(text));
}

float SingleOf(double value) {
    if (std::isnan(value)) return 0;
    constexpr double largest = std::numeric_limits<float>::max();
    return float(std::clamp(value, -largest, largest));
}
