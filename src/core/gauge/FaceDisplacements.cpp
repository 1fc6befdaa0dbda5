/*
 * Forms inclinometer displacement for each face alone by running the ordinary gauge calculation
 * three times. It runs once on a trimmed copy and once on each of two copies whose pairs are
 * rewritten so that the half difference equals one face. Each row pairs the three results for a
 * chosen date, depth and direction.
 */
#include "gauge/FaceDisplacements.h"

#include "gauge/EvaluationCalc.h"

namespace {

// A copy whose half differences are one face's readings: the other reading
// of each pair is set so that (first - second) / 2 is exactly that face.
GaugeSet FaceCopy(const GaugeSet& gauge, int face) {
    GaugeSet copy = TrimmedCopy(gauge);
    // Depth 0 is left as copied; only depths 1..N are rewritten.
    for (int j = 1; j <= copy.DateCount; ++j)
        for (int i = 1; i <= copy.DepthCount; ++i)
            for (int d = 0; d < 2; ++d) {
                float& first = copy.Reading(j, i, 2 * d);
                float& second = copy.Reading(j, i, 2 * d + 1);
                // Face 0: first 120 makes second -120, and the half difference is 120. Face 180:
                // second -100 makes first 100, and the half difference is 100, the negated second
                // reading.
                if (face == 0)
                    second = -first;
                else
                    first = -second;
            }
    return copy;
}

} // namespace

FaceDisplacements ComputeFaceDisplacements(const EvaluationInput& input,
                                           const std::vector<int>& dates) {
    FaceDisplacements faces;
    // The instrument is checked before the input, so a strain set gets this message even when it
    // holds no data.
    if (input.Instrument != 1) {
        faces.Error = QStringLiteral("面ごとの変位は孔内傾斜計のデータでしか求められません");
        return faces;
    }
    if (const QString error = EvaluationInputError(input); !error.isEmpty()) {
        faces.Error = error;
        return faces;
    }
    const GaugeSet& g = *input.Data;
    const int m = DatesInUse(g);
    std::vector<int> chosen = dates;
    if (chosen.empty())
        for (int j = 1; j <= m; ++j)
            chosen.push_back(j);
    // One date outside 1..M gives the error and no rows at all; repeated dates are kept and give
    // repeated rows.
    for (int j : chosen)
        if (j < 1 || j > m) {
            faces.Error = QStringLiteral("日付の番号 %1 は 1～%2 の外です").arg(j).arg(m);
            return faces;
        }

    GaugeSet combined = TrimmedCopy(g);
    GaugeSet face0 = FaceCopy(g, 0);
    GaugeSet face180 = FaceCopy(g, 1);
    // Each copy is calculated on its own, so the open set's results stay untouched.
    for (GaugeSet* set : {&combined, &face0, &face180})
        CalcEveryDate(*set, input);
    const int n = combined.DepthCount;
    for (int j : chosen)
        for (int i = 1; i <= n; ++i)
            for (int d = 0; d < 2; ++d) {
                FaceDisplacementRow row;
                row.DateIndex = j;
                row.DepthIndex = i;
                row.Depth = g.Depth(i);
                row.Direction = d;
                // Result slots 4 and 5 hold the displacement of directions A and B.
                row.Face0 = face0.Result(j, i, 4 + d);
                row.Face180 = face180.Result(j, i, 4 + d);
                row.Combined = combined.Result(j, i, 4 + d);
                faces.Rows.push_back(row);
            }
    return faces;
}
