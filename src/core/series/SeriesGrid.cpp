/*
 * Holds the entry grid's rows (year, month, day, seconds of day, value and line flag) from row 0
 * through a margin of spare rows past maxRows_. The data are the complete rows counted from row 1.
 * DataEnd finds where they stop, and Refresh, InsertRow and DeleteRow keep Count, TopRow and
 * ScrollExtent in step with it. Dates pass between rows and serial day numbers through
 * SplitSerial, DateOfParts and SetRowDate. MoveIntoSet, LoadFromSet and SortByDate copy the data
 * to and from a SeriesSet.
 */
#include "series/SeriesGrid.h"

#include "common/Dates.h"
#include "series/SeriesSet.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kNoonSeconds = 12 * 3600;

// A year typed with one or two digits is read like a two-digit year of a date
// text: 00-29 are 20xx, 30-99 19xx. An empty year box forms no date.
int FullYear(int year) {
    // 5 gives 2005 and 75 gives 1975; 0 and years of 100 or more pass unchanged.
    if (year >= 1 && year <= 29) return 2000 + year;
    if (year >= 30 && year <= 99) return 1900 + year;
    return year;
}

QDate DateOfParts(int year, int month, int day) {
    // The ranges are checked before QDate sees the parts, so year 0, an empty box, gives an
    // invalid date.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return {};
    return QDate(FullYear(year), month, day); // invalid for 30 February and the like
}

// Whole days and the time of day of a serial, to the nearest second.
void SplitSerial(double serial, QDate& date, int& seconds) {
    // Serials below 1, NaN and infinities give an invalid date and time 0.
    if (!std::isfinite(serial) || serial < 1) {
        date = {};
        seconds = 0;
        return;
    }
    double whole = std::floor(serial);
    // A fraction of 0.999999 day rounds to 86400 seconds and so carries into the next day at 0
    // seconds.
    long long secs = std::llround((serial - whole) * kSecondsPerDay);
    if (secs >= kSecondsPerDay) {
        secs -= kSecondsPerDay;
        whole += 1;
    }
    date = DateFromSerial(whole);
    seconds = static_cast<int>(secs);
}

} // namespace

// The buffer holds rows 0..maxRows_ + BufferMargin; a negative maxRows leaves only row 0 and the
// margin.
void SeriesGrid::Allocate(int maxRows, int lineFlag) {
    maxRows_ = std::max(maxRows, 0);
    rows_.assign(static_cast<size_t>(maxRows_) + BufferMargin + 1, SeriesGridRow{});
    Clear(lineFlag);
}

// Every row, row 0 and the margin included, is reset and given lineFlag, and the view goes back to
// the top.
void SeriesGrid::Clear(int lineFlag) {
    for (auto& row : rows_) {
        row = SeriesGridRow{};
        row.LineFlag = lineFlag;
    }
    Count = 0;
    TopRow = 0;
    ScrollExtent = LastVisible;
}

// Unlike Clear, an emptied row gets the noon time.
void SeriesGrid::EmptyRow(int i, int lineFlag) {
    SeriesGridRow& row = Row(i);
    row = SeriesGridRow{};
    row.Seconds = kNoonSeconds;
    row.LineFlag = lineFlag;
}

// Month, day and a value make a row complete; the year is not checked.
bool SeriesGrid::IsComplete(int i) const {
    const SeriesGridRow& row = Row(i);
    return row.Month != 0 && row.Day != 0 && !IsMissingValue(row.Value);
}

// The data end at the first incomplete row: with rows 1-4 complete and row 5 lacking a day this
// gives 4, even if row 6 is complete.
int SeriesGrid::DataEnd() const {
    int i = 1;
    while (i <= maxRows_ && IsComplete(i))
        ++i;
    return i - 1;
}

// Counts the values past the data end: with the data ending at row 4 and values in rows 7 and 9,
// the hole starts at row 5 with 2 left out.
SeriesHole SeriesGrid::FindHole() const {
    const int end = DataEnd() + 1;
    int leftOut = 0;
    for (int i = end; i <= maxRows_; ++i)
        if (!IsMissingValue(Row(i).Value)) ++leftOut;
    return leftOut > 0 ? SeriesHole{end, leftOut} : SeriesHole{};
}

// Every row 1..maxRows_ with a value, complete or not, paired with its index.
std::vector<std::pair<int, SeriesGridRow>> SeriesGrid::ValueRows() const {
    std::vector<std::pair<int, SeriesGridRow>> rows;
    for (int i = 1; i <= maxRows_; ++i)
        if (!IsMissingValue(Row(i).Value)) rows.emplace_back(i, Row(i));
    return rows;
}

void SeriesGrid::Refresh() {
    Count = DataEnd();
    // The row after the data and a few behind it lose their dates, so that a
    // value emptied inside the data really ends it there.
    const int last = std::min(Count + 1 + ClearedAfterEnd, LastRow());
    for (int i = Count + 1; i <= last; ++i) {
        SeriesGridRow& row = Row(i);
        row.Year = row.Month = row.Day = 0;
        row.Value = NoValue;
    }
    // The visible rows past the data show empty value boxes; no value may
    // hide behind one.
    const int lastVisible = std::min(DataRow(LastVisible), LastRow());
    for (int i = std::max(Count + 1, DataRow(0)); i <= lastVisible; ++i)
        Row(i).Value = NoValue;
    // Once the data outgrow the visible rows the scroll range follows Count, and TopRow is pulled
    // back so that the last visible row stays within ScrollExtent.
    if (Count > VisibleRows) ScrollExtent = Count;
    if (ScrollExtent < TopRow + LastVisible) TopRow = ScrollExtent - LastVisible;
    TopRow = std::clamp(TopRow, 0, std::max(maxRows_ - 1, 0));
}

// With TopRow 10, row 11 is at visible 0; rows outside the window give -1.
int SeriesGrid::VisibleOf(int row) const {
    const int r = row - TopRow - 1;
    return r >= 0 && r < VisibleRows ? r : -1;
}

// Row 0 and rows past LastRow have no date.
std::optional<double> SeriesGrid::RowDate(int i) const {
    if (i < 1 || i > LastRow()) return std::nullopt;
    const SeriesGridRow& row = Row(i);
    const QDate date = DateOfParts(row.Year, row.Month, row.Day);
    if (!date.isValid()) return std::nullopt;
    return SerialFromDate(date);
}

// Precipitation rows have no time, so only the date is returned; otherwise the seconds are added
// as a fraction of a day, 43200 giving .5.
std::optional<double> SeriesGrid::RowDateTime(int i, bool rain) const {
    auto date = RowDate(i);
    if (!date || rain) return date;
    return *date + double(Row(i).Seconds) / kSecondsPerDay;
}

// An invalid serial empties all three date boxes and sets the time to 0.
void SeriesGrid::SetRowDate(int i, double serial) {
    SeriesGridRow& row = Row(i);
    QDate date;
    SplitSerial(serial, date, row.Seconds);
    row.Year = date.isValid() ? date.year() : 0;
    row.Month = date.isValid() ? date.month() : 0;
    row.Day = date.isValid() ? date.day() : 0;
}

// Only a row in 2..maxRows_ with all three date boxes empty is filled, with the day after the row
// above; a row above without a valid date leaves it empty.
bool SeriesGrid::Autodate(int i) {
    if (i < 2 || i > maxRows_) return false;
    SeriesGridRow& row = Row(i);
    if (row.Year != 0 || row.Month != 0 || row.Day != 0) return false;
    const auto above = RowDate(i - 1);
    if (!above) return false;
    const QDate next = DateFromSerial(*above).addDays(1);
    row.Year = next.year();
    row.Month = next.month();
    row.Day = next.day();
    return true;
}

// Steps through the columns Year, Month, Day, Time, Value. Under the fixed time the Time column is
// stepped over, so Day +1 gives Value. A step past either end stays in the column given.
GridColumn ColumnBeside(GridColumn column, int step, bool timeFixed) {
    constexpr GridColumn order[] = {GridColumn::Year, GridColumn::Month, GridColumn::Day,
                                    GridColumn::Time, GridColumn::Value};
    int at = 0;
    while (order[at] != column)
        ++at;
    int next = at + step;
    if (timeFixed && next >= 0 && next < 5 && order[next] == GridColumn::Time) next += step;
    return next >= 0 && next < 5 ? order[next] : column;
}

// After a value the cursor goes to Year when the next day starts a year and to Month when it
// starts a month: 31 December gives Year and 31 January gives Month. Otherwise jumpTo 0 gives
// Month and any other value gives Day.
GridColumn SeriesGrid::NextAfterValue(int i, int jumpTo) const {
    if (const auto date = RowDate(i)) {
        const QDate next = DateFromSerial(*date).addDays(1);
        if (next.day() == 1) return next.month() == 1 ? GridColumn::Year : GridColumn::Month;
    }
    return jumpTo == 0 ? GridColumn::Month : GridColumn::Day;
}

// Inserting is allowed only within the data or just after it, and not once the data fill maxRows_.
bool SeriesGrid::InsertRow(int i, int lineFlag) {
    const int count = DataEnd();
    if (count >= maxRows_ || i < 1 || i > count + 1) return false;
    // The row at the data end may be half typed; it moves down with the rest.
    const int last = std::min(count + 1, LastRow() - 1);
    for (int k = last; k >= i; --k)
        Row(k + 1) = Row(k);
    SeriesGridRow& row = Row(i);
    row = SeriesGridRow{};
    if (const auto above = RowDate(i - 1)) {
        SetRowDate(i, *above + 1);
    } else if (const auto below = RowDate(i + 1)) {
        // Before the first row: the day before it, so that the order holds.
        SetRowDate(i, *below - 1);
    }
    // The new row gets noon, value 0 and the given flag, so it counts as complete whenever its
    // date has a month and a day.
    row.Seconds = kNoonSeconds;
    row.Value = 0;
    row.LineFlag = lineFlag;
    Count = count + 1;
    if (Count > VisibleRows) ScrollExtent = count;
    return true;
}

// A row inside the data is closed up by moving the rows below it up one place, and the last data
// row is then emptied.
void SeriesGrid::DeleteRow(int i, int lineFlag) {
    const int count = DataEnd();
    if (i < 1 || i > LastRow()) return;
    if (i > count) {
        // Past the data there is nothing to close up: the row is only emptied.
        EmptyRow(i, lineFlag);
        return;
    }
    for (int k = i; k < count; ++k)
        Row(k) = Row(k + 1);
    EmptyRow(count, lineFlag);
    Count = count - 1;
    if (ScrollExtent > LastVisible) --ScrollExtent;
}

void SeriesGrid::SetAllLineFlags(int flag) {
    for (auto& row : rows_)
        row.LineFlag = flag;
}

// Starts at row 0 and stops at Count, unlike SetAllLineFlags, which also sets the margin.
void SeriesGrid::SetDataLineFlags(int flag) {
    const int last = std::min(Count, LastRow());
    for (int i = 0; i <= last; ++i)
        Row(i).LineFlag = flag;
}

// The hour is clamped to 0..23, so 25 gives 23 × 3600 seconds.
void SeriesGrid::ResetTimes(int hour) {
    const int last = std::min(Count, LastRow());
    for (int i = 1; i <= last; ++i)
        Row(i).Seconds = std::clamp(hour, 0, 23) * 3600;
}

// Checks rows 1..count; it is true for count 0.
bool SeriesGrid::AllTimesNoon(int count) const {
    const int last = std::min(count, LastRow());
    for (int i = 1; i <= last; ++i)
        if (Row(i).Seconds != kNoonSeconds) return false;
    return true;
}

// Only rows without a value lose their dates; rows with a value keep theirs.
void SeriesGrid::ClearIncompleteRows(int first, int last) {
    first = std::max(first, 1);
    last = std::min(last, LastRow());
    for (int i = first; i <= last; ++i) {
        SeriesGridRow& row = Row(i);
        if (IsMissingValue(row.Value)) row.Year = row.Month = row.Day = 0;
    }
}

void SeriesGrid::ScrollForEntry() {
    ++TopRow;
    ScrollExtent = std::max(ScrollExtent, TopRow + LastVisible);
}

void SeriesGrid::ShowEndOf(int count) {
    if (count > VisibleRows) {
        ScrollExtent = count - 1;
        TopRow = count - LastVisible;
    } else {
        TopRow = 0;
    }
}

// Nothing is written to the set when any data row lacks a valid date; InvalidRow then names the
// first such row.
GridMoveResult SeriesGrid::MoveIntoSet(SeriesSet& set, bool rain) const {
    GridMoveResult result;
    const int count = DataEnd();
    for (int i = 1; i <= count; ++i) {
        if (!RowDate(i)) {
            result.InvalidRow = i;
            return result;
        }
    }
    if (set.Slots() < count + 1) set.Resize(count);
    for (int i = 1; i <= count; ++i) {
        set.Date[i] = *RowDateTime(i, rain);
        set.Value[i] = Row(i).Value;
        set.LineFlag[i] = Row(i).LineFlag;
    }
    set.Count = count;
    result.Count = count;
    return result;
}

void SeriesGrid::LoadFromSet(const SeriesSet& set, int emptyLineFlag) {
    // The count is capped by both the grid's rows and the set's slots; the rows past it are reset
    // with emptyLineFlag, while row 0 is left as it was.
    const int count = std::clamp(set.Count, 0, std::min(maxRows_, set.Slots() - 1));
    for (int i = 1; i <= count; ++i) {
        SetRowDate(i, set.Date[i]);
        SeriesGridRow& row = Row(i);
        row.Value = set.Value[i];
        row.LineFlag = set.LineFlag[i];
    }
    for (int i = count + 1; i <= LastRow(); ++i) {
        rows_[static_cast<size_t>(i)] = SeriesGridRow{};
        Row(i).LineFlag = emptyLineFlag;
    }
}

// stable_sort keeps rows of equal date in their grid order. The grid rows themselves are reordered
// and then copied into the set a second time.
GridMoveResult SeriesGrid::SortByDate(SeriesSet& set, bool rain) {
    GridMoveResult result = MoveIntoSet(set, rain);
    if (result.InvalidRow) return result;
    const int n = result.Count;
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(),
                     [&set](int a, int b) { return set.Date[a] < set.Date[b]; });
    // The records move with their rows: a row's time and flag go with it.
    std::vector<SeriesGridRow> moved(order.size());
    for (size_t k = 0; k < order.size(); ++k)
        moved[k] = Row(order[k]);
    for (int i = 1; i <= n; ++i)
        Row(i) = moved[static_cast<size_t>(i - 1)];
    // The same rows, now reordered, pass the date check again, so this copy writes the sorted
    // records.
    MoveIntoSet(set, rain);
    return result;
}
