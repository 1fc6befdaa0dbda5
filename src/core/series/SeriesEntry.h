// The rules of the time-series grid, free of widgets: what a box shows, what
// entering, typing into and leaving a box do to the rows, where Enter, the
// arrows and Shift with the arrows lead, scrolling, the automatic date and
// the refusals with their messages. The window forwards its events here and
// shows what the rules ask through SeriesEntryView.
#pragma once

#include "series/SeriesEntryView.h"
#include "series/SeriesGrid.h"

#include <QString>
#include <optional>

// The keys of the grid boxes (without other modifiers than the ones named).
enum class SeriesKey { Enter, Up, Down, ShiftLeft, ShiftRight };

// Where the typing stands between two keys.
struct SeriesCursor {
    SeriesBox LastBox;            // the date or value box entered last
    bool HaveLastBox = false;     // false until one is entered
    int JumpTo = 1;               // Enter in a value leads to the month (0) or day (1) below
    bool AutoDateArmed = false;   // the next date box entered below the top takes a date
    float ValueAtFocus = NoValue; // the value a refused text gives way to
};

// What the boxes of one visible row show.
struct SeriesRowView {
    QString Number;        // the data row's number
    bool Editable = false; // false past the limit of the series: all boxes empty
    QString Year, Month, Day, Time, Value;
    bool LineOn = false;
};

class SeriesEntry {
public:
    SeriesEntry(SeriesGrid& grid, SeriesEntryView& view) : grid_(grid), view_(view) {}

    SeriesCursor& Cursor() { return cursor_; }
    const SeriesCursor& Cursor() const { return cursor_; }

    // --- showing ---
    SeriesRowView RowView(int visible) const;
    // Why the date of a visible row is wrong; empty when it is a date or
    // still incomplete.
    QString DateProblem(int visible) const;
    bool RowEditable(int visible) const;
    // The data end found again and the grid shown.
    void Refresh();

    // --- a box's events ---
    // The box took the focus; true when its row can be edited (row insert
    // and delete then apply to it).
    bool FocusIn(SeriesBox box);
    // A text typed into a date or value box (time boxes are read when left).
    void Type(SeriesBox box, const QString& text);
    // The box lost the focus: its text is read and shown in its final form.
    void Leave(SeriesBox box);
    void Key(SeriesBox box, SeriesKey key);
    // The scroll bar moved; the focused box is left first.
    void ScrollTo(int scrollValue, std::optional<SeriesBox> focused);
    // The box entered last gets the focus back (the top year box at first).
    void FocusLastBox();

    // --- rules the commands use ---
    // The date of the row of the box entered last, from the row above.
    void Autodate();
    // Visible rows with an empty value box lose their dates and times.
    void ClearIncompleteVisibleRows();
    // The series is full: the user is told.
    void RefuseAtLimit();

private:
    bool TimeFixed() const;
    void MarkDate(int visible);
    void MoveTo(SeriesBox from, SeriesBox to);
    void EnterInValue(int visible);
    void EnterInDayWithFixedTime(SeriesBox box);
    void MoveVertical(SeriesBox box, int step);
    void ShiftRight(SeriesBox box);
    void ShiftLeft(SeriesBox box);

    SeriesGrid& grid_;
    SeriesEntryView& view_;
    SeriesCursor cursor_;
};
