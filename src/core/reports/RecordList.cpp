/*
 * Builds the rows of a measurement record of one series. Every record in the period becomes a
 * date-time and a formatted value, followed by a blank row, the count, and summary rows chosen by
 * kind. Largest and smallest are found on the printed texts. Afterwards every record row showing
 * an extreme gets the kind's mark, which the page drawer prints and the CSV splits off again.
 */
#include "reports/RecordList.h"

#include "common/Dates.h"
#include "common/Numbers.h"
#include "series/SeriesSet.h"

#include <algorithm>

// Water level (kind 0) marks its largest value with ▼; the other kinds use ▲.
QString LargestMark(int kind) {
    return kind == 0 ? QStringLiteral("▼  ") : QStringLiteral("▲  ");
}

// Precipitation gets no smallest mark.
QString SmallestMark(int kind) {
    return kind == 0 ? QStringLiteral("▲  ") : kind == 2 ? QStringLiteral("▼  ") : QString();
}

RecordList BuildRecordList(const RecordSource& source) {
    RecordList list;
    if (!source.Series) return list;
    const SeriesSet& set = *source.Series;
    auto& rows = list.Rows;
    // Records start at index 1. The count is held to both the slot count and the stored values, so
    // indexing stays inside both.
    const int count = std::min(set.Count, std::min(set.Slots() - 1, int(set.Value.size()) - 1));
    int largest = 1, smallest = 1;
    double sum = 0;
    for (int i = 1; i <= count; ++i) {
        const double date = set.Date[std::size_t(i)];
        // The negated test also drops a date that compares false, such as NaN.
        if (!(date >= source.PeriodStart && date <= source.PeriodEnd)) continue;
        const double value = set.Value[std::size_t(i)];
        rows.push_back(
            {FormatDate(date, u"yyyy/m/d h:nn"), FormatNumber(value, source.ValueFormat)});
        const int m = int(rows.size());
        // Compared as shown, so that the marks follow the printed numbers.
        const double shown = ValueOf(rows.back()[1]);
        // The first row compares with itself and starts both extremes; strict comparisons keep the
        // earliest row on ties.
        if (shown > ValueOf(rows[std::size_t(largest - 1)][1])) largest = m;
        if (ValueOf(rows[std::size_t(smallest - 1)][1]) > shown) smallest = m;
        // The average is taken from the unrounded values.
        sum += value;
    }
    const int m = int(rows.size());
    if (m == 0) return list;
    list.RecordCount = m;
    list.LargestRow = largest;
    list.SmallestRow = smallest;

    // These are copies, taken before the summary rows are appended and before marks are prepended,
    // so the summary repeats the extremes without marks.
    const auto largestRow = rows[std::size_t(largest - 1)];
    const auto smallestRow = rows[std::size_t(smallest - 1)];
    const QString average = FormatNumber(sum / m, source.ValueFormat);
    const QString up = QStringLiteral("▲"), down = QStringLiteral("▼");
    rows.push_back({});
    rows.push_back({QStringLiteral("データ総数"), QString::number(m)});
    switch (source.Kind) {
    case 0:
        rows.push_back({up + QStringLiteral("最高水位"), {}});
        // For water level the smallest value stands under the ▲ head and the largest under ▼,
        // matching the marks.
        rows.push_back(smallestRow);
        rows.push_back({down + QStringLiteral("最低水位"), {}});
        rows.push_back(largestRow);
        rows.push_back({QStringLiteral("平均水位"), average});
        break;
    case 1:
        rows.push_back({up + QStringLiteral("最大日降水量"), {}});
        rows.push_back(largestRow);
        break;
    default:
        rows.push_back({up + QStringLiteral("最大値"), {}});
        rows.push_back(largestRow);
        rows.push_back({down + QStringLiteral("最小値"), {}});
        rows.push_back(smallestRow);
        rows.push_back({QStringLiteral("平均値"), average});
        rows.push_back({QStringLiteral("換算係数　ａ"), ShortNumber(set.RefLevel1)});
        rows.push_back({QStringLiteral("換算係数　ｂ"), ShortNumber(set.RefLevel2)});
        break;
    }

    const double a = ValueOf(largestRow[1]), b = ValueOf(smallestRow[1]);
    const QString largestMark = LargestMark(source.Kind), smallestMark = SmallestMark(source.Kind);
    // Only the m record rows are marked. Every row equal to the shown largest gets its mark, and
    // when largest and smallest are equal only the largest mark is placed.
    for (int k = 0; k < m; ++k) {
        QString& value = rows[std::size_t(k)][1];
        const double shown = ValueOf(value);
        if (shown == a)
            value.prepend(largestMark);
        else if (shown == b && !smallestMark.isEmpty())
            value.prepend(smallestMark);
    }
    return list;
}
