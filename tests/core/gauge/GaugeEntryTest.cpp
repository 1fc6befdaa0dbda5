// The field book behind the gauge entry window: refresh, key chains, typed
// values, row and column edits and interpolation on a small data set.
#include "gauge/GaugeEntry.h"
#include "GaugeFixtures.h"
#include "state/GaugeParts.h"
#include "common/Dates.h"
#include "common/TypedNumber.h"

#include <gtest/gtest.h>

namespace {

using F = EntryField;

// n depths 1.0, 2.0, ... and m dates 2003/5/1, 5/2, ... with readings
// R(j,i,s) = 100 j + 10 i + 3 s.
std::unique_ptr<CommonState> Book(int n, int m, int maxFiles = 40, int maxDepth = 60) {
    // maxFiles and maxDepth size the date and depth lists; the insert tests use them to fill a
    // list completely.
    auto state = NewGaugeState(0, maxFiles, maxDepth);
    GaugeSet& g = state->GaugeData;
    // A drilled length equal to n lets the automatic depth fill stop after the last depth.
    g.DrilledLength = float(n);
    for (int i = 1; i <= n; ++i)
        g.Depth(i) = float(i);
    for (int j = 1; j <= m; ++j) {
        // Noon each day, which Refresh shows as 12:00.
        g.Date(j) = SerialFromParts(2003, 5, j, 12);
        for (int i = 1; i <= n; ++i)
            for (int s = 0; s < 4; ++s)
                g.Reading(j, i, s) = float(100 * j + 10 * i + 3 * s);
    }
    g.DepthCount = n;
    g.DateCount = m;
    return state;
}

// Empty or blank text parses as 0; full-width digits and minus are accepted; 1e39, above the float
// maximum of about 3.4e38, and a comma decimal are refused.
TEST(TypedNumber, EmptyIsZeroAndNonNumbersAreRefused) {
    const struct {
        const char16_t* text;
        std::optional<double> value;
    } cases[] = {
        {u"", 0.0},
        {u"  ", 0.0},
        {u"12", 12.0},
        {u"-3.5", -3.5},
        {u"１２３", 123.0},
        {u"－５", -5.0},
        {u"1e3", 1000.0},
        {u"abc", std::nullopt},
        {u"12a", std::nullopt},
        {u"-", std::nullopt},
        {u"1e39", std::nullopt},
        {u"1,5", std::nullopt},
    };
    for (const auto& c : cases) {
        // The trace shows the text so a failing case can be told apart.
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(ParseTypedNumber(QString::fromUtf16(c.text)), c.value);
    }
}

TEST(GaugeEntry, RefreshShowsTheCurrentDateDirectionAndOverview) {
    auto state = Book(3, 2);
    // Correction for date 2, direction B, which Refresh shows once B is chosen.
    state->GaugeData.Correction(2, 1) = 1.25f;
    GaugeEntry entry(GaugeEntryPartsOf(*state));
    // Opening makes the last date, 2, current.
    entry.PositionAfterOpen();
    entry.SetDirection(1);
    const GaugeGridView view = entry.Refresh();
    EXPECT_EQ(entry.CurrentDate(), 2);
    // With only 2 dates, date 2 sits in column index 1.
    EXPECT_EQ(view.SelectedColumn, 1);
    EXPECT_EQ(view.DateText, QStringLiteral("2003/5/2"));
    EXPECT_EQ(view.TimeText, QStringLiteral("12:00"));
    EXPECT_EQ(view.CorrectionText, QStringLiteral("1.25"));
    // Row 2 (depth 2), direction B of date 2: slots 2 and 3 = 226, 229.
    EXPECT_EQ(view.RowCells[1].Depth, QStringLiteral("2.0"));
    EXPECT_EQ(view.RowCells[1].First, QStringLiteral("226"));
    EXPECT_EQ(view.RowCells[1].Second, QStringLiteral("229"));
    // The check cell shows the mean of the two readings as a whole number.
    EXPECT_EQ(view.RowCells[1].Check, QStringLiteral("228")); // 227.5
    EXPECT_TRUE(view.RowCells[3].First.isEmpty());            // beyond N
    EXPECT_EQ(view.ColumnCells[0].Header, QStringLiteral("03/5/1"));
    // Column cells give the half difference in the current direction B: slots 2 and 3 of date 1,
    // depth 1 hold 116 and 119, and −1.5 is shown as −2.
    EXPECT_EQ(view.ColumnCells[0].Cells[0], QStringLiteral("-2")); // (116 - 119) / 2
    // Column 2 has no date, so its header and cells stay blank.
    EXPECT_TRUE(view.ColumnCells[2].Header.isEmpty());
    EXPECT_TRUE(view.ColumnCells[2].Cells[0].isEmpty());
    // Three rows fit without scrolling.
    EXPECT_FALSE(view.VScrollEnabled);
    EXPECT_EQ(view.HScrollMaximum, 7);
}

TEST(GaugeEntry, OpenPutsTheLastDateInTheRightmostColumn) {
    const struct {
        int dates, first, selected, columns;
    } cases[] = {{0, 1, 0, 6}, {3, 1, 2, 6}, {6, 1, 5, 6}, {7, 2, 5, 7}, {20, 15, 5, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dates);
        auto state = Book(3, c.dates);
        GaugeEntry entry(GaugeEntryPartsOf(*state));
        entry.PositionAfterOpen();
        EXPECT_EQ(entry.FirstDateColumn(), c.first);
        EXPECT_EQ(entry.SelectedColumn(), c.selected);
        // Even an empty book has date 1 current.
        EXPECT_EQ(entry.CurrentDate(), std::max(c.dates, 1));
        // The columns shown never drop below 6, and with more dates equal the date count.
        EXPECT_EQ(state->DateColumnsShown, c.columns);
    }
}

TEST(GaugeEntry, RowsInUseFollowTheDepthList) {
    auto state = Book(20, 1);
    GaugeEntry entry(GaugeEntryPartsOf(*state));
    // Refresh sets RowsInUse from the 20 depths.
    GaugeGridView view = entry.Refresh();
    EXPECT_EQ(state->RowsInUse, 20);
    EXPECT_TRUE(view.VScrollEnabled);
    EXPECT_EQ(view.VScrollMaximum, 20);
    // Scroll value 18 gives top offset 4, the value minus 14, so row 0 shows depth 5.
    entry.VScrollChanged(18);
    view = entry.Refresh();
    EXPECT_EQ(entry.TopRowOffset(), 4);
    EXPECT_EQ(view.RowCells[0].Number, QStringLiteral("5"));
    EXPECT_EQ(view.VScrollValue, 18);
}

// Key chains from one field, on a book of 20 depths (the view scrolls) with
// the date 1 of 3 current.
TEST(GaugeEntry, KeyChains) {
    // enterDown chooses whether Enter moves down or right; offsetBefore and offsetAfter are
    // top-row offsets; an empty to means Key returns nothing.
    struct Case {
        const char* name;
        EntryFocus from;
        EntryKey key;
        bool enterDown;
        int offsetBefore;
        std::optional<EntryFocus> to;
        int offsetAfter;
    };
    // Rows 0..14 are visible; with 20 depths, offset 5 puts the last depth in row 14, and offset 6
    // puts row 14 past the rows in use.
    const Case cases[] = {
        {"depth enter", {F::Depth, 3}, EntryKey::Enter, true, 0, EntryFocus{F::Depth, 4}, 0},
        {"depth enter bottom scrolls",
         {F::Depth, 14},
         EntryKey::Enter,
         true,
         0,
         EntryFocus{F::Depth, 14},
         1},
        {"depth shift+left top",
         {F::Depth, 0},
         EntryKey::ShiftLeft,
         true,
         0,
         EntryFocus{F::Second, 14},
         0},
        {"depth shift+right",
         {F::Depth, 5},
         EntryKey::ShiftRight,
         true,
         0,
         EntryFocus{F::First, 5},
         0},
        {"depth up top scrolls", {F::Depth, 0}, EntryKey::Up, true, 2, EntryFocus{F::Depth, 0}, 1},
        {"depth up at top", {F::Depth, 0}, EntryKey::Up, true, 0, std::nullopt, 0},
        {"down: next row", {F::First, 2}, EntryKey::Enter, true, 0, EntryFocus{F::First, 3}, 0},
        {"down: bottom scrolls",
         {F::First, 14},
         EntryKey::Enter,
         true,
         0,
         EntryFocus{F::First, 14},
         1},
        {"down: last depth to top of second",
         {F::First, 14},
         EntryKey::Enter,
         true,
         5,
         EntryFocus{F::Second, 0},
         0},
        {"down: second at last depth", {F::Second, 14}, EntryKey::Enter, true, 5, std::nullopt, 5},
        {"right: first to second",
         {F::First, 4},
         EntryKey::Enter,
         false,
         0,
         EntryFocus{F::Second, 4},
         0},
        {"right: second to next first",
         {F::Second, 4},
         EntryKey::Enter,
         false,
         0,
         EntryFocus{F::First, 5},
         0},
        {"right: second bottom scrolls",
         {F::Second, 14},
         EntryKey::Enter,
         false,
         0,
         EntryFocus{F::First, 14},
         1},
        {"right: second at last depth",
         {F::Second, 14},
         EntryKey::Enter,
         false,
         5,
         std::nullopt,
         5},
        {"check acts as second",
         {F::Check, 4},
         EntryKey::ShiftLeft,
         true,
         0,
         EntryFocus{F::First, 4},
         0},
        {"first shift+left",
         {F::First, 4},
         EntryKey::ShiftLeft,
         true,
         0,
         EntryFocus{F::Depth, 4},
         0},
        {"second shift+right",
         {F::Second, 4},
         EntryKey::ShiftRight,
         true,
         0,
         EntryFocus{F::Depth, 5},
         0},
        {"reading down past the rows in use",
         {F::First, 14},
         EntryKey::Down,
         true,
         6,
         std::nullopt,
         6},
        {"date enter", {F::Date, 0}, EntryKey::Enter, true, 0, EntryFocus{F::Time, 0}, 0},
        {"date up", {F::Date, 0}, EntryKey::Up, true, 0, EntryFocus{F::OptionB, 0}, 0},
        {"time enter with depth",
         {F::Time, 0},
         EntryKey::Enter,
         true,
         0,
         EntryFocus{F::First, 0},
         0},
        {"time down", {F::Time, 0}, EntryKey::Down, true, 0, EntryFocus{F::Depth, 0}, 0},
        {"survey name up", {F::SurveyName, 0}, EntryKey::Up, true, 0, EntryFocus{F::Second, 14}, 0},
        {"ground height enter",
         {F::GroundHeight, 0},
         EntryKey::Enter,
         true,
         0,
         EntryFocus{F::WaterLevelFile, 0},
         0},
        {"water level down",
         {F::WaterLevelFile, 0},
         EntryKey::Down,
         true,
         0,
         EntryFocus{F::Date, 0},
         0},
        {"water level enter",
         {F::WaterLevelFile, 0},
         EntryKey::Enter,
         true,
         0,
         EntryFocus{F::Calibration, 0},
         0},
        {"calibration shift+left",
         {F::Calibration, 0},
         EntryKey::ShiftLeft,
         true,
         0,
         EntryFocus{F::WaterLevelFile, 0},
         0},
        {"correction enter",
         {F::Correction, 0},
         EntryKey::Enter,
         true,
         0,
         EntryFocus{F::Calibration, 0},
         0},
        {"correction up", {F::Correction, 0}, EntryKey::Up, true, 0, EntryFocus{F::Second, 14}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh book per case keeps earlier moves and scrolls from carrying over.
        auto state = Book(20, 3);
        GaugeEntry entry(GaugeEntryPartsOf(*state));
        entry.Refresh();
        // Adds 14 because the scroll value is the top offset plus 14, as in
        // RowsInUseFollowTheDepthList.
        entry.VScrollChanged(c.offsetBefore + 14);
        // Key returns the next focus, or nothing when no move is made, and may scroll the rows.
        const std::optional<EntryFocus> to = entry.Key(c.from, c.key, c.enterDown);
        EXPECT_EQ(to.has_value(), c.to.has_value());
        if (to && c.to) {
            // Fields compare as int so a mismatch prints as a number.
            EXPECT_EQ(int(to->Field), int(c.to->Field));
            EXPECT_EQ(to->Row, c.to->Row);
        }
        EXPECT_EQ(entry.TopRowOffset(), c.offsetAfter);
    }
}

TEST(GaugeEntry, DateColumnMoves) {
    // With 3 dates, Ctrl+Right from date 3 reaches the empty date 4 and the
    // focus goes to the date field; one more empty column is allowed, not two.
    auto state = Book(3, 3);
    GaugeEntry entry(GaugeEntryPartsOf(*state));
    entry.PositionAfterOpen();
    // Puts the focus on row 1's first reading, the cell Ctrl+Left keeps further down.
    entry.EnterReading(1, 0);
    auto to = entry.Key({F::First, 1}, EntryKey::CtrlRight, true);
    ASSERT_TRUE(to);
    EXPECT_EQ(to->Field, F::Date);
    EXPECT_EQ(entry.CurrentDate(), 4);
    EXPECT_TRUE(entry.Key({F::Date, 0}, EntryKey::CtrlRight, true));
    EXPECT_EQ(entry.CurrentDate(), 5);
    EXPECT_FALSE(entry.Key({F::Date, 0}, EntryKey::CtrlRight, true));
    // Back to a set date: the focus returns to the last reading cell.
    entry.Key({F::Date, 0}, EntryKey::CtrlLeft, true);
    // Two Ctrl+Left steps go from date 5 to 3, the last set date.
    to = entry.Key({F::Date, 0}, EntryKey::CtrlLeft, true);
    EXPECT_EQ(entry.CurrentDate(), 3);
    // Between set dates the focus stays on the same reading cell.
    to = entry.Key({F::First, 1}, EntryKey::CtrlLeft, true);
    ASSERT_TRUE(to);
    EXPECT_EQ(*to, (EntryFocus{F::First, 1}));
    EXPECT_EQ(entry.CurrentDate(), 2);

    // Past the right edge the view scrolls by one column.
    auto many = Book(3, 10);
    GaugeEntry wide(GaugeEntryPartsOf(*many));
    wide.PositionAfterOpen();
    // Ten dates show dates 5..10, the last in column 5.
    EXPECT_EQ(wide.FirstDateColumn(), 5);
    // Date 11 is new, so the first column goes from 5 to 6 and the selection stays in column 5.
    wide.Key({F::Date, 0}, EntryKey::CtrlRight, true);
    wide.Refresh();
    EXPECT_EQ(wide.CurrentDate(), 11);
    EXPECT_EQ(wide.FirstDateColumn(), 6);
    EXPECT_EQ(wide.SelectedColumn(), 5);
    // Left from column 0 scrolls back.
    for (int i = 0; i < 6; ++i)
        wide.Key({F::Date, 0}, EntryKey::CtrlLeft, true);
    wide.Refresh();
    // Six steps take date 11 to 5; date 6 sits in column 0, so the last step scrolls back one
    // column.
    EXPECT_EQ(wide.CurrentDate(), 5);
    EXPECT_EQ(wide.FirstDateColumn(), 5);
    EXPECT_EQ(wide.SelectedColumn(), 0);
}

TEST(GaugeEntry, TimeFieldWrapsWithinSixColumns) {
    auto state = Book(3, 2);
    GaugeEntry entry(GaugeEntryPartsOf(*state));
    entry.Refresh();
    // Column 5 is the last of the minimum six columns, here the unset date 6.
    entry.SelectColumn(5);
    // From the time field Ctrl+Right wraps to column 0, date 1, instead of scrolling on.
    EXPECT_TRUE(entry.Key({F::Time, 0}, EntryKey::CtrlRight, true));
    EXPECT_EQ(entry.SelectedColumn(), 0);
    EXPECT_EQ(entry.CurrentDate(), 1);
}

TEST(GaugeEntry, TypedValues) {
    auto state = Book(3, 2);
    GaugeEntry entry(GaugeEntryPartsOf(*state));
    // Date 2 and direction A are current, so First and Second are slots 0 and 1.
    entry.PositionAfterOpen();
    GaugeSet& g = state->GaugeData;
    EXPECT_EQ(entry.Type({F::First, 0}, QStringLiteral("57")), TypedResult::Stored);
    EXPECT_EQ(g.Reading(2, 1, 0), 57.0f);
    // A text that is not a number keeps the reading; leaving shows it again.
    EXPECT_EQ(entry.Type({F::First, 0}, QStringLiteral("5x")), TypedResult::Refused);
    EXPECT_EQ(g.Reading(2, 1, 0), 57.0f);
    // Text shows the stored reading, not the refused text.
    EXPECT_EQ(entry.Text({F::First, 0}), QStringLiteral("57"));
    // An emptied cell is a reading of 0.
    EXPECT_EQ(entry.Type({F::Second, 0}, QString()), TypedResult::Stored);
    EXPECT_EQ(g.Reading(2, 1, 1), 0.0f);
    // A reading in a row without depth is not taken.
    EXPECT_EQ(entry.Type({F::First, 5}, QStringLiteral("9")), TypedResult::RowEmptied);
    EXPECT_EQ(g.Reading(2, 6, 0), 0.0f);
    // Direction B, correction, calibration of the job.
    entry.SetDirection(1);
    // In direction B, First of row 1 is slot 2 of depth 2.
    entry.Type({F::First, 1}, QStringLiteral("-12"));
    EXPECT_EQ(g.Reading(2, 2, 2), -12.0f);
    entry.Type({F::Correction, 0}, QStringLiteral("1.5"));
    EXPECT_EQ(g.Correction(2, 1), 1.5f);
    // Calibration of this strain-gauge job writes the strain coefficient.
    entry.Type({F::Calibration, 0}, QStringLiteral("2"));
    EXPECT_EQ(state->StrCoefficent, 2.0f);
    // A depth typed past the list counts when the cell is left.
    entry.Type({F::Depth, 3}, QStringLiteral("4.25"));
    EXPECT_EQ(g.DepthCount, 3);
    // Leaving shows the depth to one decimal and extends the list to 4.
    EXPECT_EQ(entry.LeaveDepth(3), QStringLiteral("4.3"));
    EXPECT_EQ(g.DepthCount, 4);
}

TEST(GaugeEntry, DateAndTimeFields) {
    auto state = Book(3, 2);
    GaugeEntry entry(GaugeEntryPartsOf(*state));
    entry.Refresh();
    // Column 2 is the unset date 3.
    entry.SelectColumn(2);
    using C = GaugeEntry::DateCommit;
    // Empty date text is reported apart from a bad date or time.
    EXPECT_EQ(entry.CommitDate(QString(), QStringLiteral("12:00")), C::Empty);
    EXPECT_EQ(entry.CommitDate(QStringLiteral("2003/13/1"), QStringLiteral("12:00")), C::Invalid);
    EXPECT_EQ(entry.CommitDate(QStringLiteral("2003/5/9"), QStringLiteral("25:00")), C::Invalid);
    // The refused commits leave the date count at 2.
    EXPECT_EQ(state->GaugeData.DateCount, 2);
    // Date and time together land in date 3 and raise the count to 3.
    EXPECT_EQ(entry.CommitDate(QStringLiteral("2003/5/9"), QStringLiteral("9:30")), C::Stored);
    EXPECT_EQ(FormatDate(state->GaugeData.Date(3), u"yyyy/mm/dd hh:nn"),
              QStringLiteral("2003/05/09 09:30"));
    EXPECT_EQ(state->GaugeData.DateCount, 3);
    // A column left out between typed dates is a gap.
    EXPECT_EQ(entry.DateGap(), 0);
    entry.SelectColumn(4);
    entry.CommitDate(QStringLiteral("2003/5/20"), QStringLiteral("12:00"));
    EXPECT_EQ(state->GaugeData.DateCount, 5);
    // Committing date 5 with date 4 left unset raises the count to 5; DateGap returns 4, the unset
    // date between set ones.
    EXPECT_EQ(entry.DateGap(), 4);
    EXPECT_TRUE(GaugeEntry::IsValidTime(QStringLiteral("7:05")));
    // A bare hour without minutes is not a valid time.
    EXPECT_FALSE(GaugeEntry::IsValidTime(QStringLiteral("7")));
}

TEST(GaugeEntry, AutomaticDepthFillAndItsSkip) {
    auto state = NewGaugeState(0, 20, 30);
    GaugeSet& g = state->GaugeData;
    GaugeEntry entry(GaugeEntryPartsOf(*state));
    // Drilled length 1.5 with depths 0.5 and 1.0: the next depth steps by the last interval, 0.5.
    g.DrilledLength = 1.5f;
    g.Depth(1) = 0.5f;
    g.Depth(2) = 1.0f;
    // Entering row 2 (depth 3) fills 1.0 + 0.5 and returns the shown text.
    EXPECT_EQ(entry.EnterDepth(2), QStringLiteral("1.5"));
    EXPECT_EQ(g.Depth(3), 1.5f);
    EXPECT_EQ(entry.EnterDepth(3), std::nullopt); // 2.0 is beyond the drilled length
    // 0.1 steps reach the drilled length exactly.
    g.DrilledLength = 0.4f;
    g.Depth(1) = 0.1f;
    g.Depth(2) = 0.2f;
    g.Depth(3) = 0;
    EXPECT_EQ(entry.EnterDepth(2), QStringLiteral("0.3"));
    EXPECT_EQ(entry.EnterDepth(3), QStringLiteral("0.4"));
    // After a row insert the next fill is skipped once.
    entry.LeaveDepth(3);
    entry.EnterDepth(1);
    // Inserting at row 1 opens an empty depth 2.
    ASSERT_TRUE(entry.InsertRow().Done);
    EXPECT_EQ(g.Depth(2), 0.0f);
    // The first entry after the insert makes no fill, so the new row stays 0.
    EXPECT_EQ(entry.EnterDepth(1), std::nullopt);
    EXPECT_EQ(g.Depth(2), 0.0f);
}

TEST(GaugeEntry, RowEdits) {
    auto state = Book(5, 2);
    GaugeSet& g = state->GaugeData;
    GaugeEntry entry(GaugeEntryPartsOf(*state));
    entry.PositionAfterOpen();
    // A reading insert moves one column of the current date and direction.
    entry.EnterReading(1, 1); // depth 2, second reading
    // Only slot 1 of date 2 shifts down: 223 from depth 2 moves to depth 3, 253 from depth 5 to
    // depth 6.
    ASSERT_TRUE(entry.InsertRow().Done);
    EXPECT_EQ(g.Reading(2, 2, 1), 0.0f);
    EXPECT_EQ(g.Reading(2, 3, 1), 223.0f);
    EXPECT_EQ(g.Reading(2, 6, 1), 253.0f);
    EXPECT_EQ(g.Reading(2, 3, 0), 230.0f); // other column stays
    // Delete shifts that column back up and clears depth 6.
    ASSERT_TRUE(entry.DeleteRow().Done);
    EXPECT_EQ(g.Reading(2, 2, 1), 223.0f);
    EXPECT_EQ(g.Reading(2, 5, 1), 253.0f);
    EXPECT_EQ(g.Reading(2, 6, 1), 0.0f);

    // A depth delete keeps the list's length while readings stand in its last row.
    entry.EnterDepth(2);
    // Row 2 is depth 3; deleting it shifts depths 4 and 5 up but leaves the readings in place.
    ASSERT_TRUE(entry.DeleteRow().Done);
    EXPECT_EQ(g.Depth(3), 4.0f);
    EXPECT_EQ(g.Depth(5), 0.0f);
    EXPECT_EQ(g.DepthCount, 5);
    // 150 is date 1, depth 5, slot 0, still standing, which keeps DepthCount at 5.
    EXPECT_EQ(g.Reading(1, 5, 0), 150.0f);
    // Without readings there, the list gets shorter; in direction B only also counts.
    for (int j = 1; j <= 2; ++j)
        for (int s = 0; s < 4; ++s)
            g.Reading(j, 5, s) = 0;
    g.Reading(1, 4, 3) = 7; // the next last row holds a direction-B reading
    g.Depth(5) = 5.0f;
    entry.EnterDepth(0);
    // Deleting row 0 shifts the depths up, making Depth(1) 2.0, and shrinks the list to 4 since
    // row 5 holds no reading.
    ASSERT_TRUE(entry.DeleteRow().Done);
    EXPECT_EQ(g.DepthCount, 4);
    EXPECT_EQ(g.Depth(1), 2.0f);
    entry.EnterDepth(0);
    // A second delete keeps the count at 4 because depth 4 holds the direction-B 7.
    ASSERT_TRUE(entry.DeleteRow().Done);
    EXPECT_EQ(g.DepthCount, 4);
    // Nothing to delete below the list.
    entry.EnterReading(8, 0);
    EXPECT_FALSE(entry.DeleteRow().Done);
}

TEST(GaugeEntry, FullListsRefuseInsertsWithAMessage) {
    // 20 depths and 8 dates fill lists sized for exactly 8 dates and 20 depths.
    auto state = Book(20, 8, 8, 20);
    GaugeEntry entry(GaugeEntryPartsOf(*state));
    entry.PositionAfterOpen();
    // Copies of D and T show that a refused insert changes nothing.
    const std::vector<float> depths = state->GaugeData.D;
    entry.EnterDepth(3);
    EditResult result = entry.InsertRow();
    EXPECT_FALSE(result.Done);
    // The message names the depth limit, 20.
    EXPECT_EQ(result.Message, QStringLiteral("行を挿入できません。深度は最大 20点です。"));
    EXPECT_EQ(state->GaugeData.D, depths);
    const std::vector<double> dates = state->GaugeData.T;
    result = entry.InsertColumn();
    EXPECT_FALSE(result.Done);
    EXPECT_EQ(result.Message, QStringLiteral("列を挿入できません。計測回数は最大 8回です。"));
    EXPECT_EQ(state->GaugeData.T, dates);
}

TEST(GaugeEntry, ColumnDeleteThenPasteMovesOneMeasurementWithItsCorrection) {
    auto state = Book(3, 5);
    GaugeSet& g = state->GaugeData;
    // Date 2's direction-A correction and cleared draw flag must travel with the column.
    g.Correction(2, 0) = 2.5f;
    g.DrawFlag(2) = 0;
    GaugeEntry entry(GaugeEntryPartsOf(*state));
    entry.PositionAfterOpen();
    // Column 1 is date 2, since 5 dates are shown from date 1.
    entry.SelectColumn(1); // date 2
    EXPECT_EQ(entry.DeleteColumnQuestion(), QStringLiteral("03/5/2 のデータを削除します。"));
    // Delete shifts dates 3..5 left: 310 is date 3's depth 1, slot 0, and date 3's correction 0
    // replaces 2.5.
    ASSERT_TRUE(entry.DeleteColumn().Done);
    EXPECT_EQ(g.DateCount, 4);
    EXPECT_EQ(g.Reading(2, 1, 0), 310.0f);
    EXPECT_EQ(g.Correction(2, 0), 0.0f);
    // The freed last date is unset.
    EXPECT_FALSE(IsDateSet(g.Date(5)));
    entry.Refresh();
    // Column 3 now holds the old date 5; the paste goes in before it.
    entry.SelectColumn(3); // before date 5 (now 4)
    ASSERT_TRUE(entry.PasteColumn().Done);
    EXPECT_EQ(g.DateCount, 5);
    EXPECT_EQ(FormatDate(g.Date(4), u"yyyy/m/d"), QStringLiteral("2003/5/2"));
    // 239 = 200 + 30 + 9: date 2's depth 3, slot 3 came back with the column.
    EXPECT_EQ(g.Reading(4, 3, 3), 239.0f);
    EXPECT_EQ(g.Correction(4, 0), 2.5f);
    EXPECT_EQ(g.DrawFlag(4), 0);
    // 510 shows the old date 5 is back at index 5.
    EXPECT_EQ(g.Reading(5, 1, 0), 510.0f);
    // The paste leaves direction A current.
    EXPECT_EQ(state->CurrentDirection, 0);
    // An inserted column is 2000/1/1 with zero readings.
    entry.SelectColumn(0);
    // An inserted column shifts every date right: the old date 1's 110 is now at date 2.
    ASSERT_TRUE(entry.InsertColumn().Done);
    EXPECT_EQ(FormatDate(g.Date(1), u"yyyy/m/d"), QStringLiteral("2000/1/1"));
    EXPECT_EQ(g.Reading(1, 1, 0), 0.0f);
    EXPECT_EQ(g.Reading(2, 1, 0), 110.0f);
    EXPECT_EQ(g.DateCount, 6);
}

TEST(GaugeEntry, PasteWithoutADeletedColumnIsRefused) {
    auto state = Book(3, 2);
    GaugeEntry entry(GaugeEntryPartsOf(*state));
    entry.PositionAfterOpen();
    // Nothing was deleted first, so there is nothing to paste.
    const EditResult result = entry.PasteColumn();
    EXPECT_FALSE(result.Done);
    EXPECT_FALSE(result.Message.isEmpty());
    EXPECT_EQ(state->GaugeData.DateCount, 2);
}

TEST(GaugeEntry, InterpolationFillsAMissingMeasurement) {
    auto state = Book(3, 10);
    GaugeSet& g = state->GaugeData;
    g.Date(4) = SerialFromParts(2003, 5, 4, 9);
    g.Date(6) = SerialFromParts(2003, 5, 7, 18);
    // Date 5 lies between 5/4 9:00 and 5/7 18:00 and is cleared, its readings zeroed.
    g.Date(5) = 0;
    for (int i = 1; i <= 3; ++i)
        for (int s = 0; s < 4; ++s)
            g.Reading(5, i, s) = 0;
    g.Reading(4, 1, 0) = -3;
    // The neighbours −3 and −4 average to −3.5.
    g.Reading(6, 1, 0) = -4;
    GaugeEntry entry(GaugeEntryPartsOf(*state));
    entry.Refresh();
    // Scroll value 8 shows dates 3..8, so column 2 is date 5.
    entry.HScrollChanged(8); // dates 3..8
    entry.SelectColumn(2);   // date 5
    ASSERT_EQ(entry.CurrentDate(), 5);
    ASSERT_TRUE(entry.Interpolate());
    EXPECT_EQ(FormatDate(g.Date(5), u"yyyy/m/d h:nn:ss"), QStringLiteral("2003/5/6 12:00:00"));
    EXPECT_EQ(g.Reading(5, 1, 0), -3.0f); // integer part of -3.5
    // Other readings take the mean of their neighbours: (429 + 629) / 2 = 529.
    EXPECT_EQ(g.Reading(5, 2, 3), 529.0f);
    // Interpolation fills the date in place; the count stays 10.
    EXPECT_EQ(g.DateCount, 10);
    // Not over a set date, nor near the ends.
    EXPECT_FALSE(entry.Interpolate());
    entry.SelectColumn(0); // date 3
    g.Date(3) = 0;
    // Column 0, date 3, is refused even after its date is cleared.
    EXPECT_FALSE(entry.Interpolate());
}

TEST(GaugeEntry, DrawFlags) {
    auto state = Book(3, 4);
    GaugeEntry entry(GaugeEntryPartsOf(*state));
    entry.PositionAfterOpen();
    // Column 1 is date 2.
    entry.SetDrawFlag(1, false);
    EXPECT_EQ(state->GaugeData.DrawFlag(2), 0);
    // Clearing all sets flags 0..4 to 0 for 4 dates and leaves flag 5 at 1.
    entry.SetAllDrawFlags(false);
    for (int j = 0; j <= 4; ++j)
        EXPECT_EQ(state->GaugeData.DrawFlag(j), 0);
    EXPECT_EQ(state->GaugeData.DrawFlag(5), 1);
    entry.SetAllDrawFlags(true);
    // Setting all again shows in the refreshed column flags.
    EXPECT_TRUE(entry.Refresh().ColumnCells[1].DrawFlag);
}

} // namespace
