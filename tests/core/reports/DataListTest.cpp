/*
 * Tests the data list report. DailyValues reduces a series to one value per day. BuildDataList
 * sets columns side by side on rows for the days inside a date frame, adds maximum and minimum
 * rows, and marks the extreme days with ▲ and ▼; it also takes a cancel flag and a progress
 * callback. DataListMetrics splits the series columns over pages and DrawDataListPage draws one
 * page onto a RecordingCanvas.
 */
#include "reports/DataList.h"
#include "common/Dates.h"
#include "core/drawing/RecordingCanvas.h"
#include "reports/DataListPage.h"

#include <gtest/gtest.h>

namespace {

// Serial date of the given hour in 2005.
double At(int month, int day, int hour) {
    return SerialFromParts(2005, month, day, hour);
}

// Every column gets the unit "(m)"; Decimals sets how many digits each value is printed with.
DataListColumn Column(QString heading, int decimals,
                      std::initializer_list<std::pair<double, float>> records) {
    DataListColumn c;
    c.Heading = std::move(heading);
    c.Unit = QStringLiteral("(m)");
    c.Decimals = decimals;
    for (const auto& [date, value] : records) {
        c.Dates.push_back(date);
        c.Values.push_back(value);
    }
    return c;
}

TEST(DataList, DailyValueIsTheRecordNearestNoonEarliestOnATie) {
    struct Case {
        std::vector<int> hours;
        float expected;
    };
    // 11 h is 1 h from noon and beats 15 h at 3 h. For 9 h and 15 h the distance ties at 3 h, and
    // the record listed first wins in either order. 13 h beats 23 h, and a lone record is taken as
    // it is.
    const Case cases[] = {
        {{6, 11, 15}, 11}, {{9, 15}, 9}, {{15, 9}, 15}, {{0}, 0}, {{23, 13}, 13},
    };
    for (const Case& c : cases) {
        std::vector<double> dates;
        std::vector<float> values;
        for (int h : c.hours) {
            dates.push_back(At(5, 1, h));
            values.push_back(float(h));
        }
        const auto daily = DailyValues(dates, values);
        ASSERT_EQ(daily.size(), 1u);
        EXPECT_EQ(daily[0].second, c.expected) << c.hours.size();
    }
}

TEST(DataList, RowsOnlyForDaysWithAValueAndTheFrameEndIncluded) {
    const std::vector<DataListColumn> columns = {
        Column("W-1", 3, {{At(5, 1, 12), 1.5f}, {At(5, 3, 12), 2.0f}, {At(6, 1, 8), 0.25f}}),
        Column("W-2", 2, {{At(5, 2, 12), 7}, {At(5, 3, 9), 8}, {At(6, 2, 9), 9}}),
    };
    // The frame ends at 1 June 0:00, yet W-1's reading at 08:00 that day appears, so the end day
    // counts whole; W-2's 2 June reading is left out.
    const auto table = BuildDataList(columns, At(5, 1, 0), At(6, 1, 0));
    ASSERT_TRUE(table);
    using Row = std::vector<QString>;
    // Row 0 holds the headings, then one row per day with any value, then a blank row and the
    // extreme rows. In W-1, 2.000 on 5/3 gets ▲ and 0.250 on 6/1 gets ▼. In W-2 the values are 7
    // and 8, since 9 lies outside the frame.
    const std::vector<Row> expected = {
        {"", "W-1", "W-2"},          {"2005/5/1", "1.500", ""},
        {"2005/5/2", "", "▼ 7.00"},  {"2005/5/3", "▲ 2.000", "▲ 8.00"},
        {"2005/6/1", "▼ 0.250", ""}, {"", "", ""},
        {"最大値", "2.000", "8.00"}, {"最小値", "0.250", "7.00"},
    };
    EXPECT_EQ(table->Cells, expected);
    EXPECT_EQ(table->DayRows, 4);
    EXPECT_EQ(table->ListRows(), 7);
    EXPECT_EQ(table->Units, (Row{"単　位", "(m)", "(m)"}));
}

TEST(DataList, EqualValuesCarryBothMarksAndAnEmptyColumnHasNoExtremes) {
    const std::vector<DataListColumn> columns = {
        Column("A", 1, {{At(5, 1, 12), 3}, {At(5, 2, 12), 3}}),
        Column("B", 1, {{At(7, 1, 12), 3}}), // outside the frame
    };
    const auto table = BuildDataList(columns, At(5, 1, 0), At(5, 31, 0));
    ASSERT_TRUE(table);
    // The first value of A is both the largest and the smallest, so it carries both marks; the
    // equal value on the next day is not marked.
    EXPECT_EQ(table->Cells[1][1], QStringLiteral("▲ ▼ 3.0"));
    EXPECT_EQ(table->Cells[2][1], QStringLiteral("3.0"));
    // B has no reading inside the frame, so rows 4 and 5 (maximum and minimum, after two day rows
    // and the blank row) show "-".
    EXPECT_EQ(table->Cells[4][2], QStringLiteral("-"));
    EXPECT_EQ(table->Cells[5][2], QStringLiteral("-"));
}

TEST(DataList, CancelLeavesNoTable) {
    std::vector<DataListColumn> columns = {Column("A", 1, {{At(5, 1, 12), 3}})};
    std::atomic<bool> cancel{false};
    int reports = 0;
    const auto table =
        BuildDataList(columns, At(5, 1, 0), At(12, 31, 0), &cancel, [&](const QString&, int) {
            // The third progress report sets the cancel flag, and the build is then expected to
            // return no table at all.
            if (++reports == 3) cancel = true;
        });
    EXPECT_FALSE(table);
}

TEST(DrawDataListPage, CellsOfThePageColumnsInTheirSeriesColumns) {
    std::vector<DataListColumn> columns;
    for (int c = 1; c <= 9; ++c)
        columns.push_back(Column(QStringLiteral("P%1").arg(c), 0, {{At(5, 1, 12), float(c)}}));
    // Nine series over a single day; the metrics fit six series on page 1 and three on page 2.
    const auto table = BuildDataList(columns, At(5, 1, 0), At(5, 1, 0));
    ASSERT_TRUE(table);
    const PaperArea paper{210, 297, 200, 287};
    const SheetMetrics m = DataListMetrics(paper, table->ColumnCount, table->ListRows());
    ASSERT_EQ(m.PageCount, 2); // 6 series on page 1, 3 on page 2
    RecordingCanvas canvas;
    DrawDataListPage(canvas, *table, m, 2);
    const double left = 5 + m.SheetLeft, top = 5 + 22;
    // Series 7 is the first column of page 2; its only value is marked twice.
    const auto cell = canvas.TextsOf("▲ ▼ 7");
    ASSERT_EQ(cell.size(), 1u);
    // On page 2 the first series column ends 25 + 25 mm right of left, and the text is
    // right-aligned 3 mm inside that edge. Its centre is 9 + 2.25 mm below top.
    EXPECT_NEAR(cell[0]->TopLeft.x() + cell[0]->Size.width(), left + 25 + 25 - 3, 1e-9);
    EXPECT_NEAR(cell[0]->Centre().y(), top + 9 + 2.25, 1e-9);
    EXPECT_EQ(canvas.TextsOf("P7").size(), 1u);
    // P6 belongs to page 1, so it must not be drawn on page 2.
    EXPECT_TRUE(canvas.TextsOf("P6").empty());
    EXPECT_EQ(canvas.TextsOf("最小値").size(), 1u);
    EXPECT_EQ(canvas.TextsOf("(2/2)").size(), 1u);
}

} // namespace
