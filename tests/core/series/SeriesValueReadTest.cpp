// The value readers and writers of the series files: what a read returns, what
// it keeps from the value it starts from, and the kind a file's name tells.
#include "SeriesTestFiles.h"

#include "series/SeriesFileKind.h"
#include "series/SeriesFiles.h"

#include <optional>

namespace {

constexpr double Apr1 = 37712; // 2003-04-01
const DataLimits Limits{500, 200, 3};

TEST_F(SeriesFiles, ValueReadReturnsRecordsHeaderRowNameValueTextAndCut) {
    const QString path =
        Fixture("o.TDE", QStringLiteral("\"TDF002\",\"伸縮\",\"S-1\"\r\n9,1\r\n2,0.5\r\n"
                                        "\"伸縮量\",\"mm\",12\r\n#2003-04-01#,1,1\r\n"
                                        "#2003-04-02#,2,0\r\n#2003-04-03#,3,1\r\n"
                                        "#2003-04-04#,4,1\r\n"));
    const SeriesFileRead read = ReadOtherSeries(path, Limits);
    EXPECT_FALSE(read.Error);
    EXPECT_TRUE(read.Cut.Records); // four records, three allowed
    EXPECT_EQ(read.Set.Count, 3);
    EXPECT_EQ(read.Set.Slots(), Limits.MaxWLdata + SeriesSlotMargin + 1);
    EXPECT_EQ(read.Set.PointName, QStringLiteral("S-1"));
    EXPECT_EQ(read.RowPointName, QStringLiteral("S-1"));
    EXPECT_FLOAT_EQ(read.Set.RefLevel1, 2);
    EXPECT_EQ(read.Set.LineFlag[2], 0);
    EXPECT_DOUBLE_EQ(read.Set.Date[3], Apr1 + 2);
    EXPECT_TRUE(read.ValueTextRead);
    EXPECT_EQ(read.Value.Name, QStringLiteral("伸縮量"));
    EXPECT_EQ(read.Value.Unit, QStringLiteral("mm"));
    EXPECT_EQ(read.Value.Decimals, 8); // 12 would index past the number formats
}

// The figure and the data list read file after file into one set: a form
// that carries no header or no line flag leaves those of the file before.
TEST_F(SeriesFiles, WhatAFormDoesNotCarryStaysFromTheStart) {
    const QString native =
        Fixture("a.WLE", QStringLiteral("\"WLF002\",\"水位\",\"BV-1\"\r\n25,300\r\n1,0\r\n"
                                        "#2003-04-01#,1,0\r\n#2003-04-02#,2,0\r\n"));
    const QString text = Fixture("b.txt", QStringLiteral("WAT\r\n2003/04/05,12:00,7.5,1\r\n"));
    const QString old = Fixture(
        "c.WLE", QStringLiteral("\"OLD-1\",\"x\",12,300\r\n2003,4,1,2.5\r\n2003,2,30,3\r\n"));

    SeriesFileRead first = ReadWaterLevel(native, Limits);
    ASSERT_FALSE(first.Error);
    const SeriesFileRead second = ReadWaterLevel(text, Limits, first);
    EXPECT_EQ(second.Set.Count, 1);
    EXPECT_FLOAT_EQ(second.Set.Value[1], 7.5f);
    EXPECT_EQ(second.Set.PointName, QStringLiteral("BV-1"));
    EXPECT_FALSE(second.RowPointName.has_value()); // the text form names no point
    EXPECT_FLOAT_EQ(second.Set.WellDepth, 25);

    // A record of the old form without a valid date gets no line flag of its
    // own: the flag of the record before in the set stays.
    const SeriesFileRead third = ReadWaterLevel(old, Limits, first);
    EXPECT_EQ(third.Set.Count, 2);
    EXPECT_EQ(third.Set.LineFlag[1], 1);
    EXPECT_EQ(third.Set.LineFlag[2], 0);
    EXPECT_EQ(third.Set.KindText, QStringLiteral("水位"));
    EXPECT_EQ(third.RowPointName, QStringLiteral("OLD-1"));

    // A file that cannot be opened changes nothing of the start.
    const SeriesFileRead missing = ReadWaterLevel(Path("none.WLE"), Limits, first);
    EXPECT_TRUE(missing.Error.has_value());
    EXPECT_EQ(missing.Set.Count, 2);
    EXPECT_FALSE(missing.RowPointName.has_value());
}

TEST_F(SeriesFiles, OtherSeriesWriterTakesTheValueTextItIsGiven) {
    SeriesSet set;
    set.Resize(10);
    set.KindText = QStringLiteral("時系列データ");
    set.RefLevel1 = 1;
    set.Count = 1;
    set.Date[1] = Apr1;
    set.Value[1] = 4.25f;
    const QString path = Path("w.TDE");
    ASSERT_FALSE(WriteSeriesOfKind(SeriesOther, path, set, {QStringLiteral("傾斜"), QStringLiteral("秒"), 2}));
    const SeriesFileRead back = ReadSeriesOfKind(SeriesOther, path, Limits);
    ASSERT_FALSE(back.Error);
    EXPECT_EQ(back.Value.Name, QStringLiteral("傾斜"));
    EXPECT_EQ(back.Value.Unit, QStringLiteral("秒"));
    EXPECT_EQ(back.Value.Decimals, 2);
    EXPECT_FLOAT_EQ(back.Set.Value[1], 4.25f);
}

TEST_F(SeriesFiles, TheKindOfASeriesFileByItsName) {
    const QString water = Fixture("w.txt", QStringLiteral("WAT\r\n2003/04/01,1\r\n"));
    const QString rain = Fixture("r.TXT", QStringLiteral("RIN\r\n2003/04/01,1\r\n"));
    const QString other = Fixture("o.Txt", QStringLiteral("OTH\r\n2003/04/01,1\r\n"));
    const QString native = Fixture("n.txt", QStringLiteral("\"WLF002\",\"水位\",\"p\"\r\n"));
    struct Case {
        QString path;
        std::optional<int> byExtension;
        std::optional<int> byFile;
    };
    const Case cases[] = {
        {QStringLiteral("a.WLE"), SeriesWaterLevel, SeriesWaterLevel},
        {QStringLiteral("dir/a.wl2"), SeriesWaterLevel, SeriesWaterLevel},
        {QStringLiteral("a.RDF"), SeriesRain, SeriesRain},
        {QStringLiteral("a.rd1"), SeriesRain, SeriesRain},
        {QStringLiteral("a.TDE"), SeriesOther, SeriesOther},
        {QStringLiteral("a.STE"), std::nullopt, std::nullopt},
        {QStringLiteral("a.OGF"), std::nullopt, std::nullopt},
        {QStringLiteral("a"), std::nullopt, std::nullopt},
        // The part after the file name's last point, never a folder's.
        {QStringLiteral("data.WLE/a"), std::nullopt, std::nullopt},
        {water, std::nullopt, SeriesWaterLevel},
        {rain, std::nullopt, SeriesRain},
        {other, std::nullopt, SeriesOther},
        {native, std::nullopt, std::nullopt}, // a text file is told by the exchange tags only
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SeriesKindOfExtension(c.path), c.byExtension) << c.path.toStdString();
        EXPECT_EQ(SeriesKindOfFile(c.path), c.byFile) << c.path.toStdString();
    }
    // A file saved with its kind's extension is read back as that kind.
    for (const int kind : {SeriesWaterLevel, SeriesRain, SeriesOther})
        EXPECT_EQ(SeriesKindOfExtension(QStringLiteral("a.") + SeriesExtensionOf(kind)), kind);
}

} // namespace
