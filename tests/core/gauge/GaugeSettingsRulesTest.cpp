// Field rules of the gauge plot settings: years, months, the stored frame,
// the interval, the change scale, the depth scale and the bottom margin.
#include "gauge/GaugeSettingsRules.h"
#include "common/Dates.h"
#include "gauge/GaugeSet.h"
#include "common/SettingsNumbers.h"

#include <gtest/gtest.h>

namespace {

TEST(GaugeSettingsRules, FrameYearAndMonthAsTyped) {
    struct Case {
        double typed;
        int year;
        int month;
    };
    const Case cases[] = {
        {5, 2005, 5},   {0, 2000, 1},  {89, 2089, 1}, {90, 1990, 1},
        {95, 1995, 1},  {99, 1999, 1}, {100, 100, 1}, {2010, 2010, 1},
        {12, 2012, 12}, {13, 2013, 1}, {-1, 1999, 1}, {4.5, 2004, 4},
    };
    // Two-digit years 0 to 89 become 20xx and 90 to 99 become 19xx, while 100 and 2010 are kept
    // and -1 gives 1999. Months outside 1 to 12 become 1, and 4.5 gives year 2004 and month 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(CorrectFrameYear(c.typed), c.year);
        EXPECT_EQ(CorrectFrameMonth(c.typed), c.month);
    }
}

TEST(GaugeSettingsRules, FrameEndIsStoredAsTheFirstOfTheNextMonthAndShownAsItsMonth) {
    struct Case {
        FrameMonth last;
        QDate stored;
    };
    const Case cases[] = {
        {{2010, 3}, {2010, 4, 1}},
        {{2010, 12}, {2011, 1, 1}},
        {{1999, 2}, {1999, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        // The last month shown is stored as the first day of the next month; for example, December
        // 2010 is stored as 1 January 2011, and ShownFrameEnd gives back December 2010.
        const double end = FrameEndOf(c.last);
        EXPECT_EQ(DateFromSerial(end), c.stored);
        EXPECT_EQ(ShownFrameEnd(end).Year, c.last.Year);
        EXPECT_EQ(ShownFrameEnd(end).Month, c.last.Month);
        // The start is stored as the first day of its own month.
        const double start = FrameStartOf(c.last);
        EXPECT_EQ(DateFromSerial(start), QDate(c.last.Year, c.last.Month, 1));
        EXPECT_EQ(ShownFrameStart(start).Month, c.last.Month);
    }
    // The boxes as typed: "95" / "12" ends on 1 January 1996; an empty year sets nothing.
    EXPECT_EQ(DateFromSerial(FrameDateOfFields(u"95", u"12", true)), QDate(1996, 1, 1));
    // With false the fields give a start: year 5 is 2005, and month 0 is corrected to 1.
    EXPECT_EQ(DateFromSerial(FrameDateOfFields(u"5", u"0", false)), QDate(2005, 1, 1));
    EXPECT_EQ(FrameDateOfFields(u"", u"3", false), 0);
    // A year of 99999 also sets nothing.
    EXPECT_EQ(FrameDateOfFields(u"99999", u"3", true), 0);
}

TEST(GaugeSettingsRules, IntervalBetweenOneAndCountLessOne) {
    struct Case {
        const char* text;
        int count;
        std::optional<int> accepted;
    };
    const Case cases[] = {
        {"9", 10, 9},
        {"10", 10, std::nullopt},
        {"", 10, std::nullopt},
        {"0", 10, std::nullopt},
        {"-2", 10, std::nullopt},
        {"2.5", 10, 2},
        {"3.5", 10, 4},
        {"1", 1, std::nullopt},
        {"x", 10, std::nullopt},
    };
    // Accepted values lie from 1 to count - 1, so a count of 1 accepts none; 2.5 gives 2 and 3.5
    // gives 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AcceptedEveryNth(QString::fromUtf8(c.text), c.count), c.accepted);
    }
}

TEST(GaugeSettingsRules, ChangeScaleWithTheUnitFactor) {
    // Pipe strain gauge: 1000 μ-strain per 10 mm shows 10; 0 means 1000.
    EXPECT_DOUBLE_EQ(ChangeScaleField(1000, 1), 10);
    EXPECT_DOUBLE_EQ(ChangeScaleField(0, 1), 10);
    EXPECT_DOUBLE_EQ(ChangeScaleField(500, 1), 20);
    // Inclinometer: nothing stored shows 0.1; 5 mm of paper per 10 mm stores 20.
    EXPECT_DOUBLE_EQ(ChangeScaleField(0, 100), 0.1);
    // Each case fits field × stored × factor = 10000, with a stored 0 taken as 1000; for example,
    // 5 × 20 × 100 = 10000.
    EXPECT_FLOAT_EQ(ChangePer10mmOf(5, 100), 20);
    EXPECT_FLOAT_EQ(ChangePer10mmOf(10, 1), 1000);
}

TEST(GaugeSettingsRules, DepthScaleIsOneOverAPositiveNumber) {
    struct Case {
        const char* text;
        std::optional<double> scale;
    };
    const Case cases[] = {
        {"1/200", 200},           {"1/50", 50},
        {"1/250.5", 250.5},       {"1/ 300", 300},
        {"1/0", std::nullopt},    {"1/-100", std::nullopt},
        {"1/", std::nullopt},     {"200", std::nullopt},
        {"2/200", std::nullopt},  {"1/abc", std::nullopt},
        {"1/200m", std::nullopt}, {"", std::nullopt},
    };
    // Only "1/" followed by a positive number is accepted, with a space allowed after the slash.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DepthScaleOf(QString::fromUtf8(c.text)), c.scale);
    }
}

TEST(GaugeSettingsRules, BottomMarginKeepsRoomForTheFigureName) {
    struct Case {
        double typed;
        int margin;
        bool nameAbove;
    };
    const Case cases[] = {{3, 5, true},    {5, 5, true},    {12.5, 12, true},
                          {13, 13, false}, {20, 20, false}, {-8, 5, true}};
    // Margins under 5 become 5, 12.5 gives 12, and the name goes above only while the margin is 12
    // or less.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const BottomMarginCorrection got = CorrectBottomMargin(c.typed);
        EXPECT_EQ(got.Margin, c.margin);
        EXPECT_EQ(got.NameAbove, c.nameAbove);
    }
}

TEST(GaugeSettingsRules, WholeNumbersStayWithinWhatTheFilesHold) {
    // Results are held to -32768..32767, text that is not a number gives 0, and SingleOf caps at
    // the largest float.
    EXPECT_EQ(WholeNumberOfText(u"2.5"), 2);
    EXPECT_EQ(WholeNumberOfText(u"99999"), 32767);
    EXPECT_EQ(WholeNumberOfText(u"-1e9"), -32768);
    EXPECT_EQ(WholeNumberOfText(u"abc"), 0);
    EXPECT_FLOAT_EQ(SingleOf(1e300), std::numeric_limits<float>::max());
}

TEST(GaugeSettingsRules, DefaultDrawRowsFollowTheSecondDirection) {
    GaugeSet gauge;
    gauge.Resize(5, 5);
    gauge.DepthCount = 2;
    gauge.DateCount = 2;
    gauge.Date(1) = SerialFromParts(2010, 1, 5);
    gauge.Date(2) = SerialFromParts(2010, 2, 5);
    gauge.Reading(1, 1, 0) = 10;
    // Only slots 2 and 3 within the depths and dates in use mark a second direction.
    EXPECT_FALSE(HasSecondDirection(gauge));
    // A reading beyond the depths or dates in use does not count.
    gauge.Reading(3, 1, 2) = 4;
    gauge.Reading(1, 3, 3) = 4;
    EXPECT_FALSE(HasSecondDirection(gauge));
    gauge.Reading(2, 2, 3) = -1;
    EXPECT_TRUE(HasSecondDirection(gauge));

    for (const bool second : {false, true}) {
        RowStyleTable rows;
        // Rows 0 and 2 are switched on, rows 1 and 3 only with a second direction, and rows 4 and
        // 5 never.
        SwitchOnDefaultDrawRows(rows, second);
        EXPECT_EQ(rows[0].Draw + rows[2].Draw, 2);
        EXPECT_EQ(rows[1].Draw + rows[3].Draw, second ? 2 : 0);
        EXPECT_EQ(rows[4].Draw + rows[5].Draw, 0);
    }
    // A stored choice stays.
    RowStyleTable chosen;
    chosen[2].Draw = 1;
    // Because row 2 already draws, rows 0, 1 and 3 stay off.
    SwitchOnDefaultDrawRows(chosen, true);
    EXPECT_EQ(chosen[0].Draw + chosen[1].Draw + chosen[3].Draw, 0);
}

TEST(GaugeSettingsRules, DateNumbersAndDateTexts) {
    GaugeSet gauge;
    gauge.Resize(5, 1);
    gauge.DateCount = 3;
    gauge.Date(1) = SerialFromParts(2009, 11, 2);
    gauge.Date(2) = SerialFromParts(2010, 1, 5, 9, 30);
    gauge.Date(3) = SerialFromParts(2010, 1, 5, 15, 0); // the same day again
    gauge.Date(0) = SerialFromParts(2000, 1, 1);        // the editor's scratch slot
    EXPECT_EQ(DateTextOfNumber(gauge, 1), "2009/11/2");
    // Number 0 does not read the scratch slot; it gives 2010/1/5, the day of dates 2 and 3.
    EXPECT_EQ(DateTextOfNumber(gauge, 0), "2010/1/5");
    EXPECT_EQ(DateTextOfNumber(gauge, 4), "");
    EXPECT_EQ(DateTextOfNumber(gauge, -1), "");
    // The first date on that day gives 2. A zero-padded text finds nothing, and the scratch slot's
    // day is not matched.
    EXPECT_EQ(DateNumberOfText(gauge, u"2010/1/5"), 2);
    EXPECT_EQ(DateNumberOfText(gauge, u"2000/1/1"), std::nullopt);
    EXPECT_EQ(DateNumberOfText(gauge, u"2009/11/02"), std::nullopt);
}

} // namespace
