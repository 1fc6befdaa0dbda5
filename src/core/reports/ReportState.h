// What the report windows hand to each other through the common state: the
// data-sheet mode, the margins and period of the measurement record, the
// listed series, and the extracted data list.
#pragma once

#include "reports/DataList.h"
#include "series/SeriesSet.h"

#include <QString>
#include <array>

// The data-sheet modes; any other text shows the gauge calculation table.
inline const QString RecordListMode = QStringLiteral("DATALIST1");
inline const QString DataListMode = QStringLiteral("DATALIST2");

struct ReportState {
    QString DataSheetMode;
    double SheetLeftMargin = 0;               // mm from the paper edge; 0 centres the table
    double SheetTopMargin = 30;               // mm
    std::array<double, 2> RecordPeriod{0, 0}; // inclusive
    int RecordKind = 0;                       // 0 water level, 1 precipitation, 2 other series
    SeriesSet RecordSeries;                   // the listed records
    QString RecordFormat = QStringLiteral("0.000");
    QString RecordUnit = QStringLiteral("ｍ");
    QString RecordFile;                       // the file listed, for the print job's name
    DataListTable DataList;
};
