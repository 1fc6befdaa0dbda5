// The working copy of the time-series entry window: the rows being edited
// (date split into year, month and day, measurement time, value, line flag),
// where the data end, and which rows the 15-row grid shows. Free of widgets so
// that every rule of the grid can be tested on its own.
#pragma once

#include <optional>
#include <utility>
#include <vector>

struct SeriesSet;

// Marks a row whose value box is empty; anything below MissingBelow is missing.
inline constexpr float NoValue = -3.4e38f;
inline constexpr float MissingBelow = -2e38f;
inline bool IsMissingValue(float value) {
    return !(value >= MissingBelow);
}

// The columns of the grid boxes R0(c * 15 + r), and the time boxes T0(r).
enum class GridColumn { Year = 0, Month = 1, Day = 2, Value = 3, Time = 4 };

// The box beside `column` in its row: step +1 to the right, -1 to the left,
// in the order year, month, day, time, value (no time box while the time is
// fixed). At either end of the row the column itself.
GridColumn ColumnBeside(GridColumn column, int step, bool timeFixed);

struct SeriesGridRow {
    int Year = 0; // 0 = empty box
    int Month = 0;
    int Day = 0;
    int Seconds = 0; // measurement time of day
    float Value = NoValue;
    int LineFlag = 1;

    friend bool operator==(const SeriesGridRow&, const SeriesGridRow&) = default;
};

// A row that ends the data while rows holding values follow it: they would be
// left out of a save, a merge or a print.
struct SeriesHole {
    int Row = 0;     // the first row that is not complete; 0 = no hole
    int LeftOut = 0; // rows from there on that hold a value
};

// What moving the complete rows into a set found.
struct GridMoveResult {
    int Count = 0;      // records written to the set
    int InvalidRow = 0; // first complete row whose year, month and day form no date; 0 = none
};

class SeriesGrid {
public:
    static constexpr int VisibleRows = 15;
    static constexpr int LastVisible = VisibleRows - 1;
    // Rows beyond the data end whose dates a refresh empties.
    static constexpr int ClearedAfterEnd = 5;
    static constexpr int BufferMargin = 10;

    // Room for rows 0..maxRows + 10 (row 0 is not used); every row emptied.
    void Allocate(int maxRows, int lineFlag);
    // Empties every row and returns to the top: Count 0, TopRow 0, ScrollExtent 14.
    void Clear(int lineFlag);

    int MaxRows() const { return maxRows_; }
    int LastRow() const { return static_cast<int>(rows_.size()) - 1; }
    SeriesGridRow& Row(int i) { return rows_[static_cast<size_t>(i)]; }
    const SeriesGridRow& Row(int i) const { return rows_[static_cast<size_t>(i)]; }
    bool Editable(int i) const { return i >= 1 && i <= maxRows_; }

    // Month and day set and a value present.
    bool IsComplete(int i) const;
    // The number of complete rows from row 1 on (where a refresh puts Count).
    int DataEnd() const;
    // The row where the data end when values follow it, and how many.
    SeriesHole FindHole() const;
    // The rows holding a value, with their numbers: what saving keeps or loses.
    std::vector<std::pair<int, SeriesGridRow>> ValueRows() const;
    // Finds the data end, empties the dates (and values) of the row there and
    // the five after it, and keeps TopRow within the scroll range.
    void Refresh();

    // The data row shown in visible row r.
    int DataRow(int visible) const { return TopRow + 1 + visible; }
    // The visible row of a data row, or -1 when it is scrolled away.
    int VisibleOf(int row) const;

    // The row's date at 0:00, or nullopt when year, month and day form none.
    std::optional<double> RowDate(int i) const;
    // The date with the row's time (precipitation: always 0:00).
    std::optional<double> RowDateTime(int i, bool rain) const;
    void SetRowDate(int i, double serial);

    // Fills an empty row from the date of the row above + 1 day.
    bool Autodate(int i);
    // Where Enter in the value box of row i goes in the next row.
    GridColumn NextAfterValue(int i, int jumpTo) const;

    // Opens a row at i; rows from i on move down. The new row gets the date of
    // the row above + 1 day, 12:00, value 0. False when the series is full.
    bool InsertRow(int i, int lineFlag);
    // Removes row i; the rows after it move up.
    void DeleteRow(int i, int lineFlag);

    void SetAllLineFlags(int flag);     // every slot
    void SetDataLineFlags(int flag);    // rows 0..Count
    void ResetTimes(int hour);          // rows 1..Count
    bool AllTimesNoon(int count) const; // rows 1..count at exactly 12:00
    // Empties year, month and day of rows first..last whose value is missing.
    void ClearIncompleteRows(int first, int last);

    // Scrolling.
    void ScrollTo(int scrollValue) { TopRow = scrollValue - LastVisible; }
    int ScrollValue() const { return TopRow + LastVisible; }
    bool ScrollEnabled() const { return ScrollExtent >= VisibleRows; }
    int ScrollMaximum() const { return ScrollEnabled() ? ScrollExtent + 1 : LastVisible; }
    // Enter in the last visible row: one row down, the extent following.
    void ScrollForEntry();
    // Shows the end of the data after an open.
    void ShowEndOf(int count);

    // The complete rows become records 1..Count of the set. A row whose date
    // cannot be formed moves nothing and is reported.
    GridMoveResult MoveIntoSet(SeriesSet& set, bool rain) const;
    // Records 1..set.Count become the rows; the rows after them are emptied.
    void LoadFromSet(const SeriesSet& set, int emptyLineFlag);
    // Sorts the complete rows by date and time, keeping equal ones in order.
    // Fails like MoveIntoSet, changing nothing.
    GridMoveResult SortByDate(SeriesSet& set, bool rain);

    int Count = 0;
    int TopRow = 0;
    int ScrollExtent = LastVisible;

private:
    void EmptyRow(int i, int lineFlag);

    std::vector<SeriesGridRow> rows_;
    int maxRows_ = 0;
};
