/*
 * Turns the evaluation input into a table of change and 30-day rate per direction and depth, with
 * a class for each rate and one slip-surface candidate per direction. AssessMovement first checks
 * the input with ComparisonInputError. It then takes the last date in use, and through
 * IntervalStartOf the earlier date closest to 30 days before it. Every change comes from one
 * MovementProfiles built for the whole set. The rate class comes from VelocityClass when
 * Instrument is 1 and from StrainRateClass otherwise.
 */
#include "gauge/MovementAssessment.h"

#include "gauge/EvaluationCalc.h"
#include "gauge/GaugeSet.h"

#include <cmath>

namespace {

// The number of days the rates are scaled to, and the target gap for the interval start;
// VelocityClass also uses it to turn a 30-day rate into a rate per second.
constexpr double RateDays = 30;

// The date before the last one nearest to RateDays before it; 0 when no
// date lies before the last.
int IntervalStartOf(const GaugeSet& g, int last) {
    const double target = g.Date(last) - RateDays;
    int best = 0;
    for (int j = 1; j < last; ++j) {
        // Dates equal to or later than the last one are passed over, so the interval in days stays
        // positive.
        if (!(g.Date(j) < g.Date(last))) continue;
        // Ties keep the lower index: with the last date on day 100 the target is 70, and dates on
        // days 60 and 80 both lie 10 away, so the one found first stays.
        if (best == 0 || std::fabs(g.Date(j) - target) < std::fabs(g.Date(best) - target))
            best = j;
    }
    return best;
}

} // namespace

QString StrainRateClass(double ratePer30Days, const StrainRateThresholds& thresholds) {
    // The sign only gives the direction; the thresholds compare the magnitude, so -300 and 300 get
    // the same class.
    const double rate = std::fabs(ratePer30Days);
    if (rate >= thresholds.Confirmed) return QStringLiteral("確定");
    if (rate >= thresholds.Probable) return QStringLiteral("準確定");
    if (rate >= thresholds.Latent) return QStringLiteral("潜在");
    return {};
}

QString VelocityClass(double mmPer30Days) {
    // The scale's bounds in mm per second: 16 mm a year, 1.6 m a year,
    // 13 m a month, 1.8 m an hour, 3 m a minute, 5 m a second.
    const double mmPerSecond = std::fabs(mmPer30Days) / (RateDays * 86400);
    // Example: 30 mm in 30 days is 30 / 2,592,000 ≈ 1.16e-5 mm per second, which is at least 5e-7
    // and below 5e-5, so the class is 非常に遅い.
    if (mmPerSecond < 5e-7) return QStringLiteral("極めて遅い");
    if (mmPerSecond < 5e-5) return QStringLiteral("非常に遅い");
    if (mmPerSecond < 5e-3) return QStringLiteral("遅い");
    if (mmPerSecond < 0.5) return QStringLiteral("中程度");
    if (mmPerSecond < 50) return QStringLiteral("速い");
    if (mmPerSecond < 5e3) return QStringLiteral("非常に速い");
    return QStringLiteral("極めて速い");
}

MovementAssessment AssessMovement(const EvaluationInput& input,
                                  const StrainRateThresholds& thresholds) {
    MovementAssessment out;
    // Set before the input check, so an error result still tells which kind of instrument was
    // assessed.
    out.Inclinometer = input.Instrument == 1;
    if (const QString error = ComparisonInputError(input); !error.isEmpty()) {
        out.Error = error;
        return out;
    }
    const GaugeSet& g = *input.Data;
    const int m = DatesInUse(g);
    const int n = DepthsInUse(g);
    out.LastDate = m;
    out.IntervalStart = IntervalStartOf(g, m);
    // Without an earlier date there is no interval to divide by, so the result keeps an empty row
    // list.
    if (out.IntervalStart == 0) {
        out.Error = QStringLiteral("最後の測定より前の日付の測定がないので速度を求められません");
        return out;
    }
    out.IntervalDays = g.Date(m) - g.Date(out.IntervalStart);

    const MovementProfiles movement(g, input);
    // Depth N+1 reads as 0, which stands for the fixed toe below the bottom depth; only the
    // inclinometer candidate measure asks for it.
    auto value = [&](int j, int i, int d) { return i > n ? 0.0 : movement.At(j, i, d); };
    for (int d = 0; d < 2; ++d) {
        double largest = 0;
        int candidate = 0;
        for (int i = 1; i <= n; ++i) {
            MovementRow row;
            row.Direction = d;
            row.DepthIndex = i;
            row.Depth = g.Depth(i);
            row.Change = value(m, i, d);
            // Example: a change of 12 on the last date, 8 on the interval start and 40 days
            // between them give (12 - 8) / 40 * 30 = 3 per 30 days.
            row.RatePer30Days =
                (row.Change - value(out.IntervalStart, i, d)) / out.IntervalDays * RateDays;
            row.Class = out.Inclinometer ? VelocityClass(row.RatePer30Days)
                                         : StrainRateClass(row.RatePer30Days, thresholds);
            out.Rows.push_back(row);
            // Below the bottom depth the toe of the hole stands still.
            const double measure = out.Inclinometer ? std::fabs(row.Change - value(m, i + 1, d))
                                                    : std::fabs(row.Change);
            // The strict comparison keeps the lowest index on a tie, and a direction with no
            // change at all leaves the candidate at 0.
            if (measure > largest) {
                largest = measure;
                candidate = i;
            }
        }
        out.CandidateDepth[std::size_t(d)] = candidate;
        // Rows of direction d start at d*N, so with N = 40 the direction B candidate at depth 5 is
        // row 40 + 5 - 1 = 44.
        if (candidate > 0) out.Rows[std::size_t(d * n + candidate - 1)].SlipCandidate = true;
    }
    return out;
}
