// Merging a second file appends its dates after the last date in use and
// stores its readings by row number.
#include "GaugeFixtures.h"

#include "common/Dates.h"
#include "state/GaugeFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An open set with `dates` dates and two depths at 1 and 2 m.
std::unique_ptr<CommonState> OpenSet(int dates, int maxFiles = 500) {
    // The date capacity comes from maxFiles, so the limit test can lower it to 7 and make the
    // merge stop after two new dates.
    auto s = NewGaugeState(0, maxFiles);
    GaugeSet& g = s->GaugeData;
    // Depths are indexed from 1; index 3 is never set here, and the merge tests later check that
    // it is still 0.
    g.DepthCount = 2;
    g.Depth(1) = 1;
    g.Depth(2) = 2;
    g.SurveyName = "open";
    // Date j is noon on 1 January + (j − 1) days of 2020, and slot 0 of depth row 1 holds j. With
    // OpenSet(5), date 5 reads 5, which shows whether the merge overwrote an open date.
    for (int j = 1; j <= dates; ++j) {
        g.Date(j) = SerialFromParts(2020, 1, j, 12);
        g.Reading(j, 1, 0) = float(j);
    }
    // DateCount is set only after all the slots are filled. The merge appends after this count, so
    // with 5 open dates the first merged date lands in slot 6.
    g.DateCount = dates;
    return s;
}

// Each case is one file layout plus what slot 6 must hold after merging it into a five-date set.
struct MergeCase {
    const char* name;
    const char* text;
    // This count is checked twice, once against the result and once against the growth of
    // DateCount.
    int datesAdded;
    double firstNewDate;
    float r0, r1, r2, r3; // readings of depth row 1 of the first new date
    // Expected Correction(6, 0). In the STE cases it is the 2.5 that follows the date in the block
    // header line "#2022-01-01 12:00:00#,2.5,1".
    float corrA;
    float row3Reading0; // a row beyond the open set's depth count
};

// A parameterised fixture; each MergeCase below runs as its own test.
class MergeLayouts : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeLayouts, AppendAfterTheLastDate) {
    const MergeCase& c = GetParam();
    // The temporary folder and the fixture written into it are removed when the test ends.
    QTemporaryDir dir;
    auto s = OpenSet(5);
    const QString path = WriteFixture(QDir(dir.path()), c.name, QString::fromUtf8(c.text));
    // The merge reads the file at path and writes the new dates into *s in place.
    const GaugeMergeResult result = MergeGaugeFile(*s, path);
    // The error text is streamed only when the assertion fails, which is when an error is present.
    ASSERT_FALSE(result.error) << result.error->text.toStdString();
    // A successful merge sets no limits message either, unlike the limit test below.
    ASSERT_FALSE(result.message);
    const GaugeSet& g = s->GaugeData;
    EXPECT_EQ(result.datesAdded, c.datesAdded);
    EXPECT_EQ(g.DateCount, 5 + c.datesAdded);
    // For two.txt, "9,1,2,3,4" is the first row after " 2021/ 3/ 4", so slot 6 gets that date and
    // row 1 gets readings 1, 2, 3 and 4.
    EXPECT_EQ(g.Date(6), c.firstNewDate);
    EXPECT_FLOAT_EQ(g.Reading(6, 1, 0), c.r0);
    EXPECT_FLOAT_EQ(g.Reading(6, 1, 1), c.r1);
    EXPECT_FLOAT_EQ(g.Reading(6, 1, 2), c.r2);
    EXPECT_FLOAT_EQ(g.Reading(6, 1, 3), c.r3);
    EXPECT_FLOAT_EQ(g.Correction(6, 0), c.corrA);
    // Rows past the open set's DepthCount are still stored. In two.txt the third row "9,33,0,0,0"
    // puts 33 into slot 0 of depth row 3.
    EXPECT_FLOAT_EQ(g.Reading(6, 3, 0), c.row3Reading0);
    // Depths, depth count, header and the open dates stay as they were.
    EXPECT_EQ(g.DepthCount, 2);
    EXPECT_FLOAT_EQ(g.Depth(1), 1);
    // Depths come only from the open set; the merge leaves unused depth slots untouched.
    EXPECT_FLOAT_EQ(g.Depth(3), 0);
    EXPECT_EQ(g.SurveyName, "open");
    // Date 5 still reads 5, so no merged row landed on the last open date.
    EXPECT_FLOAT_EQ(g.Reading(5, 1, 0), 5);
}

// The suite is instantiated once per MergeCase, under the prefix Gauge.
INSTANTIATE_TEST_SUITE_P(
    Gauge, MergeLayouts,
    testing::Values(
        // Text export: dates 6 and 7; three rows although the open set has two depths.
        MergeCase{"two.txt",
                  "DST\r\n 2021/ 3/ 4\r\n9,1,2,3,4\r\n9,0,0,0,0\r\n9,33,0,0,0\r\n 2021/ 4/ "
                  "4\r\n9,1,1\r\n",
                  2, SerialFromParts(2021, 3, 4, 12), 1, 2, 3, 4, 0, 33},
        MergeCase{"icl3.txt", "ICL\r\n 2021/ 3/ 4\r\n9,1,2\r\n", 1, SerialFromParts(2021, 3, 4, 12),
                  1, 2, 0, 0, 0, 0},
        // Rows before the first date line would overwrite date 5: they are skipped.
        MergeCase{"early.txt", "DST\r\n9,77,77\r\n 2021/ 3/ 4\r\n9,1,2\r\n", 1,
                  SerialFromParts(2021, 3, 4, 12), 1, 2, 0, 0, 0, 0},
        MergeCase{"v1.STE",
                  "\"STR001\",\"x\",\"y\",0,0,3,1,1\r\n"
                  "\"\",\"\",0,\"\",0,\"\",0\r\n1,1,0,0,0,#1899-12-30#,#1899-12-30#\r\n"
                  "\"1/200\",0,0,0,0\r\n10,1,5\r\n\"図\",1,\"メモ\"\r\n"
                  "0,12,1,\"●\",5,0\r\n0,10,1,\"●\",5,0\r\n0,4,1,\"●\",5,0\r\n"
                  "0,3,1,\"●\",5,0\r\n0,12,1,\"●\",5,0\r\n0,10,1,\"●\",5,0\r\n\"\",\"\"\r\n"
                  "5\r\n6\r\n7\r\n"
                  "#2022-01-01 12:00:00#,2.5,1\r\n1,2,3,4\r\n0,0,0,0\r\n44,0,0,0\r\n",
                  1, SerialFromParts(2022, 1, 1, 12), 1, 2, 3, 4, 2.5f, 44},
        // Version 2 as version 1 with the draw flag in the block header.
        MergeCase{"v2.STE",
                  "\"STR002\",\"x\",\"y\",0,0,1,2,1\r\n"
                  "\"\",\"\",0,\"\",0,\"\",0\r\n1,1,0,0,0,#1899-12-30#,#1899-12-30#,1\r\n"
                  "\"1/200\",0,0,0,0\r\n10,1,5\r\n\"図\",1,\"メモ,\r\n二行\"\r\n"
                  "0,12,1,\"●\",5,0\r\n0,10,1,\"●\",5,0\r\n0,4,1,\"●\",5,0\r\n"
                  "0,3,1,\"●\",5,0\r\n0,12,1,\"●\",5,0\r\n0,10,1,\"●\",5,0\r\n\"\",\"\"\r\n"
                  "5\r\n"
                  "#2022-01-01 12:00:00#,2.5,1,0\r\n1,2,3,4\r\n#2022-02-01 "
                  "12:00:00#,0,0,0\r\n1,1,1,1\r\n",
                  2, SerialFromParts(2022, 1, 1, 12), 1, 2, 3, 4, 2.5f, 0},
        // An item that cannot be converted is skipped; the next item goes on.
        MergeCase{"skip.kei", "kei,\"B\",1\r\n21,3,4,1,x,3,4\r\n", 1,
                  SerialFromParts(2021, 3, 4, 12), 1, 0, 3, 4, 0, 0},
        MergeCase{"old.dat", "\"No\",1,2\r\n21,3,4,1,2,3,4\r\n", 1, SerialFromParts(2021, 3, 4, 12),
                  1, 2, 3, 4, 0, 0}),
    [](const testing::TestParamInfo<MergeCase>& info) {
        // Test names may hold only letters, digits and underscores, so "two.txt" becomes
        // "two_txt".
        return QString::fromLatin1(info.param.name).replace(u'.', u'_').toStdString();
    });

// The draw flag of slot 2 is cleared before the merge. The one new date lands in slot 2, and the
// flag is still 0 afterwards, so merging this text file does not set it.
TEST(MergeGaugeFile, MergedDatesKeepTheirDrawFlag) {
    QTemporaryDir dir;
    auto s = OpenSet(1);
    s->GaugeData.DrawFlag(2) = 0;
    const QString path = WriteFixture(QDir(dir.path()), "a.txt", "DST\r\n 2021/ 3/ 4\r\n9,1,2\r\n");
    ASSERT_FALSE(MergeGaugeFile(*s, path).error);
    EXPECT_EQ(s->GaugeData.DrawFlag(2), 0);
}

TEST(MergeGaugeFile, StopsAtTheLimitsWithTheLimitsMessageAndKeepsWhatFitted) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    struct Case {
        QString name, text;
        int maxFiles;
        int datesAdded;
    };
    // dates.txt has three dates but room for only two after the five open ones (5 + 2 = 7).
    // rows.dat and huge.dat carry header counts of 201 and 70000 and add no date.
    const Case cases[] = {
        {"dates.txt",
         "DST\r\n 2021/ 3/ 4\r\n9,1,2\r\n 2021/ 3/ 5\r\n9,1,2\r\n 2021/ 3/ 6\r\n9,1,2\r\n", 7, 2},
        {"rows.dat", "No,201,1\r\n21,3,4\r\n", 500, 0},
        {"huge.dat", "No,70000,1\r\n", 500, 0},
    };
    // Each case gets a fresh five-date set with its own capacity.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        auto s = OpenSet(5, c.maxFiles);
        const GaugeMergeResult result = MergeGaugeFile(*s, WriteFixture(d, c.name, c.text));
        // Reaching a limit is not an error: no error is set, but a message is.
        EXPECT_FALSE(result.error);
        ASSERT_TRUE(result.message);
        // The message always names 200 and the case's own maxFiles, so it reads 7 for dates.txt
        // and 500 for the other two.
        EXPECT_EQ(
            result.message->text,
            QString::fromUtf8("データの最大深度は 200点、最大回数は %1回です。").arg(c.maxFiles));
        EXPECT_EQ(result.message->title, QString::fromUtf8("メモリのオーバーフロー"));
        EXPECT_EQ(result.datesAdded, c.datesAdded);
        // Dates that fitted before the limit stay in the set.
        EXPECT_EQ(s->GaugeData.DateCount, 5 + c.datesAdded);
    }
}

TEST(MergeGaugeFile, MissingOrEmptyFileIsAnErrorThatChangesNothing) {
    QTemporaryDir dir;
    // One state serves both paths, so the second check also shows that the first failed attempt
    // left DateCount at 3.
    auto s = OpenSet(3);
    for (const QString& path :
         {QDir(dir.path()).filePath("none.STE"), WriteFixture(QDir(dir.path()), "e.STE", "")}) {
        const GaugeMergeResult result = MergeGaugeFile(*s, path);
        ASSERT_TRUE(result.error);
        // The error names the path that failed.
        EXPECT_EQ(result.error->path, path);
        EXPECT_EQ(s->GaugeData.DateCount, 3);
    }
}

// A date that cannot be read would leave an empty date slot, and the date
// count would end there: that date and every later one would be lost. The
// merge stops with its position and leaves the open set as it was.
TEST(MergeGaugeFile, AnUnreadableDateStopsTheMergeAndChangesNothing) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    // A shared version-2 STE header that each case ends with its own date blocks; its last line
    // "1" comes just before the first block.
    const QString v2Head = "\"STR002\",\"s\",\"n\",1,1,1,3,1\r\n\"\",\"\",0,\"\",0,\"\",0\r\n"
                           "0,0,0,0,0,#2020-01-01#,#2020-01-01#,1\r\n\"1/200\",1,1,1,1\r\n"
                           "1,1,1\r\n\"f\",1,\"\"\r\n" +
                           QString("0,0,1,\"\",1,1\r\n").repeated(6) + "\"\",\"\"\r\n1\r\n";
    struct Case {
        QString name, text;
        int position;
    };
    // Positions count dates from 1 within the merged file. In v2.STE the second block's
    // "#2021-13-45#" fails, so position 2. In text.txt "not a date" is the third date line, so
    // position 3. In old.kei "21,2,30" would be 30 February 2021, so position 2.
    const Case cases[] = {
        {"v2.STE",
         v2Head + "#2021-03-04#,0,0,1\r\n1,2,3,4\r\n#2021-13-45#,0,0,1\r\n1,2,3,4\r\n"
                  "#2021-03-06#,0,0,1\r\n1,2,3,4\r\n",
         2},
        {"empty-date.STE", v2Head + "#2021-03-04#,0,0,1\r\n1,2,3,4\r\n,0,0,1\r\n1,2,3,4\r\n", 2},
        {"text.txt",
         "DST\r\n 2021/ 3/ 4\r\n9,1,2\r\n 2021/ 3/ 5\r\n9,1,2\r\nnot a date\r\n9,1,2\r\n"
         " 2021/ 3/ 7\r\n9,1,2\r\n",
         3},
        {"old.kei", "kei,\"B\",1\r\n21,3,4,1,2,3,4\r\n21,2,30,1,2,3,4\r\n21,3,6,1,2,3,4\r\n", 2},
        {"old.dat", "\"No\",1,1\r\n21,3,4,1,2\r\n21,x,5,1,2\r\n21,3,6,1,2\r\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // 24 open dates, so any partial append would show past slot 24.
        auto s = OpenSet(24);
        // A full copy of the set, compared slot by slot after the failed merge.
        const GaugeSet before = s->GaugeData;
        const GaugeMergeResult result = MergeGaugeFile(*s, WriteFixture(d, c.name, c.text));
        ASSERT_TRUE(result.error);
        // The message starts with the 1-based position of the date that could not be read.
        EXPECT_TRUE(result.error->text.startsWith(
            QString::fromUtf8("%1 番目の日付が読めません").arg(c.position)))
            << result.error->text.toStdString();
        // No date is counted as added even when earlier dates in the file were readable.
        EXPECT_EQ(result.datesAdded, 0);
        const GaugeSet& g = s->GaugeData;
        EXPECT_EQ(g.DateCount, 24);
        // The whole capacity is compared, not just the first 24 slots. Readings written past
        // DateCount and left behind would fail here too.
        for (int j = 1; j <= g.MaxFiles(); ++j) {
            ASSERT_EQ(g.Date(j), before.Date(j)) << j;
            for (int i = 0; i <= g.MaxDepth(); ++i)
                for (int slot = 0; slot < GaugeSet::ReadingSlots; ++slot)
                    ASSERT_EQ(g.Reading(j, i, slot), before.Reading(j, i, slot)) << j << ' ' << i;
        }
    }
}

} // namespace
