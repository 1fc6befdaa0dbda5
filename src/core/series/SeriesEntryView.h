// What the rules of the time-series grid act through: the boxes of the
// visible rows, their marks, the focus and the signals to the user, and the
// settings of the series being typed. The entry window is one such view; the
// tests use a table of box texts.
#pragma once

#include "series/SeriesGrid.h"

#include <QString>

// One box of the grid: its column and its visible row 0..14.
struct SeriesBox {
    GridColumn column = GridColumn::Year;
    int visible = 0;
    friend bool operator==(const SeriesBox&, const SeriesBox&) = default;
};

// The settings of the series being typed that the rules read.
struct SeriesEntrySettings {
    bool Rain = false;      // precipitation: no measurement times
    bool TimeFixed = false; // the fixed-time option is on
    int FixedHour = 12;     // the hour given to rows typed without a time
    QString NumberFormat;   // how a value box shows its value
    int Limit = 0;          // the most records of a series, as the user set it
};

class SeriesEntryView {
public:
    virtual SeriesEntrySettings Settings() const = 0;

    virtual QString BoxText(SeriesBox box) const = 0;
    virtual void SetBoxText(SeriesBox box, const QString& text) = 0;
    // Empties the box as a user would (what was there can be taken back).
    virtual void ClearBox(SeriesBox box) = 0;
    virtual void SelectBoxText(SeriesBox box) = 0;
    // Marks the three date boxes, or the value box, of a visible row with
    // what is wrong in them; an empty problem takes the mark away.
    virtual void MarkDate(int visible, const QString& problem) = 0;
    virtual void MarkValue(int visible, const QString& problem) = 0;
    // Shows every visible row again (see SeriesEntry::RowView) and the
    // scroll position of the grid.
    virtual void ShowGrid() = 0;
    // Gives a box the focus; the box losing it has had its leave rules
    // already. The view reports the box entered (SeriesEntry::FocusIn).
    virtual void FocusBox(SeriesBox box) = 0;
    virtual void Beep() = 0;
    virtual void Warn(const QString& text, const QString& title) = 0;

protected:
    ~SeriesEntryView() = default;
};
