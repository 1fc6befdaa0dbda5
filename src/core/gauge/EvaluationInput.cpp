/*
 * Checks an evaluation input and returns a message for the first check that fails, or an empty
 * string when evaluation can go ahead.
 */
#include "gauge/EvaluationInput.h"

#include "gauge/EvaluationCalc.h"
#include "gauge/GaugeSet.h"

QString EvaluationInputError(const EvaluationInput& input) {
    if (!input.Data || DepthsInUse(*input.Data) < 1 || DatesInUse(*input.Data) < 1)
        return QStringLiteral("評価できる測定がありません");
    const int m = DatesInUse(*input.Data);
    if (input.Reference < 1 || input.Reference > m)
        return QStringLiteral("基準日の番号 %1 は日付の番号 1～%2 の外です")
            .arg(input.Reference)
            .arg(m);
    return {};
}

QString ComparisonInputError(const EvaluationInput& input) {
    // The basic check runs first, so Data is known to be non-null before the date count is read
    // below.
    if (QString error = EvaluationInputError(input); !error.isEmpty()) return error;
    if (DatesInUse(*input.Data) < 2) return QStringLiteral("基準日のほかに測定がありません");
    return {};
}
