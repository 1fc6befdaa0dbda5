// Appending a second series file: rows behind N, line flags per form, the
// limit, the kind deciding the untagged old forms, and a failing record.
#include "SeriesTestFiles.h"

#include "common/Dates.h"
#include "state/MergeSeriesFile.h"

namespace {

// Dates are day serials whose fraction is the time: 12:00 adds 0.5.
constexpr double Apr1 = 37712; // 2003-04-01

// The tag line and two "9,9" lines are header; the ten records go behind 30 existing rows, giving
// Total 40. Row 3 is 4/4 12:00, that is Apr1 + 3.5, and its flag is 3 % 2 = 1. The file's point
// name leaves the set's own name as it was.
TEST_F(SeriesFiles, MergeTakesTheRecordsBehindTheRowsAndSkipsTheHeader) {
    QString text = QStringLiteral("\"WLF002\",\"別の種別\",\"別の地点\"\r\n9,9\r\n9,9\r\n");
    for (int i = 0; i < 10; ++i)
        text += QStringLiteral("#2003-04-%1 12:00:00#,%2,%3\r\n")
                    .arg(i + 1, 2, 10, QLatin1Char('0'))
                    .arg(i + 0.5)
                    .arg(i % 2);
    const QString path = Fixture("ten.WLE", text);
    state->Series.LevelSet.PointName = QStringLiteral("元の地点");
    const SeriesMergeResult r = MergeSeriesFile(*state, path, 30);
    EXPECT_FALSE(r.Error);
    EXPECT_EQ(r.Total, 40);
    ASSERT_EQ(r.Rows.size(), 10u);
    EXPECT_EQ(r.Rows[3].Date, Apr1 + 3.5);
    EXPECT_EQ(r.Rows[3].Value, 3.5f);
    EXPECT_EQ(r.Rows[3].LineFlag, 1);
    EXPECT_EQ(r.Rows[4].LineFlag, 0);
    EXPECT_EQ(state->Series.LevelSet.PointName, "元の地点");
    EXPECT_EQ(state->RowPointName[0], "");

    // With a limit of 100, starting at 97 leaves room for 3 rows, and starting at 100 leaves none.
    state->MaxWLdata = 100;
    const SeriesMergeResult nearFull = MergeSeriesFile(*state, path, 97);
    EXPECT_EQ(nearFull.Total, 100);
    EXPECT_EQ(nearFull.Rows.size(), 3u);
    EXPECT_EQ(MergeSeriesFile(*state, path, 100).Rows.size(), 0u);
}

struct MergeCase {
    const char* what;
    int kind; // the window's SeriesKind
    const char* text;
    std::vector<MergedRow> rows;
};

// WLF001 sets flag 1 with no flag column, TDF002 reads its flag from the record, and RDF001 and
// RIN give -1. WAT and XLS split or join the date and time, so 6:00 adds 0.25. The untagged form
// reads year, month, day, value, and its 2003/2/31 row comes back with date 0 and flag -1.
const MergeCase MergeCases[] = {
    {"WLF001", 2, "\"WLF001\",\"a\",\"b\"\r\n1,2\r\n3,4\r\n#2003-04-01#,2\r\n", {{Apr1, 2, 1}}},
    {"TDF002 header of four lines",
     0,
     "\"TDF002\",\"a\",\"b\"\r\n1,2\r\n3,4\r\n\"v\",\"u\",2\r\n#2003-04-01#,2,0\r\n",
     {{Apr1, 2, 0}}},
    {"RDF001 gives no line flag",
     0,
     "\"RDF001\",\"a\",\"b\"\r\n#2003-04-01#,12.5\r\n",
     {{Apr1, 12.5f, -1}}},
    {"XLS", 1, "XLS,\"p\"\r\n2003/4/1 12:00,3\r\n", {{Apr1 + 0.5, 3, 1}}},
    {"WAT: date, time, value",
     2,
     "WAT\r\n2003/04/01,12:00,2.5\r\n2003/04/02,6:00,3.5,1\r\n",
     {{Apr1 + 0.5, 2.5f, 1}, {Apr1 + 1.25, 3.5f, 1}}},
    {"OTH of the program's own export",
     0,
     "OTH\r\n\"2003/04/01 , 12:00:00\",-.5\r\n",
     {{Apr1 + 0.5, -0.5f, 1}}},
    {"RIN with two and four fields",
     0,
     "RIN\r\n\"2003/04/01\",4\r\n2003/04/02,0:00,5,x\r\n",
     {{Apr1, 4, -1}, {Apr1 + 1, 5, -1}}},
    {"untagged, window kind water level",
     0,
     "\"P\",\"x\",1,2\r\n2003,4,1,2.5\r\n2003,2,31,1\r\n",
     {{Apr1, 2.5f, 1}, {0, 1, -1}}},
};

TEST_F(SeriesFiles, MergeReadsEveryFormWithItsLineFlags) {
    for (const MergeCase& c : MergeCases) {
        SCOPED_TRACE(c.what);
        state->SeriesKind = c.kind;
        // Every call starts from 2 rows, so Total is 2 plus the rows read.
        const SeriesMergeResult r =
            MergeSeriesFile(*state, Fixture("m.dat", QString::fromUtf8(c.text)), 2);
        EXPECT_FALSE(r.Error);
        EXPECT_EQ(r.Total, 2 + int(c.rows.size()));
        ASSERT_EQ(r.Rows.size(), c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_NEAR(r.Rows[i].Date, c.rows[i].Date, 1e-9) << i;
            EXPECT_EQ(r.Rows[i].Value, c.rows[i].Value) << i;
            EXPECT_EQ(r.Rows[i].LineFlag, c.rows[i].LineFlag) << i;
        }
    }
}

TEST_F(SeriesFiles, MergeOfTheOldYearlyRainFormSkipsDryDays) {
    // Year 2003, then 31 values for each of 12 months; only 4/1 to 4/3 are not zero.
    QString text = QStringLiteral("\"P\",2003");
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d)
            text += m == 4 && d <= 3 ? QStringLiteral(",%1").arg(d) : ",0";
    state->SeriesKind = 1;
    const SeriesMergeResult r = MergeSeriesFile(*state, Fixture("y.RDF", text), 0);
    EXPECT_FALSE(r.Error);
    ASSERT_EQ(r.Rows.size(), 3u);
    // Day d of April is Apr1 + d - 1; dry days make no row.
    EXPECT_EQ(r.Rows[2].Date, Apr1 + 2);
    EXPECT_EQ(r.Rows[2].Value, 3);
    EXPECT_EQ(r.Rows[2].LineFlag, -1);
}

TEST_F(SeriesFiles, MergeFailureReturnsTheRecordsReadBeforeIt) {
    const SeriesMergeResult r = MergeSeriesFile(
        *state,
        Fixture("bad.WLE",
                "\"WLF002\",\"a\",\"b\"\r\n1,2\r\n3,4\r\n#2003-04-01#,1,1\r\n#x#,2,1\r\n"),
        5);
    // "#x#" is not a date, so reading stops there; the one record read before it is kept and Total
    // grows from 5 to 6.
    ASSERT_TRUE(r.Error);
    EXPECT_EQ(r.Rows.size(), 1u);
    EXPECT_EQ(r.Total, 6);
    const SeriesMergeResult missing = MergeSeriesFile(*state, Path("none.WLE"), 5);
    EXPECT_TRUE(missing.Error);
    // A missing file adds nothing, so Total stays at the 5 passed in.
    EXPECT_EQ(missing.Total, 5);
}

} // namespace
