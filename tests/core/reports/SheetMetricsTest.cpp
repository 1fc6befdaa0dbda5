/*
 * Page layouts come out of the metrics functions for record lists and series-by-day data lists,
 * and PageCaption labels the pages. Each case builds SheetMetrics from a paper area and counts,
 * then checks columns, rows per column, page count, the page plan and where the sheet starts.
 */
#include "reports/SheetMetrics.h"

#include <gtest/gtest.h>

namespace {

// A4 with a 200 × 287 mm printable area, which leaves 5 mm unprintable on each side.
PaperArea A4Printable() {
    return PaperArea{210, 297, 200, 287};
}

TEST(RecordListMetrics, ColumnPairsRowsAndPages) {
    struct Case {
        double left, top;
        int rows;
        int columns, rowsPerColumn, pages;
        double sheetLeft, sheetTop;
    };
    // One more row than a page holds (151 against 150) spills onto a second page. A single page
    // spreads its rows evenly: 40 rows over 3 columns gives ceil(40 / 3) = 14. With a 25 mm left
    // margin the sheet starts 20 mm into the printable area, and 400 rows at 2 × 50 a page make 4
    // pages.
    const Case cases[] = {
        // Three pairs centred, 50 rows a column: 150 rows a page.
        {0, 30, 150, 3, 50, 1, 10, 42},
        {0, 30, 151, 3, 50, 2, 10, 42},
        // One page fills its columns evenly: 40 rows in 3 columns.
        {0, 30, 40, 3, 14, 1, 10, 42},
        // A left margin from the paper edge leaves room for fewer pairs.
        {25, 30, 400, 2, 50, 4, 20, 42},
        // A margin inside the unprintable strip starts 2 mm in.
        {3, 0, 10, 3, 4, 1, 2, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << "/" << c.top << " rows " << c.rows);
        const SheetMetrics m = RecordListMetrics(A4Printable(), c.left, c.top, c.rows);
        EXPECT_EQ(m.ColumnsPerPage, c.columns);
        EXPECT_EQ(m.RowsPerColumn, c.rowsPerColumn);
        EXPECT_EQ(m.PageCount, c.pages);
        EXPECT_DOUBLE_EQ(m.SheetLeft, c.sheetLeft);
        EXPECT_DOUBLE_EQ(m.SheetTop, c.sheetTop);
        ASSERT_EQ(int(m.PagePlan.size()), c.pages);
        // The plan ends on the last row, so no row is lost at a page break.
        EXPECT_EQ(m.PagePlan.back().LastItem, c.rows);
        // RowY[2] is a 4.5 mm heading plus 4.5 mm a row; with 50 rows a column it is 229.5.
        EXPECT_DOUBLE_EQ(m.RowY[2], 4.5 + 4.5 * c.rowsPerColumn);
    }
}

TEST(RecordListMetrics, EmptyListHasNoPages) {
    const SheetMetrics m = RecordListMetrics(A4Printable(), 0, 30, 0);
    EXPECT_EQ(m.PageCount, 0);
    EXPECT_TRUE(m.PagePlan.empty());
}

TEST(DataListMetrics, PagesRunDownTheRowsThenAcrossTheSeries) {
    // 12 series, 7 series columns a page, 100 day rows + 3 summary rows, 55 rows a page.
    const SheetMetrics m = DataListMetrics(PaperArea{220, 297, 210, 287}, 12, 103);
    EXPECT_EQ(m.ColumnsPerPage, 7);
    EXPECT_EQ(m.RowsPerColumn, 55);
    ASSERT_EQ(m.PageCount, 4);
    struct Span {
        int firstItem, lastItem, firstColumn, lastColumn;
    };
    // Rows come first: pages 1 and 2 split the 103 rows 55 and 48 for series 1 to 7, and pages 3
    // and 4 do the same for series 8 to 12.
    const Span expected[] = {{1, 55, 1, 7}, {56, 103, 1, 7}, {1, 55, 8, 12}, {56, 103, 8, 12}};
    for (int p = 1; p <= 4; ++p) {
        const PagePlanEntry& e = m.Page(p);
        const Span& s = expected[p - 1];
        EXPECT_EQ(e.FirstItem, s.firstItem) << p;
        EXPECT_EQ(e.LastItem, s.lastItem) << p;
        EXPECT_EQ(e.FirstColumn, s.firstColumn) << p;
        EXPECT_EQ(e.LastColumn, s.lastColumn) << p;
    }
    // The sheet is centred: a 25 mm first column and seven 25 mm series columns, (210 - 200) / 2 =
    // 5 mm in from the printable edge.
    EXPECT_DOUBLE_EQ(m.SheetLeft, (210 - 25 - 25 * 7) / 2.0);
}

TEST(DataListMetrics, ShortListShrinksToItsRowsAndSeries) {
    const SheetMetrics m = DataListMetrics(A4Printable(), 2, 8);
    EXPECT_EQ(m.ColumnsPerPage, 2);
    EXPECT_EQ(m.RowsPerColumn, 8);
    EXPECT_EQ(m.PageCount, 1);
    // 9 mm, then 4.5 mm for each of the 8 rows: 45.
    EXPECT_DOUBLE_EQ(m.RowY[3], 9 + 8 * 4.5);
}

TEST(PageCaption, NumbersInParentheses) {
    EXPECT_EQ(PageCaption(1, 3), QStringLiteral("(1/3)"));
}

} // namespace
