/*
 * Cuts a gauge set to the depth and date counts in use, runs the gauge calculation over every date
 * of such a set, and forms movement per date, depth and direction in double precision.
 * MovementProfiles first builds each date's own profile and then subtracts the reference date's
 * profile, so the reference date comes out as zero at every depth.
 */
#include "gauge/EvaluationCalc.h"

#include "gauge/CalcGauge.h"
#include "gauge/GaugePlotSettings.h"

#include <algorithm>
#include <cmath>

int DepthsInUse(const GaugeSet& gauge) {
    // A negative count gives 0 and a count above the array gives MaxDepth; the inner max keeps
    // clamp's bounds ordered when the array reports a negative size.
    return std::clamp(gauge.DepthCount, 0, std::max(0, gauge.MaxDepth()));
}

int DatesInUse(const GaugeSet& gauge) {
    return std::clamp(gauge.DateCount, 0, std::max(0, gauge.MaxFiles()));
}

GaugeSet TrimmedCopy(const GaugeSet& gauge) {
    const int m = DatesInUse(gauge);
    const int n = DepthsInUse(gauge);
    GaugeSet copy;
    copy.Resize(m, n);
    copy.DateCount = m;
    copy.DepthCount = n;
    for (int i = 1; i <= n; ++i)
        copy.Depth(i) = gauge.Depth(i);
    for (int j = 1; j <= m; ++j) {
        copy.Date(j) = gauge.Date(j);
        copy.DrawFlag(j) = gauge.DrawFlag(j);
        // Starts at depth 0, so the readings kept in row 0 are copied along with depths 1..N.
        for (int i = 0; i <= n; ++i)
            for (int slot = 0; slot < GaugeSet::ReadingSlots; ++slot)
                copy.Reading(j, i, slot) = gauge.Reading(j, i, slot);
    }
    return copy;
}

void CalcEveryDate(GaugeSet& gauge, const EvaluationInput& input) {
    GaugePlotSettings plot;
    // Reference date first, then dates 1 to M as the span to calculate, so every date of the set
    // gets a result.
    plot.DateNo = {input.Reference, 1, DatesInUse(gauge)};
    CalcGauge(gauge, plot, input.Instrument, input.Calibration);
}

MovementProfiles::MovementProfiles(const GaugeSet& g, const EvaluationInput& input)
    : depths_(DepthsInUse(g)) {
    const int m = DatesInUse(g);
    const int n = depths_;
    // Sized (M+1)×(N+1)×2 so that date 0 and depth 0 have slots, which match At's layout; those
    // slots stay zero.
    values_.assign((std::size_t(m) + 1) * (std::size_t(n) + 1) * 2, 0.0);
    const double calibration = input.Calibration;
    const bool inclinometer = input.Instrument == 1;
    // Half difference of the pair plus the date's correction for that direction: readings 120 and
    // -100 with correction 0.5 give 110.5.
    auto corrected = [&](int j, int i, int d) {
        return (double(g.Reading(j, i, 2 * d)) - double(g.Reading(j, i, 2 * d + 1))) / 2 +
               double(g.Correction(j, d));
    };
    // Per date: strain, the corrected value times the coefficient; inclinometer,
    // the shape summed from the bottom (with one depth the interval reaches D(0) = 0).
    std::vector<double> own((std::size_t(m) + 1) * (std::size_t(n) + 1) * 2, 0.0);
    auto slot = [n](int j, int i, int d) {
        return (std::size_t(j) * std::size_t(n + 1) + std::size_t(i)) * 2 + std::size_t(d);
    };
    for (int j = 1; j <= m; ++j)
        for (int d = 0; d < 2; ++d) {
            if (!inclinometer) {
                for (int i = 1; i <= n; ++i)
                    own[slot(j, i, d)] = corrected(j, i, d) * calibration;
                continue;
            }
            double shape = 0;
            for (int i = n; i >= 1; --i) {
                // The bottom depth takes the interval above it, and every other depth takes the
                // interval to the depth below it. With depths 0.5, 1.0 and 1.5 every interval is
                // 0.5, and the shape sums upward from depth 3.
                const double interval = std::fabs(double(g.Depth(i == n ? n : i + 1)) -
                                                  double(g.Depth(i == n ? n - 1 : i)));
                shape += corrected(j, i, d) * calibration * interval;
                own[slot(j, i, d)] = shape;
            }
        }
    // Relies on Reference being within 1..M, which EvaluationInputError checks; otherwise own
    // would be read outside its dates.
    const int ref = input.Reference;
    for (int j = 1; j <= m; ++j)
        for (int i = 1; i <= n; ++i)
            for (int d = 0; d < 2; ++d)
                values_[slot(j, i, d)] = own[slot(j, i, d)] - own[slot(ref, i, d)];
}
