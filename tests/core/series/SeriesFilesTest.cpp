// Series files: every written form reads back, every read-only form from a
// small fixture, the limit, and malformed files.
#include "SeriesTestFiles.h"

#include "common/Dates.h"
#include "state/SeriesFiles.h"

#include <functional>

namespace {

using Reader = MaybeFileError (*)(CommonState&, const QString&, int);
// Wraps ReadRainFile to the Reader type, dropping the row index it has no use for. Comparing a
// case's reader with ReadRain also tells the tests which set to check.
MaybeFileError ReadRain(CommonState& s, const QString& p, int) {
    return ReadRainFile(s, p);
}
using Writer = MaybeFileError (*)(CommonState&, const QString&);

// A serial day number. Whole days step by 1 and a fraction is the time of day, so Apr1 + 0.25 is
// 6:00.
constexpr double Apr1 = 37712; // 2003-04-01

void Fill(SeriesSet& set, int count, bool rain) {
    set.KindText = rain ? QStringLiteral("降水量") : QStringLiteral("水位");
    set.PointName = QStringLiteral("BV-1 観測井");
    set.WellDepth = 25.5f;
    set.RefHeight = 312.25f;
    set.RefLevel1 = 1.5f;
    set.RefLevel2 = -0.125f;
    set.Count = count;
    const float values[] = {2.345f, 0, -0.25f, 0.5f, 1234.567f, 1e-4f, 0, 17};
    for (int i = 1; i <= count; ++i) {
        // Record i falls i-1 days after Apr1. Water levels add (i % 3) quarter days, so record 1
        // is at 6:00, record 2 at 12:00 and record 3 at 0:00; rain records carry no time fraction.
        set.Date[i] = Apr1 + i - 1 + (rain ? 0 : (i % 3) * 0.25); // 0:00, 6:00, 12:00
        // The values cycle through eight, with zeros at records 2, 7, 10 and 15 of 16, which the
        // native rain form drops. Large and tiny values are included so that a writer must keep
        // their digits. Every fourth record gets line flag 0.
        set.Value[i] = values[(i - 1) % 8];
        set.LineFlag[i] = i % 4 == 0 ? 0 : 1;
    }
}

// name is the file name whose extension picks the form, rain says which set is filled and read,
// and text marks the text forms, which keep less.
struct RoundTrip {
    const char* name;
    Writer write;
    Reader read;
    bool rain;
    bool text;
};

class SeriesRoundTrip : public SeriesFiles, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(SeriesRoundTrip, WrittenFileReadsBackToTheSameRecords) {
    const RoundTrip& c = GetParam();
    SeriesSet& set = c.rain ? state->Series.RainSet : state->Series.LevelSet;
    Fill(set, 16, c.rain);
    // The value name, unit and decimals at index 2 are checked only for the TDE form, at the end.
    state->SeriesValueName[2] = QStringLiteral("伸縮量");
    state->SeriesUnit[2] = QStringLiteral("mm");
    state->SeriesDecimals[2] = 3;
    const SeriesSet written = set;
    const QString path = Path(QString::fromLatin1(c.name));
    ASSERT_FALSE(c.write(*state, path));

    // A new state holding up to 5000 records, so nothing from the written state can be mistaken
    // for what was read.
    auto back = NewState(5000);
    // Row index 4 is where the point name should land, checked below in RowPointName.
    ASSERT_FALSE(c.read(*back, path, 4)) << c.name;
    const SeriesSet& got = c.rain ? back->Series.RainSet : back->Series.LevelSet;
    // The native rain form leaves out the dry days.
    std::vector<int> kept;
    for (int i = 1; i <= written.Count; ++i)
        if (c.text || !c.rain || written.Value[i] != 0) kept.push_back(i);
    ASSERT_EQ(got.Count, int(kept.size())) << c.name;
    for (int k = 0; k < got.Count; ++k) {
        const int i = kept[k];
        EXPECT_NEAR(got.Date[k + 1], written.Date[i], 1e-9) << c.name << " record " << i;
        EXPECT_EQ(got.Value[k + 1], written.Value[i]) << c.name << " record " << i;
        // Text forms have no line flag, so each record reads back with 1.
        if (!c.rain) { EXPECT_EQ(got.LineFlag[k + 1], c.text ? 1 : written.LineFlag[i]); }
    }
    if (!c.text) {
        EXPECT_EQ(got.KindText, written.KindText);
        EXPECT_EQ(got.PointName, written.PointName);
    }
    if (!c.text && !c.rain) {
        EXPECT_EQ(back->RowPointName[4], written.PointName);
        EXPECT_EQ(got.WellDepth, written.WellDepth);
        EXPECT_EQ(got.RefHeight, written.RefHeight);
        EXPECT_EQ(got.RefLevel1, written.RefLevel1);
        EXPECT_EQ(got.RefLevel2, written.RefLevel2);
    }
    if (QString::fromLatin1(c.name).endsWith(u"TDE")) {
        EXPECT_EQ(back->SeriesValueName[2], "伸縮量");
        EXPECT_EQ(back->SeriesUnit[2], "mm");
        EXPECT_EQ(back->SeriesDecimals[2], 3);
        // The format follows from the three decimals.
        EXPECT_EQ(back->SeriesFormat[2], "0.000");
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWrittenForm, SeriesRoundTrip,
    ::testing::Values(RoundTrip{"a.WLE", WriteWaterLevelFile, ReadWaterLevelFile, false, false},
                      RoundTrip{"a.txt", WriteWaterLevelFile, ReadWaterLevelFile, false, true},
                      RoundTrip{"a.TDE", WriteOtherSeriesFile, ReadOtherSeriesFile, false, false},
                      RoundTrip{"a.TXT", WriteOtherSeriesFile, ReadOtherSeriesFile, false, true},
                      RoundTrip{"a.RDF", WriteRainFile, ReadRain, true, false},
                      RoundTrip{"r.Txt", WriteRainFile, ReadRain, true, true}));

// The writers look only at the extension, in any letter case. .txt gives the text form, with a WAT
// or OTH first line, a quoted date and time, and the value; any other extension, here .dat, gives
// the native form. Water-level text shows minutes, and other-series text shows seconds.
TEST_F(SeriesFiles, WritersChooseTheFormByTheExtensionAlone) {
    Fill(state->Series.LevelSet, 2, false);
    ASSERT_FALSE(WriteWaterLevelFile(*state, Path("data.txt")));
    EXPECT_EQ(Bytes(Path("data.txt")),
              "WAT\r\n\"2003/04/01 , 06:00\",2.345\r\n\"2003/04/02 , 12:00\",0\r\n");
    ASSERT_FALSE(WriteWaterLevelFile(*state, Path("data.dat")));
    EXPECT_TRUE(Bytes(Path("data.dat")).startsWith("\"WLF002\","));
    ASSERT_FALSE(WriteOtherSeriesFile(*state, Path("o.txt")));
    EXPECT_TRUE(Bytes(Path("o.txt")).startsWith("OTH\r\n\"2003/04/01 , 06:00:00\",2.345\r\n"));
}

TEST_F(SeriesFiles, RainFileOfAMonthWithTenRainyDaysHoldsTenRecordLines) {
    SeriesSet& rain = state->Series.RainSet;
    rain.Count = 31;
    for (int d = 1; d <= 31; ++d) {
        // July 2003 with rain on days 3, 6, ..., 30: ten days.
        rain.Date[d] = SerialFromParts(2003, 7, d);
        rain.Value[d] = d % 3 == 0 && d <= 30 ? 12.5f : 0.0f;
    }
    ASSERT_FALSE(WriteRainFile(*state, Path("m.RDF")));
    // Dry days are not written, so the file has eleven line ends: ten record lines and one more.
    // Reading it back gives ten records.
    EXPECT_EQ(Bytes(Path("m.RDF")).count("\r\n"), 11);
    EXPECT_TRUE(Bytes(Path("m.RDF")).contains("\r\n#2003-07-03#,12.5\r\n"));
    ASSERT_FALSE(ReadRainFile(*state, Path("m.RDF")));
    EXPECT_EQ(rain.Count, 10);
}

TEST_F(SeriesFiles, FailedSaveKeepsTheOldFile) {
    const QString path = Fixture("keep.WLE", "old");
    // The euro sign has no CP932 form, so encoding fails before the file is replaced and the old
    // bytes stay. A path into a missing folder fails too.
    state->Series.LevelSet.PointName = QStringLiteral("€ is no CP932");
    EXPECT_TRUE(WriteWaterLevelFile(*state, path).has_value());
    EXPECT_EQ(Bytes(path), "old");
    EXPECT_TRUE(WriteWaterLevelFile(*state, Path("no/such/folder/x.WLE")).has_value());
}

// Read-only forms and the form table: which reader, which fixture, what comes out.
struct FormCase {
    const char* what;
    Reader read;
    const char* text;
    int count;
    double date;       // of the first record
    float value;       // of the first record
    int flag;          // of the first record
    const char* point; // RowPointName[0] or RainSet.PointName
};

// Each fixture starts with the marker its form is known by. A case with flag -1 expects the reader
// to leave the first record's flag as set before reading. The second old-form case counts a record
// whose date is invalid, with date 0.
const FormCase FormCases[] = {
    {"WLF001 gives every record the line", ReadWaterLevelFile,
     "\"WLF001\",\"水位\",\"W1\"\r\n1,2\r\n3,4\r\n#2003-04-01 12:00:00#,2.5\r\n#2003-04-02#,3\r\n",
     2, Apr1 + 0.5, 2.5f, 1, "W1"},
    {"WLF002 through the other-series reader", ReadOtherSeriesFile,
     "\"WLF002\",\"水位\",\"W2\"\r\n1,2\r\n3,4\r\n#2003-04-01#,2.5,0\r\n", 1, Apr1, 2.5f, 0, "W2"},
    {"TDF001", ReadOtherSeriesFile,
     "\"TDF001\",\"伸縮計\",\"E1\"\r\n9,1\r\n2,1\r\n\"伸縮量\",\"mm\",1\r\n#2003-04-01#,-.5\r\n", 1,
     Apr1, -0.5f, 1, "E1"},
    {"XLS, water level", ReadWaterLevelFile,
     "XLS,\"X1\"\r\n2003/04/01 12:00,1.5\r\n\"2003/4/2\",2\r\n", 2, Apr1 + 0.5, 1.5f, 1, "X1"},
    {"XLS, rain", ReadRain, "XLS,\"R1\"\r\n2003/04/01,7\r\n", 1, Apr1, 7, 1, "R1"},
    {"text line with four fields", ReadWaterLevelFile, "WAT\r\n2003/04/01,12:00,2.5,1\r\n", 1,
     Apr1 + 0.5, 2.5f, 1, ""},
    {"text line with two fields", ReadWaterLevelFile, "WAT\r\n2003/04/01,2.5\r\n", 1, Apr1, 2.5f, 1,
     ""},
    {"text value with trailing text", ReadOtherSeriesFile, "OTH\r\n2003/04/01 6:00,2.5mm\r\n\r\n",
     1, Apr1 + 0.25, 2.5f, 1, ""},
    {"rain text form", ReadRain, "RIN\r\n\"2003/04/01\",0\r\n\"2003/04/02\",3\r\n", 2, Apr1, 0, 1,
     ""},
    {"old form, water level", ReadWaterLevelFile, "\"OLD-1\",\"x\",12,300\r\n2003,4,1,2.5\r\n", 1,
     Apr1, 2.5f, 1, "OLD-1"},
    {"old form: a record without a valid date is counted", ReadOtherSeriesFile,
     "\"OLD-2\",\"x\",12,300\r\n2003,2,30,1.5\r\n2003,4,1,2.5\r\n", 2, 0, 1.5f, -1, "OLD-2"},
    {"water-level file through the rain reader is the old yearly form", ReadRain, "\"WLF002\",2003",
     0, 0, 0, -1, "WLF002"},
};

TEST_F(SeriesFiles, EachReadFormFromAFixture) {
    for (const FormCase& c : FormCases) {
        SCOPED_TRACE(c.what);
        // A rain fixture ends right after the year: the yearly form needs 372 values.
        const bool truncatedYearly = QByteArray(c.text).endsWith("2003");
        state = NewState(5000);
        // A -1 still there after reading shows that the reader did not set this record's flag.
        state->Series.LevelSet.LineFlag[1] = -1; // marks a flag left untouched
        const MaybeFileError error = c.read(*state, Fixture("f.dat", QString::fromUtf8(c.text)), 0);
        // Only the truncated yearly rain case is an error; every other fixture reads without one.
        EXPECT_EQ(error.has_value(), truncatedYearly);
        const bool rain = c.read == ReadRain;
        const SeriesSet& set = rain ? state->Series.RainSet : state->Series.LevelSet;
        EXPECT_EQ(set.Count, c.count);
        // The rain reader gives the point name to RainSet. The other readers put it into
        // RowPointName at the row index, 0 here.
        EXPECT_EQ(rain ? set.PointName : state->RowPointName[0], QString::fromUtf8(c.point));
        if (c.count == 0) continue;
        EXPECT_NEAR(set.Date[1], c.date, 1e-9);
        EXPECT_EQ(set.Value[1], c.value);
        if (!rain) { EXPECT_EQ(set.LineFlag[1], c.flag); }
    }
}

// A WLF002 header has no value-name line, so the value name set before reading stays. The header's
// fourth number, 4, is taken as RefLevel2.
TEST_F(SeriesFiles, WaterLevelHeaderThroughTheOtherReaderKeepsTheValueName) {
    state->SeriesValueName[2] = QStringLiteral("伸縮量");
    ASSERT_FALSE(ReadOtherSeriesFile(
        *state, Fixture("w.WLE", "\"WLF002\",\"水位\",\"W\"\r\n1,2\r\n3,4\r\n"), 0));
    EXPECT_EQ(state->SeriesValueName[2], "伸縮量");
    EXPECT_EQ(state->Series.LevelSet.RefLevel2, 4);
}

TEST_F(SeriesFiles, OldYearlyRainFormKeepsTheLeapDayAndDropsImpossibleDays) {
    // The yearly form is the point name, the year, and then 31 values for each of the 12 months,
    // 372 in all, impossible days included. Here only February 28 to 31 are non-zero, and zero
    // days are not kept.
    QString text = QStringLiteral("\"雨量計\",2004");
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d)
            text += m == 2 && d >= 28 ? ",5" : ",0";
    ASSERT_FALSE(ReadRainFile(*state, Fixture("old.RDF", text)));
    const SeriesSet& rain = state->Series.RainSet;
    ASSERT_EQ(rain.Count, 2); // 28 and 29 February; 30 and 31 do not exist
    EXPECT_EQ(rain.Date[1], SerialFromParts(2004, 2, 28));
    EXPECT_EQ(rain.Date[2], SerialFromParts(2004, 2, 29));
    EXPECT_EQ(rain.PointName, "雨量計");
}

TEST_F(SeriesFiles, ReadingStopsQuietlyAtMaxWLdata) {
    // A state holding at most 5 records reads a file with 8 records followed by a line that is no
    // record. Reading stops at the fifth record without an error.
    state = NewState(5);
    QString text = QStringLiteral("\"WLF002\",\"水位\",\"W\"\r\n1,2\r\n3,4\r\n");
    for (int i = 0; i < 8; ++i)
        text += QStringLiteral("#2003-04-0%1#,%1,1\r\n").arg(i + 1);
    text += QStringLiteral("not a record at all\r\n");
    EXPECT_FALSE(ReadWaterLevelFile(*state, Fixture("many.WLE", text), 0));
    EXPECT_EQ(state->Series.LevelSet.Count, 5);
    EXPECT_EQ(state->Series.LevelSet.Value[5], 5);

    // With room for no records nothing is read, and still no error is given.
    state = NewState(0);
    EXPECT_FALSE(ReadWaterLevelFile(*state, Fixture("many.WLE", text), 0));
    EXPECT_EQ(state->Series.LevelSet.Count, 0);
}

TEST_F(SeriesFiles, ApplyConversion) {
    SeriesSet& set = state->Series.LevelSet;
    set.Count = 2;
    set.Value[1] = 10;
    set.Value[2] = -0.5f;
    set.Value[3] = 99; // past Count: untouched
    set.RefLevel1 = 1;
    set.RefLevel2 = 0;
    // With RefLevel1 1 and RefLevel2 0 the values stay. With 0.02 and 3 each value becomes 0.02 v
    // + 3, worked in double and stored as float: 10 gives 3.2 and -0.5 gives 2.99. Only records
    // 1..Count change.
    ApplyConversion(*state);
    EXPECT_EQ(set.Value[1], 10);
    EXPECT_EQ(set.Value[2], -0.5f);
    set.RefLevel1 = 0.02f;
    set.RefLevel2 = 3;
    ApplyConversion(*state);
    EXPECT_EQ(set.Value[1], float(0.02f * 10.0 + 3));
    EXPECT_EQ(set.Value[2], float(double(0.02f) * -0.5 + 3));
    EXPECT_EQ(set.Value[3], 99);
}

// Malformed files: an error, no crash, and the records read before the fault stay.
struct BadCase {
    const char* what;
    Reader read;
    const char* text;
    int kept;
};

// kept counts the records before the fault. A record with a bad value, a flag too large or a cut
// end is not kept, but a good record before it is.
const BadCase BadCases[] = {
    {"empty file", ReadWaterLevelFile, "", 0},
    {"header cut short", ReadWaterLevelFile, "\"WLF002\",\"水位\"", 0},
    {"text where a number belongs", ReadWaterLevelFile,
     "\"WLF002\",\"a\",\"b\"\r\n1,2\r\n3,4\r\n#2003-04-01#,1,1\r\n#2003-04-02#,abc,1\r\n", 1},
    {"record cut short", ReadOtherSeriesFile,
     "\"TDF002\",\"a\",\"b\"\r\n1,2\r\n3,4\r\n\"v\",\"u\",2\r\n#2003-04-01#,1,1\r\n#2003-04-02#,",
     1},
    {"line flag out of range", ReadWaterLevelFile,
     "\"WLF002\",\"a\",\"b\"\r\n1,2\r\n3,4\r\n#2003-04-01#,1,99999\r\n", 0},
    {"bad date in RDF001", ReadRain, "\"RDF001\",\"a\",\"b\"\r\n#2003-04-01#,1\r\n#nodate#,2\r\n",
     1},
    {"text form without a value", ReadWaterLevelFile, "WAT\r\n2003/04/01,1\r\n2003/04/02\r\n", 1},
    {"text form with a bad date", ReadRain, "RIN\r\n2003/04/01,1\r\nyesterday,2\r\n", 1},
    {"XLS bad date", ReadOtherSeriesFile, "XLS,\"p\"\r\n2003/04/01,1\r\n2003/13/45,1\r\n", 1},
    {"old level form cut inside a record", ReadWaterLevelFile,
     "\"P\",\"x\",1,2\r\n2003,4,1,5\r\n2003,4", 1},
    {"old rain form with a year out of range", ReadRain, "\"P\",99999,1", 0},
    {"old rain form cut in March", ReadRain,
     "\"P\",2003,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", 1},
    {"binary garbage", ReadOtherSeriesFile, "\x01\x02\xff\xfe\"\"\"#\r\n,,,#", 0},
};

TEST_F(SeriesFiles, MalformedFilesGiveAnErrorAndKeepWhatWasRead) {
    for (const BadCase& c : BadCases) {
        SCOPED_TRACE(c.what);
        // A fresh state for each case, so the count checked is only what this file gave.
        state = NewState(5000);
        const QString path = FixtureBytes("bad.dat", QByteArray(c.text));
        const MaybeFileError error = c.read(*state, path, 0);
        ASSERT_TRUE(error.has_value());
        // The error names the file that was read and carries a message.
        EXPECT_EQ(error->path, path);
        EXPECT_FALSE(error->text.isEmpty());
        const SeriesSet& set = c.read == ReadRain ? state->Series.RainSet : state->Series.LevelSet;
        EXPECT_EQ(set.Count, c.kept);
    }
    // A file that does not exist is an error too.
    EXPECT_TRUE(ReadRainFile(*state, Path("missing.RDF")).has_value());
}

} // namespace
