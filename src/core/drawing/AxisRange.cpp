#include "drawing/AxisRange.h"

#include <algorithm>
#include <cmath>

std::vector<double> AxisRange::Ticks() const {
    std::vector<double> ticks;
    if (!(Step > 0) || !(High >= Low)) return ticks;
    const auto count = std::lround(Span() / Step);
    for (long k = 0; k <= count; ++k)
        ticks.push_back(Low + double(k) * Step);
    return ticks;
}

namespace {

// The round step at or above raw: 1, 2 or 5 times a power of ten.
double RoundStep(double raw) {
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= raw * (1 - 1e-9)) return factor * power;
    return 10 * power;
}

} // namespace

AxisRange RoundRange(double low, double high, int maxIntervals, bool withZero) {
    if (!std::isfinite(low) || !std::isfinite(high)) low = high = 0;
    if (low > high) std::swap(low, high);
    if (withZero) {
        low = std::min(low, 0.0);
        high = std::max(high, 0.0);
    }
    const int intervals = std::max(1, maxIntervals);
    double span = high - low;
    if (span <= 0) {
        // A flat curve: one step of its own size about it (a unit about zero).
        const double size = std::abs(low) > 0 ? RoundStep(std::abs(low) / 10) : 1.0;
        low -= size;
        high += size;
        span = high - low;
    }
    double step = RoundStep(span / intervals);
    for (;;) {
        AxisRange r;
        r.Step = step;
        r.Low = std::floor(low / step + 1e-9) * step;
        r.High = std::ceil(high / step - 1e-9) * step;
        if (std::lround(r.Span() / step) <= intervals) return r;
        step = RoundStep(step * 1.01);
    }
}

QString TickText(double value, double step) {
    const int decimals = step > 0 ? std::max(0, int(-std::floor(std::log10(step) + 1e-9))) : 0;
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith(u'-') && text.mid(1).toDouble() == 0) text.remove(0, 1);
    return text;
}
