// Program-wide plot defaults kept in the settings file. The styles of the
// water-level line and the rain bars kept there too are RowStyles[WaterLevelRow] and [9].
#pragma once

#include "common/RowStyle.h"

#include <QString>

struct PlotDefaults {
    QString Zumei = QStringLiteral("変動図"); // default figure name
    int ZuIchi = 1;                           // 1: figure name above the figure
    double DayDrawWidth = 4;                  // mm per day from which the daily time axis is drawn
    double RDScale = 0.5;                     // precipitation panel scale
    int WakuWidth1 = 2;                       // frame line width
    int WakuWidth2 = 3;                       // second frame line width
    QString WLForm = QStringLiteral("0.000"); // water-level number format in tables
    QString RainForm = QStringLiteral("0.0"); // precipitation number format in tables
    int TSDFixedTime = 12;                    // hour given to entries typed without a time
};

// The style rows as the program starts: the settings file keeps the
// water-level line (row 8: WLtype, WLcolor, WLwidth) and the rain bars
// (row 9: RDcolor, RDwidth).
inline RowStyleTable BuiltInRowStyles() {
    RowStyleTable rows;
    rows[WaterLevelRow].LineStyle = 3;
    rows[WaterLevelRow].ColorIndex = 9;
    rows[WaterLevelRow].Width = 1;
    rows[RainBarRow].ColorIndex = 9;
    rows[RainBarRow].Width = 3;
    return rows;
}
