// The gauge file read into and written from values: a read touches nothing
// but the value it returns, keeps what the layout does not hold from the value
// it was given, and what is written from a value reads back the same.
#include "GaugeFixtures.h"

#include "common/Dates.h"
#include "gauge/GaugeEntryChanges.h"
#include "gauge/GaugeFileReader.h"
#include "gauge/GaugeFileWriter.h"
#include "state/GaugeFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Version 1, two depths, one date whose last reading line holds no number.
const char* const BrokenVersion1Text = "\"STR001\",\"調査\",\"B-2\",10,5,2,1,1.5\r\n"
                                       "\"W.WLE\",\"\",0,\"\",0,\"\",0\r\n"
                                       "1,1,0,0,10,#1899-12-30#,#1899-12-30#\r\n"
                                       "\"1/100\",10,1,0,0\r\n"
                                       "10,1,5\r\n"
                                       "\"図\",0,\"\"\r\n"
                                       "0,12,1,\"●\",5,0\r\n0,10,1,\"●\",5,0\r\n0,4,1,\"●\",5,0\r\n"
                                       "0,3,1,\"●\",5,0\r\n0,12,1,\"●\",5,0\r\n0,10,1,\"●\",5,0\r\n"
                                       "\"\",\"\"\r\n"
                                       "0.5\r\n1\r\n"
                                       "#2010-01-02 12:00:00#,1.5,-1\r\n"
                                       "1,2,3,4\r\n5,6,x,8\r\n";

TEST(GaugeFileValue, AFaultEndsTheReadInTheValueAndTheOpenSetStaysAsItWas) {
    QTemporaryDir dir;
    // Limits of 10 files and 10 depths are set; the read value must be sized from these, as the
    // MaxFiles check shows.
    auto s = NewGaugeState(0, 10, 10);
    // The open set holds its own data, so any write by ReadGauge into the state would show.
    GaugeSet& open = s->GaugeData;
    open.SurveyName = QStringLiteral("open");
    open.DepthCount = 1;
    open.Depth(1) = 2;
    open.DateCount = 1;
    open.Date(1) = 45000.5;
    const QString path =
        WriteFixture(QDir(dir.path()), "broken.STE", QString::fromUtf8(BrokenVersion1Text));

    // ReadGauge returns the content and the error as a value, taking only the limits from the
    // state.
    const GaugeFileRead read = ReadGauge(path, s->Limits());
    ASSERT_TRUE(read.Error);
    EXPECT_EQ(read.Error->path, path);
    // The content holds everything read before the "x" on the last reading line.
    const GaugeSet& g = read.Content.Data;
    EXPECT_EQ(g.SurveyName, "調査");
    EXPECT_EQ(read.Content.WaterLevelFile, "W.WLE");
    EXPECT_FLOAT_EQ(read.Content.StrCoefficent, 1.5f);
    EXPECT_EQ(g.DepthCount, 2);
    EXPECT_EQ(g.DateCount, 1);
    EXPECT_EQ(g.Date(1), SerialFromParts(2010, 1, 2, 12));
    EXPECT_FLOAT_EQ(g.Reading(1, 2, 1), 6); // read before the fault
    EXPECT_FLOAT_EQ(g.Reading(1, 2, 3), 0); // after it
    EXPECT_EQ(g.MaxFiles(), 10);

    // After the failed ReadGauge, the state still has its own name, date, coefficient 1 and empty
    // water level file.
    EXPECT_EQ(open.SurveyName, "open");
    EXPECT_EQ(open.DateCount, 1);
    EXPECT_EQ(open.Date(1), 45000.5);
    EXPECT_FLOAT_EQ(s->StrCoefficent, 1.0f);
    EXPECT_TRUE(s->WaterLevelFile.isEmpty());

    // The state's entry point keeps what was read before the fault.
    ASSERT_TRUE(ReadGaugeFile(*s, path));
    EXPECT_EQ(open.SurveyName, "調査");
    EXPECT_EQ(s->WaterLevelFile, "W.WLE");
    EXPECT_FLOAT_EQ(open.Reading(1, 2, 1), 6);
}

TEST(GaugeFileValue, WhatTheLayoutDoesNotHoldComesFromTheGivenContent) {
    QTemporaryDir dir;
    const QString path = WriteFixture(QDir(dir.path()), "t.TXT",
                                      QStringLiteral("DST\r\n 2010/ 1/ 2\r\n1.5,10,20\r\n"));
    // The text layout has no place for these fields, so the read starts from them and changes only
    // what the file holds.
    GaugeFileContent over;
    over.Data.SurveyName = QStringLiteral("kept");
    over.WaterLevelFile = QStringLiteral("W.WLE");
    over.StrCoefficent = 3;
    over.Plot.FigureName = QStringLiteral("図");

    const GaugeFileRead read = ReadGauge(path, DataLimits{}, over);
    ASSERT_FALSE(read.Error);
    const GaugeFileContent& c = read.Content;
    EXPECT_EQ(c.Data.SurveyName, "kept");
    EXPECT_EQ(c.WaterLevelFile, "W.WLE");
    EXPECT_FLOAT_EQ(c.StrCoefficent, 3);
    EXPECT_EQ(c.Plot.FigureName, "図");
    EXPECT_EQ(c.Data.DepthCount, 1);
    EXPECT_FLOAT_EQ(c.Data.Depth(1), 1.5f);
    EXPECT_FLOAT_EQ(c.Data.Reading(1, 1, 1), 20);

    // Without a given content, those fields start empty, while the readings come out the same.
    const GaugeFileRead fresh = ReadGauge(path, DataLimits{});
    EXPECT_TRUE(fresh.Content.Data.SurveyName.isEmpty());
    EXPECT_TRUE(fresh.Content.WaterLevelFile.isEmpty());
    EXPECT_FLOAT_EQ(fresh.Content.Data.Reading(1, 1, 1), 20);
}

TEST(GaugeFileValue, WrittenFromAValueReadsBackUnchanged) {
    QTemporaryDir dir;
    const QString broken =
        WriteFixture(QDir(dir.path()), "broken.STE", QString::fromUtf8(BrokenVersion1Text));
    // The content of the broken file, ending at the fault, becomes the value that is written.
    const GaugeFileContent content = ReadGauge(broken, DataLimits{}).Content;
    const QString path = QDir(dir.path()).filePath("v.STE");
    ASSERT_FALSE(WriteGauge(path, content.View(), Job::StrainGauge));

    GaugeFileRead back = ReadGauge(path, DataLimits{});
    ASSERT_FALSE(back.Error);
    // Take records the content, and Changed compares a later view with that record.
    GaugeEntryChanges saved;
    saved.Take(content.View());
    EXPECT_FALSE(saved.Changed(back.Content.View()));
    // A single changed reading must count as a change.
    back.Content.Data.Reading(1, 2, 0) = 7;
    EXPECT_TRUE(saved.Changed(back.Content.View()));
}

} // namespace
