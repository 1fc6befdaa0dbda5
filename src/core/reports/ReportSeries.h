// A time-series file read for a report (measurement record, annual table)
// apart from the series open in the entry window: its kind by the file name,
// its records, and how its values and unit are shown.
#pragma once

#include "common/FileError.h"
#include "common/ReadCut.h"
#include "reports/AnnualTable.h"
#include "reports/SeriesReading.h"
#include "series/SeriesSet.h"

#include <QString>

struct ReportSeries {
    int Kind = 0;  // 0 water level, 1 precipitation, 2 other series
    SeriesSet Set; // other series converted with their coefficients
    QString ValueFormat;
    QString Unit;
    QString ItemName; // value name of an other series
};

// The series kind of the file's extension (SeriesKindOfExtension); any
// other extension is read as an other series.
int ReportKindOfPath(const QString& path);

// Reads with the reader of the kind into `series`, at most reading.Limits.MaxWLdata
// records, the value texts of the kind from `reading` where the file names
// none. What was read before a fault is kept; cut (when given) tells whether
// the limit cut the read.
MaybeFileError ReadReportSeries(const SeriesReading& reading, const QString& path,
                                ReportSeries& series, ReadCut* cut = nullptr);

// The records and texts the annual table needs.
AnnualSeries AnnualSeriesOf(const ReportSeries& series);

// "0", "0.0", "0.00", ... for a count of decimals (none below 1).
QString DecimalsFormat(int decimals);
