#include "drawing/EvaluationFigureValues.h"

#include "drawing/Measurements.h"
#include "gauge/CheckValues.h"
#include "gauge/EvaluationCalc.h"
#include "gauge/FaceDisplacements.h"
#include "gauge/GaugePlotSettings.h"
#include "gauge/GaugeSet.h"

#include <algorithm>

std::vector<int> EvaluationDates(const GaugePlotSettings& plot, const GaugeSet& gauge) {
    GaugePlotSettings chosen = plot;
    const int m = DatesInUse(gauge);
    if (chosen.DateNo[2] <= 0 || chosen.DateNo[2] > m) chosen.DateNo[2] = m;
    if (chosen.DateNo[1] <= 0) chosen.DateNo[1] = 1;
    std::vector<int> dates = SelectedMeasurements(chosen, gauge);
    if (dates.empty())
        for (int j = 1; j <= m; ++j)
            dates.push_back(j);
    return dates;
}

namespace {

std::vector<double> CurveOf(int n, auto value) {
    std::vector<double> values;
    values.reserve(std::size_t(n));
    for (int i = 1; i <= n; ++i)
        values.push_back(value(i));
    return values;
}

} // namespace

EvaluationFigureValues EvaluationFigureValuesOf(const EvaluationInput& input,
                                                const std::vector<int>& dates,
                                                const std::array<QString, 2>& directionTexts,
                                                double checkFlagFactor) {
    EvaluationFigureValues v;
    v.Inclinometer = input.Instrument == 1;
    v.DirectionTexts = directionTexts;
    v.Reference = input.Reference;
    if (const QString error = EvaluationInputError(input); !error.isEmpty()) {
        v.Error = error;
        return v;
    }
    const GaugeSet& gauge = *input.Data;
    v.SurveyName = gauge.SurveyName;
    v.BoreholeNo = gauge.BoreholeNo;
    v.ReferenceDate = gauge.Date(input.Reference);

    GaugeSet calculated = TrimmedCopy(gauge);
    CalcEveryDate(calculated, input);
    const int n = calculated.DepthCount;
    const int m = calculated.DateCount;
    for (int i = 1; i <= n; ++i)
        v.Depths.push_back(calculated.Depth(i));

    std::vector<int> chosen;
    for (int j : dates)
        if (j >= 1 && j <= m) chosen.push_back(j);
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());

    const CheckValues checks = ComputeCheckValues(input, checkFlagFactor);
    auto flagged = [&](int j, int d) {
        return std::any_of(checks.Rows.begin(), checks.Rows.end(), [&](const CheckValueRow& r) {
            return r.DateIndex == j && r.Direction == d && r.Flag;
        });
    };

    for (int d = 0; d < 2; ++d)
        for (int j : chosen) {
            // Displacement (inclinometer) and cumulative value (strain gauge)
            // share the result slot 4 + d.
            v.Profiles[std::size_t(d)].push_back(
                {j, calculated.Date(j), false,
                 CurveOf(n, [&](int i) { return double(calculated.Result(j, i, 4 + d)); })});
            v.CheckCurves[std::size_t(d)].push_back(
                {j, calculated.Date(j), flagged(j, d),
                 CurveOf(n, [&](int i) { return CheckValueAt(calculated, j, i, d); })});
        }

    if (v.Inclinometer && !chosen.empty()) {
        v.FaceDate = chosen.back();
        const FaceDisplacements faces = ComputeFaceDisplacements(input, {v.FaceDate});
        for (auto& direction : v.Faces)
            for (auto& face : direction)
                face.assign(std::size_t(n), 0.0);
        for (const FaceDisplacementRow& row : faces.Rows) {
            if (row.DepthIndex < 1 || row.DepthIndex > n) continue;
            auto& face = v.Faces[std::size_t(row.Direction)];
            const auto k = std::size_t(row.DepthIndex - 1);
            face[0][k] = row.Face0;
            face[1][k] = row.Face180;
            face[2][k] = row.Combined;
        }
    }
    return v;
}
