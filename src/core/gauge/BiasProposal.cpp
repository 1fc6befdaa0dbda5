#include "gauge/BiasProposal.h"

#include "common/Numbers.h"
#include "gauge/EvaluationCalc.h"
#include "gauge/GaugeSet.h"

#include <algorithm>
#include <cmath>

namespace {

// Depths are kept as singles: a bound typed as 11.5 must take the depth 11.5.
constexpr double DepthTolerance = 1e-4;
constexpr double DefaultZoneHeight = 5; // m above the deepest depth

// The line through the zone's values against depth: slope (per m), and the
// root mean square of the values about it; or, for the strain gauge, the mean
// and the root mean square about the mean.
struct ZoneFit {
    double Slope = 0;
    double Mean = 0;
    double Rms = 0;
};

ZoneFit FitZone(const GaugeSet& gauge, const MovementProfiles& movement,
                const EvaluationInput& input, const std::vector<int>& zone, int date,
                int direction) {
    const double count = double(zone.size());
    double meanX = 0, meanY = 0;
    for (int i : zone) {
        meanX += gauge.Depth(i);
        meanY += movement.At(date, i, direction);
    }
    meanX /= count;
    meanY /= count;
    double sxx = 0, sxy = 0;
    for (int i : zone) {
        const double dx = gauge.Depth(i) - meanX;
        sxx += dx * dx;
        sxy += dx * (movement.At(date, i, direction) - meanY);
    }
    ZoneFit fit;
    fit.Mean = meanY;
    fit.Slope = sxx > 0 ? sxy / sxx : 0;
    const bool line = input.Instrument == 1;
    double squares = 0;
    for (int i : zone) {
        const double y = movement.At(date, i, direction);
        const double expected = line ? meanY + fit.Slope * (gauge.Depth(i) - meanX) : meanY;
        squares += (y - expected) * (y - expected);
    }
    fit.Rms = std::sqrt(squares / count);
    return fit;
}

// Inclinometer: tilt in mm per 10 m; strain gauge: mean change.
double ZoneValue(const ZoneFit& fit, const EvaluationInput& input) {
    return input.Instrument == 1 ? fit.Slope * 10 : fit.Mean;
}

QString Metres(double value) {
    return FormatNumber(value, u"0.0#");
}

} // namespace

BiasProposals ProposeBiasCorrections(const EvaluationInput& input, const StableZone& asked) {
    BiasProposals out;
    out.Inclinometer = input.Instrument == 1;
    if (const QString error = ComparisonInputError(input); !error.isEmpty()) {
        out.Error = error;
        return out;
    }
    const GaugeSet& g = *input.Data;
    const int m = DatesInUse(g);
    const int n = DepthsInUse(g);
    if (input.Calibration == 0 || !std::isfinite(input.Calibration)) {
        out.Error = QStringLiteral("校正値が 0 なので補正値を求められません");
        return out;
    }

    double deepest = g.Depth(1);
    for (int i = 2; i <= n; ++i)
        deepest = std::max(deepest, double(g.Depth(i)));
    out.ZoneFrom = asked.From.value_or(deepest - DefaultZoneHeight);
    out.ZoneTo = asked.To.value_or(deepest);
    if (out.ZoneFrom > out.ZoneTo) {
        out.Error = QStringLiteral("不動層の範囲 %1～%2 m は上端が下端より深くなっています")
                        .arg(Metres(out.ZoneFrom), Metres(out.ZoneTo));
        return out;
    }
    std::vector<float> distinct;
    for (int i = 1; i <= n; ++i) {
        const double depth = g.Depth(i);
        if (depth >= out.ZoneFrom - DepthTolerance && depth <= out.ZoneTo + DepthTolerance) {
            out.ZoneDepths.push_back(i);
            if (std::find(distinct.begin(), distinct.end(), g.Depth(i)) == distinct.end())
                distinct.push_back(g.Depth(i));
        }
    }
    if (int(distinct.size()) < MinStableDepths) {
        const bool byDefault = !asked.From && !asked.To;
        out.Error = (byDefault ? QStringLiteral("最深部から 5 m の不動層 %1～%2 m に深度が %3 "
                                                "点しかありません。")
                               : QStringLiteral("不動層 %1～%2 m に深度が %3 点しかありません。"))
                        .arg(Metres(out.ZoneFrom), Metres(out.ZoneTo))
                        .arg(distinct.size()) +
                    QStringLiteral("深度を 3 点以上含む不動層の範囲 (m) を指定してください");
        out.ZoneDepths.clear();
        return out;
    }

    const MovementProfiles before(g, input);
    GaugeSet after = TrimmedCopy(g);
    for (int j = 1; j <= m; ++j) {
        if (j == input.Reference) continue;
        for (int d = 0; d < 2; ++d) {
            const ZoneFit fit = FitZone(g, before, input, out.ZoneDepths, j, d);
            BiasProposalRow row;
            row.DateIndex = j;
            row.Direction = d;
            // A bias e added to every half difference of a date leans the
            // displacement by -e × tilt per metre of depth (the sum runs from
            // the bottom up), and shifts the strain change by e × coefficient.
            row.Bias = out.Inclinometer ? -fit.Slope / input.Calibration
                                        : fit.Mean / input.Calibration;
            row.CorrectionNow = g.Correction(j, d);
            row.CorrectionProposed = float(double(row.CorrectionNow) - row.Bias);
            row.ZoneBefore = ZoneValue(fit, input);
            row.ZoneRms = fit.Rms;
            after.Correction(j, d) = row.CorrectionProposed;
            out.Rows.push_back(row);
        }
    }
    // A date's correction changes only that date's results (the reference keeps
    // its own): one calculation with every proposal gives each row's zone after it.
    const MovementProfiles corrected(after, input);
    for (BiasProposalRow& row : out.Rows)
        row.ZoneAfter = ZoneValue(
            FitZone(g, corrected, input, out.ZoneDepths, row.DateIndex, row.Direction), input);
    return out;
}

int ApplyBiasProposals(GaugeSet& gauge, const BiasProposals& proposals,
                       const std::vector<bool>& chosen) {
    int written = 0;
    for (std::size_t k = 0; k < proposals.Rows.size() && k < chosen.size(); ++k) {
        const BiasProposalRow& row = proposals.Rows[k];
        if (!chosen[k] || !gauge.ValidDate(row.DateIndex) || row.DateIndex < 1 ||
            row.Direction < 0 || row.Direction > 1 || !gauge.ValidDepth(0))
            continue;
        gauge.Correction(row.DateIndex, row.Direction) = row.CorrectionProposed;
        ++written;
    }
    return written;
}
