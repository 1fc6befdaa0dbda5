// The working copy of the series entry window: where the data end, automatic
// next dates, the Enter chain after a value, insert and delete, the stable
// sort, moving rows into a set, scrolling, and reading the typed box texts.
#include "series/SeriesGrid.h"
#include "common/Dates.h"
#include "series/SeriesGridText.h"
#include "series/SeriesSet.h"

#include <gtest/gtest.h>

namespace {

// Noon in seconds after midnight, the time part of a grid row.
constexpr int Noon = 12 * 3600;

// A grid whose rows 1..n hold consecutive days from the given date.
SeriesGrid Days(int n, int year = 2003, int month = 4, int day = 1, int maxRows = 100) {
    SeriesGrid g;
    g.Allocate(maxRows, 1);
    const double first = SerialFromParts(year, month, day);
    for (int i = 1; i <= n; ++i) {
        // Each row is at noon of the day after the one before and holds its own row number as its
        // value. Refresh then sets Count and ScrollExtent.
        g.SetRowDate(i, first + i - 1 + 0.5);
        g.Row(i).Value = float(i);
    }
    g.Refresh();
    return g;
}

QString DateOf(const SeriesGrid& g, int i) {
    const SeriesGridRow& r = g.Row(i);
    return QStringLiteral("%1/%2/%3").arg(r.Year).arg(r.Month).arg(r.Day);
}

TEST(SeriesGrid, AValueEmptiedInsideTheDataEndsItThereAndClearsTheFiveRowsAfter) {
    SeriesGrid g = Days(20);
    EXPECT_EQ(g.Count, 20);
    EXPECT_EQ(g.ScrollExtent, 20);
    // Row 8 is emptied the way leaving an empty value box does: no value and a zero date.
    g.Row(8).Value = NoValue;
    g.Row(8).Year = g.Row(8).Month = g.Row(8).Day = 0; // the box was left empty
    g.Refresh();
    // The data now end at row 7. Rows 8 to 13, the emptied row and the five after it, lose their
    // month, while row 14 keeps April.
    EXPECT_EQ(g.Count, 7);
    for (int i = 8; i <= 14; ++i)
        EXPECT_EQ(g.Row(i).Month, i <= 13 ? 0 : 4) << i;
    // A row with date and value but no month is no data either.
    SeriesGrid h = Days(5);
    // A row with no month ends the data there even with a day and a value, so DataEnd is 2.
    h.Row(3).Month = 0;
    EXPECT_EQ(h.DataEnd(), 2);
}

TEST(SeriesGrid, RefreshKeepsTheTopRowInsideTheScrollRange) {
    SeriesGrid g = Days(40);
    // With 40 rows, ShowEndOf(40) brings the window to the end, showing rows 27 to 41.
    g.ShowEndOf(40);
    g.Refresh();
    // The last 14 records and one empty row.
    EXPECT_EQ(g.DataRow(0), 27);
    EXPECT_EQ(g.DataRow(SeriesGrid::LastVisible), 41);
    EXPECT_TRUE(g.ScrollEnabled());
    EXPECT_EQ(g.ScrollMaximum(), 41);
    EXPECT_EQ(g.ScrollValue(), 40);
    // Scrolling to the maximum and refreshing leaves the top row at 26, so the window never shows
    // more than one empty row below the data.
    g.ScrollTo(41);
    g.Refresh();
    EXPECT_EQ(g.TopRow, 26);

    SeriesGrid small = Days(10);
    // Ten rows fit in the window, so there is no scrolling, and the maximum does not drop below
    // 14.
    EXPECT_FALSE(small.ScrollEnabled());
    EXPECT_EQ(small.ScrollMaximum(), 14);
}

struct NextCase {
    int year, month, day, jumpTo;
    GridColumn next;
};

TEST(SeriesGrid, EnterAfterAValueGoesToTheColumnTheNextDateNeeds) {
    // The end of a month or a year sends the focus to the month or year of the next row; inside a
    // month JumpTo decides. 2028 is a leap year, so February 28 is no month end there, but in 2027
    // it is. An undated row follows JumpTo.
    const NextCase cases[] = {
        {2003, 4, 30, 1, GridColumn::Month}, {2003, 12, 31, 1, GridColumn::Year},
        {2003, 4, 10, 0, GridColumn::Month}, {2003, 4, 10, 1, GridColumn::Day},
        {2028, 2, 28, 1, GridColumn::Day},   {2028, 2, 29, 1, GridColumn::Month},
        {2027, 2, 28, 1, GridColumn::Month}, {0, 0, 0, 1, GridColumn::Day},
    };
    for (const NextCase& c : cases) {
        SeriesGrid g;
        g.Allocate(50, 1);
        // Row fields are year, month, day, seconds, value and line flag.
        g.Row(3) = {c.year, c.month, c.day, Noon, 1.0f, 1};
        EXPECT_EQ(g.NextAfterValue(3, c.jumpTo), c.next)
            << c.year << "/" << c.month << "/" << c.day;
    }
}

TEST(SeriesGrid, TheBoxBesideSkipsTheTimeWhileItIsFixedAndStopsAtTheRowEnds) {
    using C = GridColumn;
    const struct {
        C from;
        int step;
        bool fixed;
        C to;
    } cases[] = {
        {C::Year, 1, false, C::Month},  {C::Month, 1, false, C::Day},  {C::Day, 1, false, C::Time},
        {C::Time, 1, false, C::Value},  {C::Day, 1, true, C::Value},   {C::Value, 1, false, C::Value},
        {C::Value, -1, false, C::Time}, {C::Value, -1, true, C::Day},  {C::Time, -1, true, C::Day},
        {C::Month, -1, false, C::Year}, {C::Year, -1, false, C::Year},
    };
    // ColumnBeside moves inside one row only: stepping past Value or before Year stays in place.
    // With a fixed time the Time column is passed over in both directions.
    for (const auto& c : cases)
        EXPECT_EQ(ColumnBeside(c.from, c.step, c.fixed), c.to)
            << int(c.from) << " step " << c.step << (c.fixed ? " fixed" : "");
}

TEST(SeriesGrid, AutodateFillsOnlyAnEmptyRowBelowAValidDate) {
    SeriesGrid g;
    g.Allocate(50, 1);
    g.Row(1) = {2028, 2, 28, Noon, 1.0f, 1};
    // The row below 2028/2/28 gets the leap day, and after it comes 2028/3/1.
    EXPECT_TRUE(g.Autodate(2));
    EXPECT_EQ(DateOf(g, 2), "2028/2/29");
    g.Row(2).Value = 2;
    EXPECT_TRUE(g.Autodate(3));
    EXPECT_EQ(DateOf(g, 3), "2028/3/1");
    EXPECT_FALSE(g.Autodate(3)); // already dated
    // Row 5 has only a day typed, and row 4 above holds the impossible 2003/2/30. Autodate leaves
    // row 5 as it is.
    g.Row(5).Day = 7;            // partly typed: left alone
    g.Row(4) = {2003, 2, 30, Noon, 1.0f, 1};
    EXPECT_FALSE(g.Autodate(5));
    EXPECT_EQ(DateOf(g, 5), "0/0/7");
    EXPECT_FALSE(g.Autodate(1));            // no row above
    g.Row(10) = {3, 12, 31, Noon, 1.0f, 1}; // a two-digit year
    // Year 3 in row 10 is read as 2003, so the day after 31 December is 2004/1/1.
    EXPECT_TRUE(g.Autodate(11));
    EXPECT_EQ(DateOf(g, 11), "2004/1/1");
    g.Row(20) = {0, 4, 1, Noon, 1.0f, 1}; // no year: no date
    EXPECT_FALSE(g.Autodate(21));
    // Allocating 3 rows leaves row 4 beyond the grid, so it is not dated.
    g.Allocate(3, 1);
    g.Row(2) = {2003, 1, 1, Noon, 1.0f, 1};
    EXPECT_FALSE(g.Autodate(4)); // past the limit
}

TEST(SeriesGrid, InsertOpensADatedRowAndDeleteClosesUp) {
    SeriesGrid g = Days(5);
    g.Row(3).LineFlag = 0;
    g.Row(6) = {2003, 4, 6, 0, NoValue, 1}; // half typed at the data end
    // The inserted row 3 takes the old row 3's date and noon, with value 0 and flag 1. Old row 3
    // moves down to row 4 with its flag 0, and the half-typed row past the data end moves too.
    ASSERT_TRUE(g.InsertRow(3, 1));
    EXPECT_EQ(g.Count, 6);
    EXPECT_EQ(DateOf(g, 3), "2003/4/3");
    EXPECT_EQ(g.Row(3).Seconds, Noon);
    EXPECT_EQ(g.Row(3).Value, 0.0f);
    EXPECT_EQ(g.Row(3).LineFlag, 1);
    EXPECT_EQ(g.Row(4).Value, 3.0f);
    EXPECT_EQ(g.Row(4).LineFlag, 0);
    EXPECT_EQ(DateOf(g, 7), "2003/4/6"); // the half-typed row moved along
    g.Refresh();
    EXPECT_EQ(g.Count, 6);

    // Inserting before row 1 dates the new row a day before the old first row.
    ASSERT_TRUE(g.InsertRow(1, 1));
    EXPECT_EQ(DateOf(g, 1), "2003/3/31");

    // These two deletes remove the two inserted rows again. Values 1 to 5 return to rows 1 to 5,
    // and row 6 comes back empty with flag 0.
    g.DeleteRow(1, 1);
    g.DeleteRow(3, 0);
    EXPECT_EQ(g.Count, 5);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(g.Row(i).Value, float(i)) << i;
    EXPECT_EQ(g.Row(3).LineFlag, 0);
    EXPECT_EQ(g.Row(6).Month, 0);
    EXPECT_EQ(g.Row(6).LineFlag, 0);

    SeriesGrid full = Days(4, 2003, 4, 1, 4);
    // A full grid of 4 rows refuses the insert and keeps its data.
    EXPECT_FALSE(full.InsertRow(2, 1));
    EXPECT_EQ(full.DataEnd(), 4);
}

TEST(SeriesGrid, DeleteShrinksTheScrollExtentDownToFourteen) {
    SeriesGrid g = Days(20);
    // Removing the last of 20 rows shrinks the extent by one. With 10 rows the extent stays at 14,
    // the least it takes.
    g.DeleteRow(20, 1);
    EXPECT_EQ(g.ScrollExtent, 19);
    SeriesGrid s = Days(10);
    s.DeleteRow(1, 1);
    EXPECT_EQ(s.ScrollExtent, 14);
    s.Refresh();
    EXPECT_EQ(s.Count, 9);
    // After deleting row 1 the rows move up, so row 1 is 2003/4/2.
    EXPECT_EQ(DateOf(s, 1), "2003/4/2");
}

TEST(SeriesGrid, SortIsStableAndCarriesTimesValuesAndFlags) {
    SeriesGrid g;
    g.Allocate(20, 1);
    g.Row(1) = {2003, 4, 3, Noon, 1.0f, 1};
    g.Row(2) = {2003, 4, 1, 9 * 3600, 2.0f, 0};
    g.Row(3) = {2003, 4, 3, Noon, 3.0f, 0};
    g.Row(4) = {2003, 4, 1, 8 * 3600, 4.0f, 1};
    g.Row(5) = {2003, 4, 3, Noon, 5.0f, 1};
    SeriesSet set;
    set.Resize(30);
    // SortByDate orders the rows by date and time, carries times, values and flags with their
    // rows, and writes the result into the set. With false, the non-precipitation case, times are
    // kept.
    const GridMoveResult r = g.SortByDate(set, false);
    EXPECT_EQ(r.Count, 5);
    EXPECT_EQ(r.InvalidRow, 0);
    // Rows 1, 3 and 5 share 2003/4/3 at noon and keep their order. They follow the two rows of
    // 4/1, value 4 at 8:00 and value 2 at 9:00, giving 4, 2, 1, 3, 5.
    const float values[] = {4, 2, 1, 3, 5};
    const int flags[] = {1, 0, 1, 0, 1};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(g.Row(i).Value, values[i - 1]) << i;
        EXPECT_EQ(g.Row(i).LineFlag, flags[i - 1]) << i;
        EXPECT_EQ(set.Value[i], values[i - 1]) << i;
    }
    EXPECT_EQ(g.Row(1).Seconds, 8 * 3600);
    EXPECT_EQ(set.Date[1], SerialFromParts(2003, 4, 1, 8));
    EXPECT_EQ(set.Count, 5);
}

TEST(SeriesGrid, ARowWithoutAValidDateMovesNothingAndIsNamed) {
    SeriesGrid g = Days(6);
    g.Row(4).Day = 31; // 31 April
    SeriesSet set;
    set.Resize(30);
    set.Count = 2;
    set.Value[1] = 99;
    // A row with no valid date stops the move before anything is written. The set keeps its count
    // 2 and its 99, and the bad row's number comes back; sorting leaves the grid as it was.
    GridMoveResult r = g.MoveIntoSet(set, false);
    EXPECT_EQ(r.InvalidRow, 4);
    EXPECT_EQ(set.Count, 2);
    EXPECT_EQ(set.Value[1], 99.0f);
    r = g.SortByDate(set, false);
    EXPECT_EQ(r.InvalidRow, 4);
    EXPECT_EQ(g.Row(1).Value, 1.0f);

    g.Row(4).Day = 4;
    g.Row(4).Seconds = 9 * 3600 + 30 * 60;
    // With true, the precipitation case, dates go into the set at 0:00. With false the row's 9:30
    // is kept.
    r = g.MoveIntoSet(set, true);
    EXPECT_EQ(r.Count, 6);
    EXPECT_EQ(set.Date[4], SerialFromParts(2003, 4, 4)); // precipitation: 0:00
    r = g.MoveIntoSet(set, false);
    EXPECT_EQ(set.Date[4], SerialFromParts(2003, 4, 4, 9, 30));

    SeriesGrid back;
    back.Allocate(100, 0);
    // Loading back gives six rows. Rows 1 to 3 are at noon but row 4 is at 9:30, so
    // AllTimesNoon(3) holds and AllTimesNoon(6) does not.
    back.LoadFromSet(set, 0);
    back.Refresh();
    EXPECT_EQ(back.Count, 6);
    EXPECT_EQ(DateOf(back, 4), "2003/4/4");
    EXPECT_EQ(back.Row(4).Seconds, 9 * 3600 + 30 * 60);
    EXPECT_EQ(back.Row(7).LineFlag, 0);
    EXPECT_TRUE(back.AllTimesNoon(3));
    EXPECT_FALSE(back.AllTimesNoon(6));
}

TEST(SeriesGrid, EntryInTheLastVisibleRowScrollsAndExtendsTheRange) {
    SeriesGrid g = Days(15);
    // Fifteen rows fill the window exactly, and the extent stays at 14 until an entry needs a new
    // row.
    EXPECT_EQ(g.ScrollExtent, 14);
    // ScrollForEntry moves the window one row down and extends the range by one, so row 16 appears
    // at the bottom for the next entry.
    g.ScrollForEntry();
    g.Refresh();
    EXPECT_EQ(g.TopRow, 1);
    EXPECT_EQ(g.ScrollExtent, 15);
    EXPECT_EQ(g.DataRow(SeriesGrid::LastVisible), 16);
}

struct DateBoxCase {
    const char* text;
    GridColumn column;
    std::optional<int> stored;
};

struct ValueBoxCase {
    const char* text;
    ValueBoxInput::Kind kind;
    float value;
};

struct TimeBoxCase {
    const char* text;
    int seconds;
};

TEST(SeriesGridText, TypedBoxesAreReadOrRefused) {
    const DateBoxCase dates[] = {
        {"", GridColumn::Day, 0},
        {" 2003 ", GridColumn::Year, 2003},
        {"12", GridColumn::Month, 12},
        {"13", GridColumn::Month, std::nullopt},
        {"32", GridColumn::Day, std::nullopt},
        {"70000", GridColumn::Year, std::nullopt},
        {"-1", GridColumn::Day, std::nullopt},
        {"abc", GridColumn::Year, std::nullopt},
    };
    for (const auto& c : dates)
        EXPECT_EQ(ParseDateBox(QString::fromUtf8(c.text), c.column), c.stored) << c.text;

    const ValueBoxCase values[] = {
        {"", ValueBoxInput::Empty, NoValue},          {"  ", ValueBoxInput::Empty, NoValue},
        {"2.345", ValueBoxInput::Number, 2.345f},     {"-.5", ValueBoxInput::Number, -0.5f},
        {"1E3", ValueBoxInput::Number, 1000.0f},      {"abc", ValueBoxInput::Invalid, NoValue},
        {"1.2.3", ValueBoxInput::Invalid, NoValue},   {"-", ValueBoxInput::Invalid, NoValue},
        {"-3.4E38", ValueBoxInput::Invalid, NoValue}, {"1E40", ValueBoxInput::Invalid, NoValue},
    };
    for (const auto& c : values) {
        const ValueBoxInput in = ParseValueBox(QString::fromUtf8(c.text));
        EXPECT_EQ(in.kind, c.kind) << c.text;
        // Blank boxes are Empty and store NoValue. Text that is no number is Invalid, and so are
        // 1E40 and -3.4E38.
        EXPECT_EQ(in.value, c.value) << c.text;
    }

    const TimeBoxCase times[] = {
        {"9", 9 * 3600},    {"9:30", 9 * 3600 + 1800}, {"23:59:59", 86399},
        {"", 12 * 3600},    {"24:00", 12 * 3600},      {"9:61", 12 * 3600},
        {"a:b", 12 * 3600}, {"1:2:3:4", 12 * 3600},
    };
    for (const auto& c : times)
        EXPECT_EQ(ParseTimeBox(QString::fromUtf8(c.text), 12), c.seconds) << c.text;
    EXPECT_EQ(ParseTimeBox(u"", 7), 7 * 3600);
    // The box shows hours unpadded and minutes in two digits. The 59 seconds are dropped, not
    // rounded up.
    EXPECT_EQ(TimeBoxText(9 * 3600 + 5 * 60 + 59), "9:05");
    EXPECT_EQ(FixedTimeText(12), "12:00");
}

} // namespace
