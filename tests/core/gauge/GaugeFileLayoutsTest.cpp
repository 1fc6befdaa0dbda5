// Every layout the reader accepts, read from a small fixture, and the faults
// it must report without crashing or losing what was read.
#include "GaugeFixtures.h"

#include "common/Cp932Codec.h"
#include "common/Dates.h"
#include "gauge/GaugeFileReader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A version-1 tilt file with two depths and one date. Its third row lacks the eighth field that
// version 2 uses for EveryNth, and its date line ends after two corrections with no draw flag. The
// first row's sixth and seventh fields give the counts 2 and 1.
const char* const Version1Text = "\"TIL001\",\"調査\",\"B-2\",10,5,2,1,.02\r\n"
                                 "\"\",\"\",0,\"\",0,\"\",0\r\n"
                                 "1,1,0,0,10,#1899-12-30#,#1899-12-30#\r\n"
                                 "\"1/100\",10,1,0,0\r\n"
                                 "10,1,5\r\n"
                                 "\"図\",0,\"\"\r\n"
                                 "0,12,1,\"●\",5,0\r\n0,10,1,\"●\",5,0\r\n0,4,1,\"●\",5,0\r\n"
                                 "0,3,1,\"●\",5,0\r\n0,12,1,\"●\",5,0\r\n0,10,1,\"●\",5,0\r\n"
                                 "\"\",\"\"\r\n"
                                 "0.5\r\n1\r\n"
                                 "#2010-01-02 12:00:00#,1.5,-1\r\n"
                                 "1,2,3,4\r\n5,6,7,8\r\n";

TEST(GaugeFileLayouts, Version1HasNoEveryNthAndNoDrawFlag) {
    QTemporaryDir dir;
    auto s = NewGaugeState(1);
    // The set is sized to 10 by 10 before the read, so the MaxFiles check at the end shows that
    // the read resizes from the state's limits (500 here) rather than keeping this size.
    s->GaugeData.Resize(10, 10);
    const QString path = WriteFixture(QDir(dir.path()), "v1.TLE", QString::fromUtf8(Version1Text));
    ASSERT_FALSE(ReadGaugeFile(*s, path));
    const GaugeSet& g = s->GaugeData;
    EXPECT_EQ(g.DepthCount, 2);
    EXPECT_EQ(g.DateCount, 1);
    // The first row's eighth field, .02, goes into TiltCoefficent for this TIL file.
    EXPECT_FLOAT_EQ(s->TiltCoefficent, 0.02f);
    EXPECT_FLOAT_EQ(s->GaugePlot.DepthScale, 100);
    EXPECT_EQ(s->GaugePlot.FigureNameAbove, 0);
    EXPECT_EQ(g.Date(1), SerialFromParts(2010, 1, 2, 12));
    EXPECT_FLOAT_EQ(g.Correction(1, 0), 1.5f);
    EXPECT_FLOAT_EQ(g.Correction(1, 1), -1);
    // The version-1 date line has no flag, and date 1 is still read as drawn.
    EXPECT_EQ(g.DrawFlag(1), 1);
    // Date 1, depth 2, slot 3 is the last number of "5,6,7,8".
    EXPECT_FLOAT_EQ(g.Reading(1, 2, 3), 8);
    EXPECT_EQ(g.MaxFiles(), 500); // arrays are sized from the limits on every read
}

// One layout per case. depthN is the expected Depth(n) of the last depth, and drilled is the
// expected DrilledLength, or -1 to skip that check. The r_1_n fields are the four readings of date
// 1 at the last depth. maxFiles lets a case go past the date limit.
struct PlainCase {
    const char* name;
    const char* text;
    int n, m;
    float depthN, drilled;
    double date1;
    float r_1_n_0, r_1_n_1, r_1_n_2, r_1_n_3;
    int maxFiles = 500;
};

class PlainLayouts : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainLayouts, Read) {
    const PlainCase& c = GetParam();
    QTemporaryDir dir;
    // Every case uses job 0, including the ICL text file.
    auto s = NewGaugeState(0, c.maxFiles);
    const QString path = WriteFixture(QDir(dir.path()), c.name, QString::fromUtf8(c.text));
    ASSERT_FALSE(ReadGaugeFile(*s, path));
    const GaugeSet& g = s->GaugeData;
    EXPECT_EQ(g.DepthCount, c.n);
    EXPECT_EQ(g.DateCount, c.m);
    EXPECT_FLOAT_EQ(g.Depth(c.n), c.depthN);
    // The text export holds no drilled length, so those cases pass -1.
    if (c.drilled >= 0) { EXPECT_FLOAT_EQ(g.DrilledLength, c.drilled); }
    // Each layout here stores only a day, and every case expects noon of that day.
    EXPECT_EQ(g.Date(1), c.date1);
    EXPECT_FLOAT_EQ(g.Reading(1, c.n, 0), c.r_1_n_0);
    EXPECT_FLOAT_EQ(g.Reading(1, c.n, 1), c.r_1_n_1);
    EXPECT_FLOAT_EQ(g.Reading(1, c.n, 2), c.r_1_n_2);
    EXPECT_FLOAT_EQ(g.Reading(1, c.n, 3), c.r_1_n_3);
}

// In dst5.txt each row is a depth followed by four readings, and DepthCount stays 2 even though
// the second block has only one row. In old.kei the row "3,4,5,…" is 5 April 2003 followed by four
// readings per depth. In old.dat the A pairs (1,2),(3,4) and the B pairs (5,6),(7,8) give depth 2
// the values 3, 4, 7 and 8.
INSTANTIATE_TEST_SUITE_P(
    Gauge, PlainLayouts,
    testing::Values(
        // Text export: five items fill both directions, three only direction A, for either
        // instrument.
        PlainCase{"dst5.txt",
                  "DST\r\n 2003/ 5/ 12\r\n1,1,2,3,4\r\n2,5,6,7,8\r\n 2003/ 6/ 1\r\n1,0,0,0,0\r\n",
                  2, 2, 2, -1, SerialFromParts(2003, 5, 12, 12), 5, 6, 7, 8},
        PlainCase{"dst3.txt", "DST\r\n 2003/ 5/ 12\r\n1.5,1,2\r\n", 1, 1, 1.5f, -1,
                  SerialFromParts(2003, 5, 12, 12), 1, 2, 0, 0},
        PlainCase{"icl3.txt", "ICL\r\n 2003/ 5/ 12\r\n1.5,1,2\r\n", 1, 1, 1.5f, -1,
                  SerialFromParts(2003, 5, 12, 12), 1, 2, 0, 0},
        // The text export stops when the date count reaches MaxFiles.
        PlainCase{
            "max.txt",
            "DST\r\n 2003/ 5/ 12\r\n1,1,2\r\n 2003/ 5/ 13\r\n1,3,4\r\n 2003/ 5/ 14\r\n1,5,6\r\n", 1,
            2, 1, -1, SerialFromParts(2003, 5, 12, 12), 1, 2, 0, 0, /*maxFiles=*/2},
        // Old inclinometer layout: depths every 0.5 m, drilled length N/2 + 0.5.
        PlainCase{"old.kei", "KEI,\"B-3\",4\r\n3,4,5,1,1,1,1,2,2,2,2,3,3,3,3,9,8,7,6\r\n", 4, 1,
                  2.0f, 2.5f, SerialFromParts(2003, 4, 5, 12), 9, 8, 7, 6},
        // Old pipe strain gauge layout, two directions: N pairs of A, then N pairs of B.
        PlainCase{"old.dat", "\"No.7\",2,2\r\n99,12,31,1,2,3,4,5,6,7,8\r\n", 2, 1, 2.0f, 2.0f,
                  SerialFromParts(1999, 12, 31, 12), 3, 4, 7, 8},
        PlainCase{"old1.dat", "No.7,2,1\r\n5,1,2,1,2,3,4\r\n5,1,3,1,2,3,4\r\n", 2, 2, 2.0f, 2.0f,
                  SerialFromParts(2005, 1, 2, 12), 3, 4, 0, 0},
        // More date blocks than MaxFiles: exactly MaxFiles dates.
        PlainCase{"many.dat", "No.7,1,1\r\n5,1,2,1,2\r\n5,1,3,3,4\r\n5,1,4,5,6\r\n", 1, 2, 1.0f,
                  1.0f, SerialFromParts(2005, 1, 2, 12), 1, 2, 0, 0, /*maxFiles=*/2}),
    [](const testing::TestParamInfo<PlainCase>& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so "dst5.txt"
        // becomes dst5_txt.
        QString name = QString::fromLatin1(info.param.name);
        name.replace(u'.', u'_');
        return name.toStdString();
    });

// Version-2 header up to the depth list, with depth and date counts to fill in.
QString Header(const QString& counts) {
    // Callers append the depth list and the date blocks. The date count field stays 1, yet the
    // reader goes on through every later date block, as the truncated case and the CutReads cases
    // show.
    return QStringLiteral(
               "\"STR002\",\"調査\",\"B\",1,1,%1,1,1\r\n"
               "\"\",\"\",0,\"\",0,\"\",0\r\n"
               "1,1,0,0,0,#1899-12-30#,#1899-12-30#,1\r\n"
               "\"1/200\",0,0,0,0\r\n10,1,5\r\n\"\",1,\"\"\r\n"
               "0,12,1,\"●\",5,0\r\n0,10,1,\"●\",5,0\r\n0,4,1,\"●\",5,0\r\n"
               "0,3,1,\"●\",5,0\r\n0,12,1,\"●\",5,0\r\n0,10,1,\"●\",5,0\r\n\"\",\"\"\r\n")
        .arg(counts);
}

struct BadCase {
    const char* name;
    QByteArray bytes;
    const char* faultContains; // UTF-8
    int keptDates;             // dates read before the fault
    float keptReading;         // R(1,1,0) after the fault
};

class MalformedGaugeFiles : public testing::TestWithParam<BadCase> {};

TEST_P(MalformedGaugeFiles, GiveAnErrorAndKeepWhatWasRead) {
    const BadCase& c = GetParam();
    QTemporaryDir dir;
    auto s = NewGaugeState();
    // WriteBytes hands the bytes to the reader exactly as given, so the empty and garbage cases
    // skip CP932 encoding.
    const QString path = WriteBytes(QDir(dir.path()), QString::fromLatin1(c.name), c.bytes);
    const MaybeFileError error = ReadGaugeFile(*s, path);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path, path);
    EXPECT_TRUE(error->text.contains(QString::fromUtf8(c.faultContains)))
        << error->text.toStdString();
    EXPECT_EQ(s->GaugeData.DateCount, c.keptDates);
    // In the non-empty cases with readings, this is the 7 read before the fault, taken from Block1
    // or from the first text row.
    EXPECT_FLOAT_EQ(s->GaugeData.Reading(1, 1, 0), c.keptReading);
    // The deep case claims 30000 depths, yet it must still leave DepthCount within MaxDepth, which
    // is 200 by default.
    EXPECT_LE(s->GaugeData.DepthCount, s->MaxDepth);
}

QByteArray Cp932(const QString& text) {
    QByteArray out;
    EncodeCp932(text, out);
    return out;
}

// This is the depth list for Header("1"), a single depth 1, followed by one complete date block
// whose first reading is 7.
const QString Block1 = QStringLiteral("1\r\n#2020-01-01#,0,0,1\r\n7,8,9,10\r\n");

// In truncated, the second date line counts as a date even though its readings stop after two
// numbers. In baddate, month 13 stops the read at the second date, leaving one. In blank.txt the
// empty line after the first block is the fault. In rowfirst.txt a reading row before any date
// line keeps nothing. In negative.kei the lowercase tag still selects the old layout, and its
// count -4 is named in the error.
INSTANTIATE_TEST_SUITE_P(
    Gauge, MalformedGaugeFiles,
    testing::Values(
        BadCase{"empty.STE", QByteArray(), "", 0, 0},
        BadCase{"truncated.STE", Cp932(Header("1") + Block1 + "#2020-02-01#,0,0,1\r\n11,12"), "", 2,
                7},
        BadCase{"word.STE", Cp932(Header("1") + Block1 + "#2020-02-01#,0,0,1\r\n11,abc,1,1\r\n"),
                "abc", 2, 7},
        // More depths than MaxDepth are read and dropped, so the missing ones are the fault.
        BadCase{"deep.STE", Cp932(Header("30000")), "ファイルの終わり", 0, 0},
        BadCase{"negdepth.STE", Cp932(Header("-3")), "-3", 0, 0},
        BadCase{"negdates.STE", Cp932(QStringLiteral("\"STR002\",\"調査\",\"B\",1,1,1,-2,1\r\n")),
                "-2", 0, 0},
        BadCase{"baddate.STE", Cp932(Header("1") + Block1 + "#2020-13-45#,0,0,1\r\n1,1,1,1\r\n"),
                "", 1, 7},
        BadCase{"negative.kei", Cp932(QStringLiteral("kei,B,-4\r\n")), "-4", 0, 0},
        BadCase{"blank.txt", Cp932(QStringLiteral("DST\r\n 2003/ 5/ 12\r\n1,7,2\r\n\r\n1,1,1\r\n")),
                "", 1, 7},
        BadCase{"rowfirst.txt", Cp932(QStringLiteral("DST\r\n1,7,2\r\n")), "", 0, 0},
        BadCase{"garbage.STE", QByteArray("\x00\xff\x81\x7f,\x1a\x80\"\x9f\xfc\x00\x01", 13), "", 0,
                0}),
    [](const testing::TestParamInfo<BadCase>& info) {
        // The case index leads each name so that every name stays distinct, and dots become
        // underscores.
        return std::to_string(info.index) + "_" +
               QString::fromLatin1(info.param.name).replace(u'.', u'_').toStdString();
    });

// Files beyond the limits: every layout stops after MaxFiles dates and drops
// the readings of depths after MaxDepth, keeping the dates aligned, and says so.
struct CutCase {
    const char* name;
    QString text;
    // These are the flags that ReadCut must report for this file.
    bool datesCut, depthsCut;
    float r_2_2_0; // reading of date 2, depth 2, slot 0: shows the alignment
};

class CutReads : public testing::TestWithParam<CutCase> {};

TEST_P(CutReads, StopAtTheLimitsAndSaySo) {
    const CutCase& c = GetParam();
    QTemporaryDir dir;
    // With limits of two dates and two depths, the three-date or three-depth fixtures go past
    // them.
    auto s = NewGaugeState(0, /*maxFiles=*/2, /*maxDepth=*/2);
    const QString path = WriteFixture(QDir(dir.path()), QString::fromLatin1(c.name), c.text);
    ReadCut cut;
    // Reaching a limit is not an error; the cut is reported only through ReadCut.
    ASSERT_FALSE(ReadGaugeFile(*s, path, &cut));
    EXPECT_EQ(cut.Dates, c.datesCut);
    EXPECT_EQ(cut.Depths, c.depthsCut);
    EXPECT_EQ(s->GaugeData.DateCount, 2);
    EXPECT_EQ(s->GaugeData.DepthCount, 2);
    EXPECT_FLOAT_EQ(s->GaugeData.Reading(2, 2, 0), c.r_2_2_0);
    // The message names a limit only when that limit cut the read; for example, v2dates.STE yields
    // MaxFiles and not MaxDepth.
    const QString message = ReadCutMessage(cut, s->Limits());
    EXPECT_EQ(message.contains("MaxFiles"), c.datesCut) << message.toStdString();
    EXPECT_EQ(message.contains("MaxDepth"), c.depthsCut) << message.toStdString();
}

// Builds three date blocks, 1 to 3 January 2020, with one line per depth whose first value is
// 10*j+i. Date 2, depth 2 holds 22 only if the readings of dropped depths did not shift the later
// ones.
QString ThreeBlocks(int depths) {
    QString text;
    for (int j = 1; j <= 3; ++j) {
        text += QStringLiteral("#2020-01-0%1#,0,0,1\r\n").arg(j);
        for (int i = 1; i <= depths; ++i)
            text += QStringLiteral("%1,0,0,0\r\n").arg(10 * j + i);
    }
    return text;
}

// exact.STE keeps sections 0 to 4 of ThreeBlocks(2) split on '#', which is exactly two date
// blocks, so nothing is cut. In old.dat, "No.1,3,1" gives three depths of one direction, so only
// depths are cut. cut.txt has three rows in its first block and three blocks, so both limits cut.
INSTANTIATE_TEST_SUITE_P(
    Gauge, CutReads,
    testing::Values(
        CutCase{"v2.STE", Header("3") + "1\r\n2\r\n3\r\n" + ThreeBlocks(3), true, true, 22},
        CutCase{"v2dates.STE", Header("2") + "1\r\n2\r\n" + ThreeBlocks(2), true, false, 22},
        CutCase{"exact.STE", Header("2") + "1\r\n2\r\n" + ThreeBlocks(2).section("#", 0, 4), false,
                false, 22},
        CutCase{"old.dat", "No.1,3,1\r\n5,1,1,1,0,2,0,3,0\r\n5,1,2,21,0,22,0,23,0\r\n", false, true,
                22},
        CutCase{"old.kei",
                "kei,B,3\r\n5,1,1,1,0,0,0,2,0,0,0,3,0,0,0\r\n5,1,2,21,0,0,0,22,0,0,0,23,0,0,0\r\n"
                "5,1,3,1,1,1,1,1,1,1,1,1,1,1,1\r\n",
                true, true, 22},
        CutCase{"cut.txt",
                "DST\r\n 2003/ 5/ 12\r\n1,11,0\r\n2,12,0\r\n3,13,0\r\n 2003/ 5/ 13\r\n1,21,0\r\n"
                "2,22,0\r\n 2003/ 5/ 14\r\n1,31,0\r\n",
                true, true, 22}),
    [](const testing::TestParamInfo<CutCase>& info) {
        QString name = QString::fromLatin1(info.param.name);
        name.replace(u'.', u'_');
        return name.toStdString();
    });

} // namespace
