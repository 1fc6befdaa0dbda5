// Version-2 files and the text export read back to the data set they were written from.
#include "GaugeFixtures.h"

#include "common/Dates.h"
#include "state/GaugeFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Three depths, two dates, every header field and plot setting used.
const char* const Version2Text =
    "\"STR002\",\"〇〇地区地すべり調査\",\"BV-1\",15.5,102.25,3,2,1.5\r\n"
    "\"BV-1.WLE\",\"BV-1.RDF\",1,\"\",0,\"\",0\r\n"
    "1,1,0,0,15,#2023-04-01#,#2023-06-01#,2\r\n"
    "\"1/200\",1000,.5,30,20\r\n"
    "10,1,5\r\n"
    "\"パイプ歪計変動図\",1,\"一行目\r\n二行目\"\r\n"
    "0,12,1,\"●\",5,1\r\n"
    "0,10,1,\"●\",5,1\r\n"
    "1,4,2,\"○\",3.5,0\r\n"
    "0,3,1,\"×\",5,0\r\n"
    "0,12,1,\"なし\",5,1\r\n"
    "0,10,1,\"●\",5,0\r\n"
    "\"2,3\",\"\"\r\n"
    "1\r\n"
    "2\r\n"
    "3.5\r\n"
    "#2023-04-15 12:00:00#,10,-2.5,1\r\n"
    "100,-100,50,-50\r\n"
    "1E-04,0,0,0\r\n"
    "-12.25,3,4,5\r\n"
    "#2023-05-15 09:30:00#,0,0,0\r\n"
    "101,-99,52,-48\r\n"
    "2,1,0,0\r\n"
    "-12,3,4,5\r\n";

TEST(GaugeFileRoundTrip, Version2ReadsAndWritesByteForByte) {
    QTemporaryDir dir;
    auto s = NewGaugeState();
    const QString in = WriteFixture(QDir(dir.path()), "in.STE", QString::fromUtf8(Version2Text));
    // Version2Text holds three depths and two dates, and each date line ends in a draw flag: 1 for
    // date 1, 0 for date 2.
    ASSERT_FALSE(ReadGaugeFile(*s, in));

    const GaugeSet& g = s->GaugeData;
    EXPECT_EQ(g.SurveyName, QString::fromUtf8("〇〇地区地すべり調査"));
    EXPECT_EQ(g.DepthCount, 3);
    EXPECT_EQ(g.DateCount, 2);
    EXPECT_FLOAT_EQ(s->StrCoefficent, 1.5f);
    EXPECT_EQ(s->WaterLevelFile, "BV-1.WLE");
    // The third row's eighth field, 2, is EveryNth.
    EXPECT_EQ(s->GaugePlot.EveryNth, 2);
    EXPECT_EQ(s->GaugePlot.EndIsLatest, 1);
    EXPECT_EQ(s->GaugePlot.DaysDiagramOn, 1); // row 4 is drawn
    EXPECT_FLOAT_EQ(s->GaugePlot.DepthScale, 200);
    EXPECT_EQ(s->GaugePlot.FigureName, QString::fromUtf8("パイプ歪計変動図"));
    EXPECT_EQ(g.Memo, QString::fromUtf8("一行目\r\n二行目"));
    EXPECT_EQ(s->RowStyles[2].Mark, QString::fromUtf8("○"));
    EXPECT_FLOAT_EQ(s->RowStyles[2].MarkSize, 3.5f);
    EXPECT_FLOAT_EQ(g.Depth(3), 3.5f);
    EXPECT_EQ(g.Date(2), SerialFromParts(2023, 5, 15, 9, 30));
    EXPECT_FLOAT_EQ(g.Correction(1, 1), -2.5f);
    // "1E-04" at date 1, depth 2, slot 0 reads as 0.0001.
    EXPECT_FLOAT_EQ(g.Reading(1, 2, 0), 1e-4f);
    EXPECT_FLOAT_EQ(g.Reading(2, 1, 3), -48);
    EXPECT_EQ(g.DrawFlag(2), 0);

    const QString out = QDir(dir.path()).filePath("out.STE");
    // The written bytes must equal the fixture's, so the writer has to reproduce spellings such as
    // ".5", "1E-04" and "-12.25", as well as the memo's quoted line break.
    ASSERT_FALSE(WriteGaugeFile(*s, out));
    const QByteArray written = FileBytes(out);
    EXPECT_EQ(written, FileBytes(in));
    EXPECT_EQ(written.count("\r\n"), 24 + 1); // 24 lines, one of them a memo with a line break
}

TEST(GaugeFileRoundTrip, MagicFollowsTheExtensionNotTheJob) {
    QTemporaryDir dir;
    auto s = NewGaugeState(/*job=*/1);
    s->StrCoefficent = 3;
    s->TiltCoefficent = 0.25f;
    const QString ste = QDir(dir.path()).filePath("a.STE");
    const QString tle = QDir(dir.path()).filePath("b.tle");
    // The job is 1, yet a.STE still gets STR002, and the lowercase b.tle gets TIL002.
    ASSERT_FALSE(WriteGaugeFile(*s, ste));
    ASSERT_FALSE(WriteGaugeFile(*s, tle));
    EXPECT_TRUE(FileBytes(ste).startsWith("\"STR002\""));
    EXPECT_TRUE(FileBytes(tle).startsWith("\"TIL002\""));
    s->TiltCoefficent = 1;
    // Reading the .tle back restores 0.25, so the coefficient written there was TiltCoefficent.
    ASSERT_FALSE(ReadGaugeFile(*s, tle));
    EXPECT_FLOAT_EQ(s->TiltCoefficent, 0.25f);

    // Any other extension is refused instead of leaving an empty file behind.
    const QString other = QDir(dir.path()).filePath("c.dat");
    const MaybeFileError error = WriteGaugeFile(*s, other);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path, other);
    // The refusal comes before any file is created.
    EXPECT_FALSE(QFile::exists(other));
}

TEST(GaugeFileRoundTrip, TextWithAQuoteIsRefusedAndTheOldFileStays) {
    QTemporaryDir dir;
    auto s = NewGaugeState();
    const QString path = QDir(dir.path()).filePath("a.STE");
    ASSERT_FALSE(WriteGaugeFile(*s, path));
    const QByteArray before = FileBytes(path);
    s->GaugeData.Memo = "say \"hi\"";
    // A double quote in the memo makes the write fail, and the earlier file keeps its bytes.
    ASSERT_TRUE(WriteGaugeFile(*s, path));
    EXPECT_EQ(FileBytes(path), before);
}

// Fills n depths 0.5 apart and dates at noon on the 3rd of months 1 to m. Each reading is
// (100j+i)/8 - 1.1*slot; for example, date 1, depth 2, slot 1 gives 12.75 - 1.1 = 11.65.
void FillSmallSet(CommonState& s, int n, int m) {
    GaugeSet& g = s.GaugeData;
    g.DepthCount = n;
    g.DateCount = m;
    for (int i = 1; i <= n; ++i)
        g.Depth(i) = 0.5f * float(i);
    for (int j = 1; j <= m; ++j) {
        g.Date(j) = SerialFromParts(2024, j, 3, 12);
        for (int i = 1; i <= n; ++i)
            for (int slot = 0; slot < 4; ++slot)
                g.Reading(j, i, slot) = float(j * 100 + i) / 8 - float(slot) * 1.1f;
    }
}

TEST(GaugeFileRoundTrip, TextExportCarriesDepthsReadingsAndDays) {
    struct Case {
        int job;
        bool directionB;
    };
    // This covers both jobs, with and without direction B. Job 1 exports ICL and job 0 exports
    // DST.
    for (const Case c : {Case{0, true}, Case{0, false}, Case{1, true}, Case{1, false}}) {
        SCOPED_TRACE(testing::Message() << "job " << c.job << " B " << c.directionB);
        QTemporaryDir dir;
        auto s = NewGaugeState(c.job);
        FillSmallSet(*s, 4, 3);
        // Row 1's draw flag decides whether direction B is exported; with it off, slots 2 and 3
        // read back as 0.
        s->RowStyles[1].Draw = c.directionB ? 1 : 0;
        const QString path = QDir(dir.path()).filePath("x.txt");
        ASSERT_FALSE(WriteGaugeFile(*s, path));
        EXPECT_TRUE(FileBytes(path).startsWith(c.job == 1 ? "ICL\r\n 2024/ 1/ 3\r\n"
                                                          : "DST\r\n 2024/ 1/ 3\r\n"));

        auto back = NewGaugeState(c.job);
        ASSERT_FALSE(ReadGaugeFile(*back, path));
        const GaugeSet& a = s->GaugeData;
        const GaugeSet& b = back->GaugeData;
        ASSERT_EQ(b.DepthCount, 4);
        ASSERT_EQ(b.DateCount, 3);
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(b.Date(j), a.Date(j)); // measured at 12:00, the hour the export implies
            for (int i = 1; i <= 4; ++i) {
                EXPECT_EQ(b.Depth(i), a.Depth(i));
                for (int slot = 0; slot < 4; ++slot)
                    EXPECT_EQ(b.Reading(j, i, slot),
                              c.directionB || slot < 2 ? a.Reading(j, i, slot) : 0.0f);
            }
        }
    }
}

} // namespace
