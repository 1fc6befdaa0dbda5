// What the boxes of the time-series grid show and how their typed texts are
// read: dates, values and measurement times.
#pragma once

#include "series/SeriesGrid.h"

#include <QString>
#include <QStringView>
#include <optional>

// A date box: empty for 0, else the number.
QString DateBoxText(int number);
// The whole number of a date box; empty is 0. nullopt when the text is no
// whole number from 0 to the column's largest (year 9999, month 12, day 31).
std::optional<int> ParseDateBox(QStringView text, GridColumn column);

// A typed value: empty, a number, or a text that is no storable value.
struct ValueBoxInput {
    enum Kind { Empty, Number, Invalid } kind = Empty;
    float value = NoValue;
};
ValueBoxInput ParseValueBox(QStringView text);

// A time box as the grid shows it: "h:nn".
QString TimeBoxText(int seconds);
// The fixed time "h:00".
QString FixedTimeText(int hour);
// A time box when it is left: split at ":", ":00" appended while it has fewer
// than three parts; a valid time gives its seconds, anything else the fixed hour.
int ParseTimeBox(QStringView text, int fixedHour);
