/*
 * Record lists are built from a dated series by BuildRecordList and drawn by DrawRecordPage on a
 * RecordingCanvas, whose texts and segments the checks then find by content and position. SeriesOf
 * and Build set up the series and the RecordSource. The list tests compare the rows of text for
 * kinds 0, 1 and 2. The drawing tests run RecordListMetrics first, because DrawRecordPage places
 * the rows by those metrics and a page number.
 */
#include "reports/RecordList.h"
#include "common/Dates.h"
#include "core/drawing/RecordingCanvas.h"
#include "reports/RecordPage.h"
#include "series/SeriesSet.h"

#include <gtest/gtest.h>

namespace {

// One input record: a day of April 2004, an hour on that day, and the value stored for it.
struct Reading {
    int day, hour;
    float value;
};

// Slots are filled from index 1, so slot 0 stays unused; Resize leaves 10 spare slots past the
// last reading. With four readings, Count is 4 and slots 1 to 4 hold them.
SeriesSet SeriesOf(std::initializer_list<Reading> readings) {
    SeriesSet set;
    set.Resize(int(readings.size()) + 10);
    int i = 0;
    for (const Reading& r : readings) {
        ++i;
        set.Date[std::size_t(i)] = SerialFromParts(2004, 4, r.day, r.hour);
        set.Value[std::size_t(i)] = r.value;
    }
    set.Count = i;
    return set;
}

// The source only points at set, so set has to stay alive until BuildRecordList returns; from and
// to are date serials bounding the period.
RecordList Build(int kind, const SeriesSet& set, const QString& format, double from, double to) {
    RecordSource source;
    source.Kind = kind;
    source.Series = &set;
    source.PeriodStart = from;
    source.PeriodEnd = to;
    source.ValueFormat = format;
    return BuildRecordList(source);
}

using Rows = std::vector<std::array<QString, 2>>;

// Kind 0 gives ▲ to every row holding the smallest value (both 1.25 rows) and ▼ to the largest
// (3.5). The summary names only the first ▲ date (4/2). The average is (2 + 1.25 + 3.5 + 1.25) / 4
// = 2.000.
TEST(RecordList, WaterLevelMarksEveryExtremeAndSummarisesUnmarked) {
    const SeriesSet set = SeriesOf({{1, 12, 2.0f}, {2, 12, 1.25f}, {3, 12, 3.5f}, {4, 12, 1.25f}});
    const RecordList list =
        Build(0, set, "0.000", SerialFromParts(2004, 4, 1), SerialFromParts(2004, 4, 30));
    const Rows expected = {
        {"2004/4/1 12:00", "2.000"},
        {"2004/4/2 12:00", "▲  1.250"},
        {"2004/4/3 12:00", "▼  3.500"},
        {"2004/4/4 12:00", "▲  1.250"},
        {"", ""},
        {"データ総数", "4"},
        {"▲最高水位", ""},
        {"2004/4/2 12:00", "1.250"},
        {"▼最低水位", ""},
        {"2004/4/3 12:00", "3.500"},
        {"平均水位", "2.000"},
    };
    // Whole rows are compared, so the blank separator, the order of the summary rows and their
    // count all matter.
    EXPECT_EQ(list.Rows, expected);
    EXPECT_EQ(list.RecordCount, 4);
}

// Kind 1 marks only the largest value (12.5); it has no ▼ heading and no average row.
TEST(RecordList, PrecipitationMarksOnlyTheLargest) {
    const SeriesSet set = SeriesOf({{1, 0, 0.0f}, {2, 0, 12.5f}, {3, 0, 4.0f}});
    const RecordList list =
        Build(1, set, "0.0", SerialFromParts(2004, 4, 1), SerialFromParts(2004, 4, 3));
    const Rows expected = {
        {"2004/4/1 0:00", "0.0"}, {"2004/4/2 0:00", "▲  12.5"}, {"2004/4/3 0:00", "4.0"},  {"", ""},
        {"データ総数", "3"},      {"▲最大日降水量", ""},        {"2004/4/2 0:00", "12.5"},
    };
    EXPECT_EQ(list.Rows, expected);
}

// Kind 2 puts ▲ on the larger value and ▼ on the smaller. Its 11 rows are 2 records, a blank, the
// count, two headings each with a date row, the average and the two coefficients. The average
// (-1.5 + 2.25) / 2 = 0.375 shows as 0.38.
TEST(RecordList, OtherSeriesEndsWithItsConversionCoefficients) {
    SeriesSet set = SeriesOf({{1, 9, -1.5f}, {2, 9, 2.25f}});
    set.RefLevel1 = 0.5f;
    set.RefLevel2 = -3;
    const RecordList list =
        Build(2, set, "0.00", SerialFromParts(2004, 4, 1), SerialFromParts(2004, 4, 3));
    ASSERT_EQ(list.Rows.size(), 11u);
    EXPECT_EQ(list.Rows[0][1], QStringLiteral("▼  -1.50"));
    EXPECT_EQ(list.Rows[1][1], QStringLiteral("▲  2.25"));
    EXPECT_EQ(list.Rows[8][0], QStringLiteral("平均値"));
    EXPECT_EQ(list.Rows[8][1], QStringLiteral("0.38"));
    // The coefficients come from RefLevel1 and RefLevel2, not from the value mask: 0.5 is written
    // " .5".
    EXPECT_EQ(list.Rows[9], (std::array<QString, 2>{"換算係数　ａ", " .5"}));
    EXPECT_EQ(list.Rows[10], (std::array<QString, 2>{"換算係数　ｂ", "-3"}));
}

// Four records, the last at noon on 4/3.
TEST(RecordList, PeriodIsInclusiveAndAnEmptyPeriodGivesNoRows) {
    const SeriesSet set = SeriesOf({{1, 0, 1}, {2, 12, 2}, {3, 0, 3}, {3, 12, 4}});
    // The period ends at 0:00 of its last day: the noon record of that day is out.
    const RecordList list =
        Build(1, set, "0", SerialFromParts(2004, 4, 1), SerialFromParts(2004, 4, 3));
    EXPECT_EQ(list.RecordCount, 3);
    // A period holding no record gives no rows at all, not even the blank or summary rows.
    EXPECT_TRUE(
        Build(1, set, "0", SerialFromParts(2004, 5, 1), SerialFromParts(2004, 5, 31)).Rows.empty());
}

// 120 daily values from 2004/1/2 make 124 rows: the records, a blank, the count, the ▲ heading and
// its date. Three pairs need ceil(124 / 3) = 42 rows a column. Row 43 is day 43, 2004/2/13, at the
// top of the second pair.
TEST(DrawRecordPage, RowsRunDownOnePairThenTheNext) {
    SeriesSet set;
    set.Resize(200);
    for (int i = 1; i <= 120; ++i) {
        set.Date[std::size_t(i)] = SerialFromParts(2004, 1, 1) + i;
        set.Value[std::size_t(i)] = float(i);
    }
    set.Count = 120;
    // A period from 0 to 1e6 takes in every record.
    const RecordList list = Build(1, set, "0.0", 0, 1e6);
    const PaperArea paper{210, 297, 200, 287};
    const SheetMetrics m = RecordListMetrics(paper, 0, 30, int(list.Rows.size()));
    ASSERT_EQ(m.PageCount, 1);
    ASSERT_EQ(m.RowsPerColumn, 42); // 124 rows in 3 pairs

    RecordingCanvas canvas;
    DrawRecordPage(canvas, list, RecordHeading{1, "降水量", "mm", "BV-1"}, m, 1);
    // 5 mm is the unprintable edge, (210 - 200) / 2 and (297 - 287) / 2; 10 and 42 are the
    // SheetLeft and SheetTop of a 0/30 margin.
    const double left = 5 + 10, top = 5 + 42;
    // Row 43 is the first row of the second pair: value right-aligned 2 mm
    // inside the pair, centred on the first row.
    const auto found = canvas.TextsOf("43.0");
    ASSERT_EQ(found.size(), 1u);
    // Pairs are 60 mm wide, so the second pair ends at left + 120.
    EXPECT_NEAR(found[0]->TopLeft.x() + found[0]->Size.width(), left + 2 * 60 - 2, 1e-9);
    // A 4.5 mm heading row sits above the first data row, whose centre is then 2.25 mm further
    // down.
    EXPECT_NEAR(found[0]->Centre().y(), top + 4.5 + 2.25, 1e-9);
    const auto date = canvas.TextsOf("2004/2/13 0:00");
    ASSERT_EQ(date.size(), 1u);
    // The date is centred 17.5 mm into its pair.
    EXPECT_NEAR(date[0]->Centre().x(), left + 60 + 17.5, 1e-9);
    // The largest value carries its mark; the title and caption sit above the table.
    EXPECT_EQ(canvas.TextsOf("▲  120.0").size(), 1u);
    ASSERT_EQ(canvas.TextsOf("降水量測定記録").size(), 1u);
    EXPECT_NEAR(canvas.TextsOf("降水量測定記録")[0]->TopLeft.y() +
                    canvas.TextsOf("降水量測定記録")[0]->Size.height(),
                top - 5, 1e-9);
    EXPECT_EQ(canvas.TextsOf("(1/1)").size(), 1u);
    // Heavy frame at the right edge of the last pair.
    EXPECT_EQ(canvas.SegmentsBetween({left + 180, top}, {left + 180, top + 4.5 + 42 * 4.5})
                  .at(0)
                  .Pen.WidthPx,
              3);
}

// Kind 2 with one record; the same list is drawn under three value headings of growing length.
TEST(DrawRecordPage, WideValueHeadingShrinksInTenthsButNotBelowFourPoints) {
    SeriesSet set = SeriesOf({{1, 0, 1}});
    const RecordList list = Build(2, set, "0", 0, 1e6);
    // A default PaperArea is enough: only the heading's font size is checked.
    const SheetMetrics m = RecordListMetrics(PaperArea{}, 0, 30, int(list.Rows.size()));
    struct Case {
        QString name;
        double size;
    };
    // Recording metrics: 0.2 mm a point and character; the heading is name + "(mm)".
    const Case cases[] = {{"ab", 10}, {"abcdefghijklm", 6.7}, {QString(60, u'x'), 4}};
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        DrawRecordPage(canvas, list, RecordHeading{2, c.name, "mm", ""}, m, 1);
        const auto heading = canvas.TextsOf(c.name + "(mm)");
        ASSERT_FALSE(heading.empty()) << c.name.toStdString();
        EXPECT_NEAR(heading[0]->Font.SizePt, c.size, 1e-6) << c.name.toStdString();
    }
}

} // namespace
