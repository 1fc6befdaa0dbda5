/*
 * Tests the yearly table of one gauge series and its printed page. BuildAnnualTable lays the
 * readings out as month columns by day rows, either for a fiscal year starting in April (flag
 * true) or for a calendar year. It keeps one shown reading per day, the year's extremes and, for
 * precipitation, monthly and yearly totals. DrawAnnualPage then draws that table onto a
 * RecordingCanvas, whose recorded texts the tests look up by content.
 */
#include "reports/AnnualTable.h"
#include "common/Dates.h"
#include "core/drawing/RecordingCanvas.h"
#include "reports/AnnualPage.h"

#include <gtest/gtest.h>

namespace {

// In these tests kind 0 is handled as water level and kind 1 as precipitation; the format string
// sets the digits of each cell text.
AnnualSeries Series(int kind, QString format,
                    std::initializer_list<std::pair<double, float>> records) {
    AnnualSeries s;
    s.Kind = kind;
    s.Name = QStringLiteral("BV-1");
    s.ValueFormat = std::move(format);
    for (const auto& [date, value] : records) {
        s.Dates.push_back(date);
        s.Values.push_back(value);
    }
    return s;
}

TEST(AnnualTable, FebruaryTwentyNinthExistsInTheFiscalYearHoldingALeapFebruary) {
    const AnnualSeries s = Series(0, "0.000", {{SerialFromParts(2004, 2, 29, 12), 1}});
    const AnnualTable fy2003 = BuildAnnualTable(s, 2003, true);
    const AnnualTable fy2004 = BuildAnnualTable(s, 2004, true);
    // In fiscal order column 0 is April, so column 10 is February.
    const int february = 10; // April, May, ... February
    ASSERT_EQ(fy2003.MonthOf(february), 2);
    // Fiscal year 2003 runs from April 2003 to March 2004, so its February is the leap February of
    // 2004; fiscal year 2004's February falls in 2005.
    EXPECT_TRUE(fy2003.DayExists(february, 29));
    EXPECT_FALSE(fy2004.DayExists(february, 29));
    // Cells are indexed [column][day - 1], so 29 February is index 28.
    EXPECT_EQ(fy2003.Cells[february][28], QStringLiteral("1.000"));
    EXPECT_TRUE(fy2003.HasData);
    EXPECT_FALSE(fy2004.HasData);
    // The calendar year 2004 has it in its second column.
    EXPECT_TRUE(BuildAnnualTable(s, 2004, false).DayExists(1, 29));
    EXPECT_FALSE(BuildAnnualTable(s, 2005, false).DayExists(1, 29));
}

TEST(AnnualTable, CellShowsTheReadingNearestNoonAndEveryReadingCountsForExtremes) {
    // Either order: 13:00 is shown, both count.
    for (bool reversed : {false, true}) {
        const std::pair<double, float> nine{SerialFromParts(2005, 3, 5, 9), -0.35f};
        const std::pair<double, float> one{SerialFromParts(2005, 3, 5, 13), 2.5f};
        const AnnualSeries s =
            reversed ? Series(0, "0.000", {one, nine}) : Series(0, "0.000", {nine, one});
        const AnnualTable t = BuildAnnualTable(s, 2005, false);
        // Cells[2][4] is 5 March. The 13:00 reading is 1 h from noon against 3 h for 09:00, so it
        // is shown whatever the record order, while both readings count for the minimum and
        // maximum.
        EXPECT_EQ(t.Cells[2][4], QStringLiteral("2.500"));
        EXPECT_FLOAT_EQ(float(t.Minimum), -0.35f);
        EXPECT_FLOAT_EQ(float(t.Maximum), 2.5f);
        EXPECT_TRUE(t.IsBold("2.500", 0, "0.000"));
        EXPECT_FALSE(t.IsBold("1.000", 0, "0.000"));
    }
}

TEST(AnnualTable, PrecipitationTotalsAndAMonthWithoutData) {
    const AnnualSeries s = Series(1, "0.0",
                                  {{SerialFromParts(2005, 4, 1), 10.5f},
                                   {SerialFromParts(2005, 4, 2), 4},
                                   {SerialFromParts(2006, 3, 31), 1}});
    const AnnualTable t = BuildAnnualTable(s, 2005, true);
    // April has 10.5 + 4 = 14.5, May has nothing, and March 2006 (column 11) has 1, giving 15.5
    // for the year.
    EXPECT_DOUBLE_EQ(t.MonthTotals[0], 14.5);
    EXPECT_DOUBLE_EQ(t.MonthTotals[1], 0);
    EXPECT_DOUBLE_EQ(t.MonthTotals[11], 1);
    EXPECT_DOUBLE_EQ(t.YearTotal, 15.5);
    // The smallest day is not set bold for precipitation.
    EXPECT_FALSE(t.IsBold("1.0", 1, "0.0"));
    EXPECT_TRUE(t.IsBold("10.5", 1, "0.0"));
}

TEST(DrawAnnualPage, WaterLevelMinimumAboveGroundGetsAPlusAndBoldCells) {
    const AnnualSeries s =
        Series(0, "0.000",
               {{SerialFromParts(2005, 1, 3, 12), -0.35f}, {SerialFromParts(2005, 4, 30, 12), 2}});
    const AnnualTable t = BuildAnnualTable(s, 2005, false);
    RecordingCanvas canvas;
    DrawAnnualPage(canvas, s, t, PaperArea{297, 210, 287, 200}, 0, 30);
    // The reading -0.35 is printed in the maximum line as "+0.350" and 2 in the minimum line.
    EXPECT_EQ(canvas.TextsOf("最高水位   +0.350 ｍ   (2005/1/3)").size(), 1u);
    EXPECT_EQ(canvas.TextsOf("最低水位   2.000 ｍ   (2005/4/30)").size(), 1u);
    EXPECT_EQ(canvas.TextsOf("名　称： BV-1      2005年").size(), 1u);
    // The cell of 3 January: right-aligned 2 mm inside the January column, third row, bold.
    const auto cell = canvas.TextsOf("-0.350");
    ASSERT_EQ(cell.size(), 1u);
    // left = (297 - 195) / 2 = 51 centres a 195 mm table on the 297 mm paper; top = 5 + 5 + 30 =
    // 40, with 30 being the last argument passed to DrawAnnualPage.
    const double left = (297 - 195) / 2.0, top = 5 + 5 + 30;
    // The text's right edge sits 2 mm inside x = left + 30, and its centre lies 5 mm plus 2.5 rows
    // of 4.5 mm below top, which is the middle of the third day row.
    EXPECT_NEAR(cell[0]->TopLeft.x() + cell[0]->Size.width(), left + 30 - 2, 1e-9);
    EXPECT_NEAR(cell[0]->Centre().y(), top + 5 + 2.5 * 4.5, 1e-9);
    EXPECT_TRUE(cell[0]->Font.Bold);
    // 31 April is no day: 11 months have a 31st cell drawn less the short months.
    int dashes = int(canvas.TextsOf("-   ").size());
    // 365 - 2 counts the days of 2005 less the two days that hold readings.
    EXPECT_EQ(dashes, 365 - 2);
}

} // namespace
