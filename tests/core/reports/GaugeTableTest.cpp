#include "reports/GaugeTable.h"
#include "state/CommonState.h"
#include "state/GaugeTableOfState.h"
#include "common/Dates.h"
#include "core/drawing/RecordingCanvas.h"
#include "gauge/CalcGauge.h"
#include "gauge/NewGaugeData.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

GaugeTableRange Range(int first, int last, bool b) {
    GaugeTableRange r;
    r.First = first;
    r.Last = last;
    r.DirectionB = b;
    return r;
}

TEST(GaugeTableMetrics, DateColumnsFollowThePrintableWidth) {
    const std::pair<double, int> cases[] = {{150, 1}, {200, 2}, {226, 3},
                                            {285, 3}, {286, 4}, {410, 6}};
    for (const auto& [width, columns] : cases)
        EXPECT_EQ(GaugeTableMetrics(PaperArea{width, 297, width, 287}, 20, Range(1, 4, false))
                      .ColumnsPerPage,
                  columns)
            << width;
}

TEST(GaugeTableMetrics, PagePlanOfEachCase) {
    struct Expected {
        int first, last, firstRow, lastRow, d1, d2;
    };
    struct Case {
        const char* name;
        double height;
        int depths;
        GaugeTableRange range;
        int blocks;
        std::vector<Expected> pages;
    };
    const Case cases[] = {
        // 20 depths: a block is 120 mm, two fit 287 mm; A and B of the same dates.
        {"two blocks A and B",
         287,
         20,
         Range(1, 5, true),
         2,
         {{1, 2, 1, 20, 0, 1}, {3, 4, 1, 20, 0, 1}, {5, 6, 1, 20, 0, 1}}},
        // Without B the two blocks take consecutive date groups.
        {"two blocks A only",
         287,
         20,
         Range(1, 5, false),
         2,
         {{1, 4, 1, 20, 0, 0}, {5, 8, 1, 20, 0, 0}}},
        // 40 depths: one block a page, B on the even pages.
        {"one block",
         287,
         40,
         Range(2, 4, true),
         1,
         {{2, 3, 1, 40, 0, 0}, {2, 3, 1, 40, 1, 1}, {4, 5, 1, 40, 0, 0}, {4, 5, 1, 40, 1, 1}}},
        // Five small blocks would fit; B drawn keeps it to two.
        {"small blocks with B", 287, 5, Range(1, 2, true), 2, {{1, 2, 1, 5, 0, 0 + 1}}},
        {"small blocks",
         287,
         5,
         Range(1, 12, false),
         5,
         {{1, 10, 1, 5, 0, 0}, {11, 20, 1, 5, 0, 0}}},
        // 120 depths do not fit: row parts of 50 rows.
        {"split",
         287,
         120,
         Range(1, 3, false),
         1,
         {{1, 2, 1, 50, 0, 0},
          {1, 2, 51, 100, 0, 0},
          {1, 2, 101, 120, 0, 0},
          {3, 3, 1, 50, 0, 0},
          {3, 3, 51, 100, 0, 0},
          {3, 3, 101, 120, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetMetrics m =
            GaugeTableMetrics(PaperArea{210, 297, 200, c.height}, c.depths, c.range);
        EXPECT_EQ(m.BlocksPerPage, c.blocks);
        ASSERT_EQ(m.PageCount, int(c.pages.size()));
        for (int p = 1; p <= m.PageCount; ++p) {
            const PagePlanEntry& e = m.Page(p);
            const Expected& x = c.pages[std::size_t(p - 1)];
            EXPECT_EQ(e.FirstItem, x.first) << p;
            EXPECT_EQ(e.LastItem, x.last) << p;
            EXPECT_EQ(e.FirstRow, x.firstRow) << p;
            EXPECT_EQ(e.LastRow, x.lastRow) << p;
            EXPECT_EQ(e.FirstDirection, x.d1) << p;
            EXPECT_EQ(e.OtherDirection, x.d2) << p;
        }
    }
}

// A strain gauge set of 3 depths and 10 dates; readings R(j,i,0) = 100 j + i.
std::unique_ptr<CommonState> StrainState() {
    auto s = std::make_unique<CommonState>();
    s->MaxFiles = 20;
    s->MaxDepth = 10;
    StartGaugeJob(*s);
    GaugeSet& g = s->GaugeData;
    g.SurveyName = QStringLiteral("試験地区");
    g.BoreholeNo = QStringLiteral("BV-1");
    g.DepthCount = 3;
    g.DateCount = 10;
    for (int i = 1; i <= 3; ++i)
        g.Depth(i) = float(i);
    for (int j = 1; j <= 10; ++j) {
        g.Date(j) = SerialFromParts(2004, 4, j, 10);
        for (int i = 1; i <= 3; ++i) {
            g.Reading(j, i, 0) = float(100 * j + i);
            g.Reading(j, i, 1) = 0;
        }
    }
    s->GaugePlot.DateNo = {1, 1, 0};
    s->GaugePlot.EndIsLatest = 1;
    CalcGauge(*s);
    return s;
}

TEST(DrawGaugeTablePage, LastGroupShowsOnlyTheDatesThatExist) {
    auto state = StrainState();
    const GaugeTableRange range = GaugeTableRangeOf(*state);
    EXPECT_EQ(range.Last, 10);
    // 3 date columns a block, two blocks a page: page 2 shows dates 7-9 and 10.
    const PaperArea paper{240, 140, 230, 130};
    const SheetMetrics m = GaugeTableMetrics(paper, 3, range);
    ASSERT_EQ(m.ColumnsPerPage, 3);
    ASSERT_EQ(m.PageCount, 2);
    RecordingCanvas canvas;
    DrawGaugeTablePage(canvas, *state, range, m, 2);
    EXPECT_EQ(canvas.TextsOf("2004年4月10日   10:00").size(), 1u);
    EXPECT_EQ(canvas.TextsOf("2004年4月7日   10:00").size(), 1u);
    EXPECT_TRUE(canvas.TextsOf("2004年4月6日   10:00").empty());
    // The reading of date 10 at depth 2 lies in the first column of the second
    // block's first date, 1 mm left of its line, on the second row.
    const auto reading = canvas.TextsOf("1002");
    ASSERT_EQ(reading.size(), 1u);
    const double left = 5 + m.SheetLeft, top = 5 + 22;
    ASSERT_EQ(m.BlocksPerPage, 2);
    const double blockHeight = 30 + 3 * 4.5;
    // Blocks from the top, 9 mm of the spare height below the title.
    const double y3 = 7 + 9 + blockHeight + 15; // second block
    EXPECT_NEAR(reading[0]->TopLeft.x() + reading[0]->Size.width(), left + 30 + 12 - 1, 1e-9);
    EXPECT_NEAR(reading[0]->Centre().y(), top + y3 + 1.5 * 4.5, 1e-9);
    // The columns without a date keep their grid.
    EXPECT_FALSE(
        canvas.SegmentsBetween({left + 30 + 180, top + y3 - 15}, {left + 30 + 180, top + y3 + 13.5})
            .empty());
    EXPECT_EQ(canvas.TextsOf("件　名 : 試験地区").size(), 1u);
    EXPECT_EQ(canvas.TextsOf("(2/2)").size(), 1u);
}

} // namespace
