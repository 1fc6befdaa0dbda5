// What the reports take from the program's settings to read a time series:
// the record limit and, per series kind (water level, precipitation, other
// series), the value name, unit, decimals and number format shown.
#pragma once

#include "common/DataLimits.h"

#include <QString>
#include <array>

struct SeriesReading {
    DataLimits Limits;
    std::array<QString, 3> ValueName;
    std::array<QString, 3> Unit;
    std::array<int, 3> Decimals{};
    std::array<QString, 3> Format;
};
