// The page drawer of the measurement record: title, point name, page caption,
// column pairs of date-time and value, and the ruling.
#pragma once

#include "reports/RecordList.h"
#include "reports/SheetMetrics.h"

class Canvas;

struct RecordHeading {
    int Kind = 0;
    QString KindText; // value name of the series ("水位", ...)
    QString Unit;     // of the kind
    QString PointName;
};

// Title of the record of a kind.
QString RecordTitle(const RecordHeading& heading);

// Draws page `page` (1-based) of the list on a canvas that spans the paper.
void DrawRecordPage(Canvas& canvas, const RecordList& list, const RecordHeading& heading,
                    const SheetMetrics& metrics, int page);
