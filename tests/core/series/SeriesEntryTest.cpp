// The rules of the time-series grid without a window: a table of box texts
// stands for the boxes, and the keys, typed texts and focus changes of a user
// are played against it.
#include "series/SeriesEntry.h"
#include "common/Dates.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

namespace {

using C = GridColumn;

// The boxes of the grid as texts and marks, moved by the entry the way the
// window moves its widgets.
class BoxTable : public SeriesEntryView {
public:
    // Rows 1..n hold consecutive days from 2003/4/1 at noon with values 1, 2, ...
    explicit BoxTable(int n, int maxRows = 100) {
        grid.Allocate(maxRows, 1);
        const double first = SerialFromParts(2003, 4, 1);
        for (int i = 1; i <= n; ++i) {
            // Adding 0.5 day puts every row at noon, and each value equals its row number, so a
            // check can tell from a value which row it came from: row 3 holds 2003/4/3 at 12:00
            // with value 3.
            grid.SetRowDate(i, first + i - 1 + 0.5);
            grid.Row(i).Value = float(i);
        }
        entry.Refresh();
    }

    SeriesGrid grid;
    // Declared after grid, so the grid is already built when entry takes its reference to it. The
    // constructor body then fills the rows and refreshes.
    SeriesEntry entry{grid, *this};
    // Fields in order are Rain, TimeFixed, the fixed hour, the number format and the row limit:
    // plain entry, a 12:00 hour, two decimals and 100 rows. A test may change them before it
    // clicks, since the entry asks Settings() each time.
    SeriesEntrySettings settings{false, false, 12, QStringLiteral("0.00"), 100};
    // Empty until the first Click, so that click leaves no box.
    std::optional<SeriesBox> focus;
    std::map<int, QString> dateMarks, valueMarks;
    std::vector<QString> told; // "beep" and the titles of the warnings

    // --- what a user does ---
    // Clicks a box: the focused one is left, the new one entered.
    void Click(SeriesBox box) {
        // Leaving before entering follows the order of a window's focus change: the old box's text
        // is stored or refused before the new box is set up.
        if (focus) entry.Leave(*focus);
        focus = box;
        entry.FocusIn(box);
    }
    // Types over the focused box's text.
    void Type(const QString& text) {
        // The table takes the text first, so the entry and any rule that reads BoxText see what
        // was typed. Type and Press assume that a box has been clicked.
        texts_[Key(*focus)] = text;
        entry.Type(*focus, text);
    }
    void Press(SeriesKey key) { entry.Key(*focus, key); }

    // visible counts boxes from the top of the window, 0..LastVisible. The data row shown there is
    // TopRow + visible + 1, so with TopRow 0, visible 2 is row 3.
    QString Text(C column, int visible) const { return BoxText({column, visible}); }
    QString DateOfRow(int row) const {
        const SeriesGridRow& d = grid.Row(row);
        // The parts are printed unpadded, so a row whose date was emptied reads 0/0/0.
        return QStringLiteral("%1/%2/%3").arg(d.Year).arg(d.Month).arg(d.Day);
    }

    // --- the view ---
    SeriesEntrySettings Settings() const override { return settings; }
    // A box that was never written reads as empty text.
    QString BoxText(SeriesBox box) const override {
        const auto found = texts_.find(Key(box));
        return found == texts_.end() ? QString() : found->second;
    }
    void SetBoxText(SeriesBox box, const QString& text) override { texts_[Key(box)] = text; }
    void ClearBox(SeriesBox box) override { texts_[Key(box)].clear(); }
    void SelectBoxText(SeriesBox) override {}
    void MarkDate(int visible, const QString& problem) override { dateMarks[visible] = problem; }
    void MarkValue(int visible, const QString& problem) override { valueMarks[visible] = problem; }
    // Rebuilds the text of every visible box from RowView and renews each date mark, overwriting
    // typed text. Value marks are kept, so a refused value stays marked until the entry clears it.
    void ShowGrid() override {
        for (int r = 0; r < SeriesGrid::VisibleRows; ++r) {
            const SeriesRowView row = entry.RowView(r);
            const std::array<std::pair<C, QString>, 5> shown = {{{C::Year, row.Year},
                                                                 {C::Month, row.Month},
                                                                 {C::Day, row.Day},
                                                                 {C::Time, row.Time},
                                                                 {C::Value, row.Value}}};
            for (const auto& [column, text] : shown)
                texts_[Key({column, r})] = text;
            dateMarks[r] = entry.DateProblem(r);
        }
    }
    void FocusBox(SeriesBox box) override {
        // The box left has had its leave rules: only the new one is entered.
        focus = box;
        entry.FocusIn(box);
    }
    // Beeps and warning titles share one list in the order given, so a test can check that exactly
    // one beep, or one titled warning, came and nothing else. The warning text is kept apart in
    // lastWarning.
    void Beep() override { told.push_back(QStringLiteral("beep")); }
    void Warn(const QString& text, const QString& title) override {
        told.push_back(title);
        lastWarning = text;
    }
    QString lastWarning;

private:
    // The column is turned into an int so that the pair orders in the map.
    static std::pair<int, int> Key(SeriesBox box) {
        return {static_cast<int>(box.column), box.visible};
    }
    std::map<std::pair<int, int>, QString> texts_;
};

TEST(SeriesEntry, KeysLeadAlongTheRowsAndAroundTheGrid) {
    enum Option { Plain, TimeFixed, Rain };
    // Row ends wrap: ShiftRight from the value goes to the next row's year, and ShiftLeft from the
    // year goes to the row above's value. From the last or first visible box the move goes round
    // to the other end of the window without scrolling.
    const struct {
        SeriesBox from;
        SeriesKey key;
        Option option;
        SeriesBox to;
    } cases[] = {
        {{C::Year, 0}, SeriesKey::Enter, Plain, {C::Month, 0}},
        {{C::Month, 0}, SeriesKey::Enter, Plain, {C::Day, 0}},
        {{C::Day, 0}, SeriesKey::Enter, Plain, {C::Time, 0}},
        {{C::Time, 0}, SeriesKey::Enter, Plain, {C::Value, 0}},
        {{C::Day, 2}, SeriesKey::Enter, TimeFixed, {C::Value, 2}},
        {{C::Day, 2}, SeriesKey::Enter, Rain, {C::Value, 2}},
        {{C::Value, 3}, SeriesKey::ShiftRight, Plain, {C::Year, 4}},
        {{C::Day, 3}, SeriesKey::ShiftRight, Plain, {C::Time, 3}},
        {{C::Day, 3}, SeriesKey::ShiftRight, TimeFixed, {C::Value, 3}},
        {{C::Value, SeriesGrid::LastVisible}, SeriesKey::ShiftRight, Plain, {C::Year, 0}},
        {{C::Value, 2}, SeriesKey::ShiftLeft, Plain, {C::Time, 2}},
        {{C::Value, 2}, SeriesKey::ShiftLeft, Rain, {C::Day, 2}},
        {{C::Year, 5}, SeriesKey::ShiftLeft, Plain, {C::Value, 4}},
        {{C::Year, 0}, SeriesKey::ShiftLeft, Plain, {C::Value, SeriesGrid::LastVisible}},
        {{C::Month, 3}, SeriesKey::Down, Plain, {C::Month, 4}},
        {{C::Month, 3}, SeriesKey::Up, Plain, {C::Month, 2}},
        {{C::Month, 0}, SeriesKey::Up, Plain, {C::Month, 0}}, // the top: nothing moves
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "from column " << int(c.from.column) << " row " << c.from.visible << " key "
                     << int(c.key) << " option " << c.option);
        // Each case gets a fresh 20-row table, so no move depends on the one before and the grid
        // stays at the top.
        BoxTable t(20);
        // TimeFixed and Rain both pass over the Time box, with Enter from the day and with the
        // shift keys.
        t.settings.TimeFixed = c.option == TimeFixed;
        t.settings.Rain = c.option == Rain;
        t.Click(c.from);
        t.Press(c.key);
        ASSERT_TRUE(t.focus);
        EXPECT_EQ(*t.focus, c.to);
        // None of these moves beeps or warns.
        EXPECT_TRUE(t.told.empty());
        EXPECT_EQ(t.grid.TopRow, 0);
    }
}

TEST(SeriesEntry, EnterInTheDayPutsTheFixedTimeInUnlessItRains) {
    for (const bool rain : {false, true}) {
        SCOPED_TRACE(rain);
        BoxTable t(5);
        t.settings = {rain, true, 9, QStringLiteral("0.00"), 100};
        // Row 3 is the one shown at visible 2. Its time is set to 15:00 beforehand so the check
        // can tell whether Enter replaced it with the fixed 9:00; with rain the time stays and the
        // time box stays empty.
        t.grid.Row(3).Seconds = 15 * 3600;
        t.Click({C::Day, 2});
        t.Press(SeriesKey::Enter);
        EXPECT_EQ(t.Text(C::Time, 2), rain ? QString() : QStringLiteral("9:00"));
        EXPECT_EQ(t.grid.Row(3).Seconds, rain ? 15 * 3600 : 9 * 3600);
    }
}

TEST(SeriesEntry, EnterInAValueStoresItAndDatesTheNextRowFromTheRowAbove) {
    // jumpTo: the month (0) or the day (1) of the next row takes the focus;
    // after the last day of a month the month, after the year's end the year.
    const struct {
        int jumpTo;
        int rows; // rows filled; the value of the last is typed again
        C next;
        const char* nextDate;
    } cases[] = {
        {1, 3, C::Day, "2003/4/4"},
        {0, 3, C::Month, "2003/4/4"},
        {1, 30, C::Month, "2003/5/1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nextDate);
        BoxTable t(c.rows);
        // JumpTo 1 sends the focus to the next row's day and 0 to its month. A month change
        // overrides it, as the third case shows.
        t.entry.Cursor().JumpTo = c.jumpTo;
        // TopRow rows-3 puts the last filled row at visible 2, leaving room below for the next
        // row. With 30 rows TopRow is 27, and row 30 shows at 30-27-1 = 2.
        t.grid.TopRow = c.rows - 3;
        t.entry.Refresh();
        const int visible = t.grid.VisibleOf(c.rows);
        t.Click({C::Value, visible});
        t.Type(QStringLiteral("7.5"));
        t.Press(SeriesKey::Enter);
        EXPECT_EQ(t.grid.Row(c.rows).Value, 7.5f);
        // The stored value is shown again in the "0.00" format from the settings.
        EXPECT_EQ(t.Text(C::Value, visible), QStringLiteral("7.50"));
        ASSERT_TRUE(t.focus);
        // The next row is dated from the row above: 2003/4/3 plus a day gives 2003/4/4. 2003/4/30
        // gives 2003/5/1, and there the focus goes to the month even with JumpTo 1.
        EXPECT_EQ(*t.focus, (SeriesBox{c.next, visible + 1}));
        EXPECT_EQ(t.DateOfRow(c.rows + 1), QString::fromUtf8(c.nextDate));
        EXPECT_EQ(t.Text(C::Day, visible + 1), QString::number(t.grid.Row(c.rows + 1).Day));
    }
}

TEST(SeriesEntry, ARefusedValueIsMarkedKeptFromEnterAndGivesWayWhenLeft) {
    BoxTable t(5);
    t.Click({C::Value, 1});
    t.Type(QStringLiteral("12a"));
    // The mark comes as soon as the text is typed, before Enter or leaving.
    EXPECT_EQ(t.valueMarks[1], QStringLiteral("数値ではありません"));
    EXPECT_EQ(t.grid.Row(2).Value, 2.0f); // never stored, not even as zero
    // Enter on a refused value only beeps: it neither moves the focus nor stores anything.
    t.Press(SeriesKey::Enter);
    EXPECT_EQ(t.told, std::vector<QString>{QStringLiteral("beep")});
    EXPECT_EQ(*t.focus, (SeriesBox{C::Value, 1}));
    EXPECT_EQ(t.Text(C::Value, 1), QStringLiteral("12a")); // typed-ahead keys add to it
    // Leaving the box gives up the refused text: the box shows the stored 2 again and its mark is
    // cleared.
    t.Click({C::Year, 3});
    EXPECT_EQ(t.grid.Row(2).Value, 2.0f);
    EXPECT_EQ(t.Text(C::Value, 1), QStringLiteral("2.00"));
    EXPECT_TRUE(t.valueMarks[1].isEmpty());
}

TEST(SeriesEntry, LeavingAnEmptiedValueEmptiesTheDateOfItsRow) {
    BoxTable t(5);
    // Row 3 at visible 2 is emptied and then left by clicking another box. Leaving is what turns
    // the empty value into a missing one and clears the row's date parts.
    t.Click({C::Value, 2});
    t.Type(QString());
    t.Click({C::Value, 4});
    EXPECT_TRUE(IsMissingValue(t.grid.Row(3).Value));
    EXPECT_EQ(t.DateOfRow(3), QStringLiteral("0/0/0"));
    for (const C column : {C::Year, C::Month, C::Day, C::Value})
        EXPECT_TRUE(t.Text(column, 2).isEmpty()) << int(column);
}

TEST(SeriesEntry, TypedDatesAreStoredAndAnImpossibleOneIsMarked) {
    // Each case types into row 1, dated 2003/4/1. February 28 is valid and February 30 is marked.
    // 13 is refused as a month, so row 1 stays in April and day 30 gives April 30 with no mark. A
    // month with an empty day has day 0 and is not judged yet.
    const struct {
        const char* month;
        const char* day;
        const char* problem;
    } cases[] = {
        {"2", "28", ""},
        {"2", "30", "正しい日付ではありません"},
        {"13", "30", ""}, // no month 13 is taken: the row keeps April
        {"4", "", ""},    // incomplete: not marked yet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        BoxTable t(5);
        t.Click({C::Month, 0});
        t.Type(QString::fromUtf8(c.month));
        t.Click({C::Day, 0});
        t.Type(QString::fromUtf8(c.day));
        EXPECT_EQ(t.dateMarks[0], QString::fromUtf8(c.problem));
    }
}

TEST(SeriesEntry, ATimeIsReadWhenLeftExceptForPrecipitation) {
    for (const bool rain : {false, true}) {
        SCOPED_TRACE(rain);
        BoxTable t(3);
        // With rain the typed time is neither read nor reformatted, so the box keeps 9 and the row
        // keeps the noon it was made with.
        t.settings.Rain = rain;
        t.Click({C::Time, 0});
        t.Type(QStringLiteral("9"));
        t.Click({C::Value, 0});
        EXPECT_EQ(t.Text(C::Time, 0), rain ? QStringLiteral("9") : QStringLiteral("9:00"));
        EXPECT_EQ(t.grid.Row(1).Seconds, rain ? 12 * 3600 : 9 * 3600);
    }
}

TEST(SeriesEntry, TheLastVisibleRowScrollsOnEnterAndDown) {
    BoxTable t(14);
    // BoxTable(14) shows rows 1..14 at visible 0..13 and an empty row 15 at LastVisible. Enter on
    // row 14's value stores 3 and dates row 15 from it.
    t.Click({C::Value, SeriesGrid::LastVisible - 1});
    t.Type(QStringLiteral("3"));
    t.Press(SeriesKey::Enter); // row 15 is dated from row 14
    t.Click({C::Value, SeriesGrid::LastVisible});
    t.Type(QStringLiteral("4"));
    // Enter on row 15 at the bottom scrolls one row. TopRow becomes 1, row 16 is dated 2003/4/16
    // and shown at LastVisible with the focus on its day, and row 15 moves up to LastVisible - 1.
    t.Press(SeriesKey::Enter);
    EXPECT_EQ(t.grid.TopRow, 1);
    EXPECT_EQ(t.grid.Row(15).Value, 4.0f);
    EXPECT_EQ(*t.focus, (SeriesBox{C::Day, SeriesGrid::LastVisible}));
    EXPECT_EQ(t.DateOfRow(16), QStringLiteral("2003/4/16"));
    EXPECT_EQ(t.Text(C::Value, SeriesGrid::LastVisible - 1), QStringLiteral("4.00"));
    EXPECT_EQ(t.Text(C::Day, SeriesGrid::LastVisible), QStringLiteral("16"));
    // Enter in two empty value boxes at the bottom goes nowhere.
    BoxTable empty(3);
    empty.Click({C::Value, SeriesGrid::LastVisible});
    // Row 15 is empty and so is row 14 above it, so there is no date to carry down and nothing
    // scrolls.
    empty.Press(SeriesKey::Enter);
    EXPECT_EQ(empty.grid.TopRow, 0);
    EXPECT_EQ(*empty.focus, (SeriesBox{C::Value, SeriesGrid::LastVisible}));
    // Down below the last visible row scrolls while rows follow.
    BoxTable many(30);
    many.Click({C::Year, SeriesGrid::LastVisible});
    // Row 16 exists among 30 rows, so Down scrolls the window instead of moving the focus, and the
    // box at LastVisible now shows row 16.
    many.Press(SeriesKey::Down);
    EXPECT_EQ(many.grid.TopRow, 1);
    EXPECT_EQ(*many.focus, (SeriesBox{C::Year, SeriesGrid::LastVisible}));
    EXPECT_EQ(many.Text(C::Year, SeriesGrid::LastVisible), QStringLiteral("2003"));
}

TEST(SeriesEntry, RowsPastTheLimitAreRefusedWithTheLimitNamed) {
    const struct {
        SeriesBox from;
        SeriesKey key;
    } cases[] = {
        {{C::Year, 4}, SeriesKey::Down},
        {{C::Value, 4}, SeriesKey::ShiftRight},
        {{C::Value, 4}, SeriesKey::Enter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.key));
        // The grid is made only 5 rows big and the limit is 5, so row 6 at visible 5 is neither
        // shown nor open for typing.
        BoxTable t(5, 5);
        t.settings.Limit = 5;
        EXPECT_FALSE(t.entry.RowView(5).Editable);
        EXPECT_TRUE(t.entry.RowView(5).Year.isEmpty());
        t.Click(c.from);
        // Each key would take the focus from row 5 into row 6. Instead a warning with the limit
        // title names the 5, and the focus stays where it was.
        t.Press(c.key);
        EXPECT_EQ(t.told, std::vector<QString>{QStringLiteral("データ数の上限")});
        EXPECT_TRUE(t.lastWarning.contains(QStringLiteral("上限の 5 件")));
        EXPECT_EQ(*t.focus, c.from);
    }
}

TEST(SeriesEntry, IncompleteVisibleRowsLoseTheirDatesAndTimes) {
    BoxTable t(3);
    // Row 4 at visible 3 gets a month, a day and a time but no year and no value, so it is
    // incomplete.
    t.Click({C::Month, 3});
    t.Type(QStringLiteral("6"));
    t.Click({C::Day, 3});
    t.Type(QStringLiteral("2"));
    t.Click({C::Time, 3});
    t.Type(QStringLiteral("8:00"));
    // Clears the date and time of the incomplete rows in the window, while complete rows keep
    // theirs.
    t.entry.ClearIncompleteVisibleRows();
    EXPECT_EQ(t.DateOfRow(4), QStringLiteral("0/0/0"));
    EXPECT_TRUE(t.Text(C::Day, 3).isEmpty());
    EXPECT_TRUE(t.Text(C::Time, 3).isEmpty());
    EXPECT_EQ(t.DateOfRow(3), QStringLiteral("2003/4/3")); // complete rows stay
}

TEST(SeriesEntry, TheRowsShowTheirValuesInTheSeriesFormatAndNoTimesForPrecipitation) {
    BoxTable t(2);
    t.settings.NumberFormat = QStringLiteral("0.0");
    // RowView(1) is row 2 with TopRow 0. Number is that data row, the value 2 is shown in the
    // "0.0" format set just above, and the time is the noon the row was made with.
    const SeriesRowView row = t.entry.RowView(1);
    EXPECT_EQ(row.Number, QStringLiteral("2"));
    EXPECT_EQ(row.Value, QStringLiteral("2.0"));
    EXPECT_EQ(row.Time, QStringLiteral("12:00"));
    EXPECT_EQ(row.Day, QStringLiteral("2"));
    // RowView(2) is row 3, past the two filled rows, so its value is empty.
    EXPECT_TRUE(t.entry.RowView(2).Value.isEmpty()); // past the data
    // Settings are read at each call, so setting Rain now hides the time of a row already made.
    t.settings.Rain = true;
    EXPECT_TRUE(t.entry.RowView(1).Time.isEmpty());
}

} // namespace
