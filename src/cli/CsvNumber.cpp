/*
 * Formats single-precision values for CSV by rounding each to seven significant digits of its
 * column's largest magnitude, then printing the shortest decimal of the result. ColumnScale gives
 * that magnitude, ignoring non-finite values and returning 0 for an empty column.
 */
#include "CsvNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>

float ColumnScale(std::span<const float> values) {
    float scale = 0;
    for (float v : values)
        if (std::isfinite(v)) scale = std::max(scale, std::fabs(v));
    return scale;
}

QString CsvNumber(float value, float scale) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    const double magnitude = std::max(std::fabs(double(scale)), std::fabs(double(value)));
    if (!(magnitude > 0) || !std::isfinite(magnitude)) return QStringLiteral("0");
    // Seven significant digits of the column: decimals from the leading digit of its scale.
    const int decimals = 6 - int(std::floor(std::log10(magnitude)));
    double rounded = 0;
    if (decimals >= 0) {
        const double factor = std::pow(10.0, std::min(decimals, 300));
        rounded = std::round(double(value) * factor) / factor;
    } else {
        const double step = std::pow(10.0, -decimals);
        rounded = std::round(double(value) / step) * step;
    }
    if (rounded == 0) return QStringLiteral("0");
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, rounded);
    return QString::fromLatin1(buf, int(r.ptr - buf));
}
