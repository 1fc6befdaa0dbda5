// The measurement record of one time series: every record of a period as
// date-time and value, the extremes marked, then the summary rows (count,
// extremes, average and, for other series, the conversion coefficients).
#pragma once

#include <QString>
#include <array>
#include <vector>

struct SeriesSet;

struct RecordSource {
    int Kind = 0;                      // 0 water level, 1 precipitation, 2 other series
    const SeriesSet* Series = nullptr; // records 1..Count
    double PeriodStart = 0;            // inclusive
    double PeriodEnd = 0;              // inclusive
    QString ValueFormat = QStringLiteral("0.000");
};

struct RecordList {
    std::vector<std::array<QString, 2>> Rows; // row k of the page plan at index k - 1
    int RecordCount = 0;                      // m: the rows of records before the summary
    // 1-based rows of the largest and the smallest record.
    int LargestRow = 0;
    int SmallestRow = 0;
};

// The mark put before the largest and the smallest values of a kind (empty: none).
QString LargestMark(int kind);
QString SmallestMark(int kind);

// An empty list (no rows) when no record lies in the period.
RecordList BuildRecordList(const RecordSource& source);
