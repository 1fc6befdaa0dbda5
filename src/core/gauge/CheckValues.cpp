#include "gauge/CheckValues.h"

#include "gauge/EvaluationCalc.h"
#include "gauge/GaugeSet.h"

#include <algorithm>
#include <cmath>

namespace {

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const std::size_t half = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(half), values.end());
    const double upper = values[half];
    if (values.size() % 2 == 1) return upper;
    const double lower = *std::max_element(values.begin(), values.begin() + std::ptrdiff_t(half));
    return (lower + upper) / 2;
}

} // namespace

double CheckValueAt(const GaugeSet& gauge, int date, int depth, int direction) {
    return (double(gauge.Reading(date, depth, 2 * direction)) +
            double(gauge.Reading(date, depth, 2 * direction + 1))) /
           2;
}

CheckValues ComputeCheckValues(const EvaluationInput& input, double flagFactor) {
    CheckValues values;
    values.Factor = flagFactor;
    if (const QString error = EvaluationInputError(input); !error.isEmpty()) {
        values.Error = error;
        return values;
    }
    const GaugeSet& g = *input.Data;
    const int m = DatesInUse(g);
    const int n = DepthsInUse(g);

    auto meanOf = [&](int j, int d) {
        double sum = 0;
        for (int i = 1; i <= n; ++i)
            sum += CheckValueAt(g, j, i, d);
        return sum / n;
    };
    const double referenceMean[2] = {meanOf(input.Reference, 0), meanOf(input.Reference, 1)};

    for (int j = 1; j <= m; ++j)
        for (int d = 0; d < 2; ++d) {
            CheckValueRow row;
            row.DateIndex = j;
            row.Direction = d;
            row.Mean = meanOf(j, d);
            double squares = 0;
            for (int i = 1; i <= n; ++i) {
                const double deviation = CheckValueAt(g, j, i, d) - row.Mean;
                squares += deviation * deviation;
                if (row.WorstDepthIndex == 0 ||
                    std::fabs(deviation) > std::fabs(row.WorstDeviation)) {
                    row.WorstDepthIndex = i;
                    row.WorstDeviation = deviation;
                }
            }
            row.Std = std::sqrt(squares / n);
            row.MeanChange = row.Mean - referenceMean[d];
            row.WorstDepth = g.Depth(row.WorstDepthIndex);
            values.Rows.push_back(row);
        }

    for (int d = 0; d < 2; ++d) {
        std::vector<double> spreads;
        for (const CheckValueRow& row : values.Rows)
            if (row.Direction == d) spreads.push_back(row.Std);
        values.MedianStd[std::size_t(d)] = Median(std::move(spreads));
    }
    for (CheckValueRow& row : values.Rows)
        row.Flag = row.Std > flagFactor * values.MedianStd[std::size_t(row.Direction)];
    return values;
}
