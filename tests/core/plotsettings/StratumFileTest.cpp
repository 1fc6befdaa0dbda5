// Stratum classification files (.CLM) and rock-column lines (.GAN).
#include "plotsettings/StratumFile.h"
#include "common/Cp932Codec.h"
#include "common/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Saves text as a CP932 file in the folder and returns its full path for the reader.
QString Write(const QDir& dir, const QString& name, const QString& text) {
    const QString path = dir.filePath(name);
    SaveCp932File(path, text);
    return path;
}

QByteArray Bytes(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Reads over the table as the state does.
MaybeFileError ReadInto(const QString& path, StratumTable& table) {
    // ReadStratum returns its own table together with an error. Copying that table over the
    // caller's table means a test sees whatever the read leaves, including on failure.
    StratumFileRead read = ReadStratum(path, table);
    table = read.table;
    return read.error;
}

TEST(StratumFile, WritesTwentyLinesAndReadsThemBack) {
    QTemporaryDir dir;
    StratumTable table;
    table.StratumDepth[0] = 0.8f;
    table.StratumName[0] = QString::fromUtf8("表土");
    table.StratumDepth[1] = 12.25f;
    table.StratumName[1] = QString::fromUtf8("崩積土");
    // Slot 20 is filled only to show that the writer stops after slot 19: exactly 20 lines are
    // expected.
    table.StratumDepth[20] = 99; // the overflow slot is never written
    table.StratumName[20] = "x";
    const QString path = QDir(dir.path()).filePath("a.CLM");
    ASSERT_FALSE(WriteStratumFile(path, table));

    QByteArray expected;
    // Depths are written without a leading zero (0.8 becomes ".8"), names are quoted and lines end
    // in CRLF. Each of the 18 empty slots writes 0,"".
    EncodeCp932(QString::fromUtf8(".8,\"表土\"\r\n12.25,\"崩積土\"\r\n"), expected);
    for (int k = 2; k < 20; ++k)
        expected += "0,\"\"\r\n";
    EXPECT_EQ(Bytes(path), expected);

    StratumTable back;
    // A stale name in slot 5 must be empty after the read, so a read replaces the table rather
    // than merging into it.
    back.StratumName[5] = "stale";
    ASSERT_FALSE(ReadInto(path, back));
    EXPECT_EQ(back.StratumDepth, (std::array<float, 21>{0.8f, 12.25f}));
    EXPECT_EQ(back.StratumName[1], QString::fromUtf8("崩積土"));
    EXPECT_TRUE(back.StratumName[5].isEmpty());
    EXPECT_EQ(back.DrawnLayers(), 2);
}

TEST(StratumFile, ReadsPairsUpToTheOverflowSlot) {
    QTemporaryDir dir;
    QString text;
    for (int k = 1; k <= 25; ++k)
        text += QStringLiteral("%1,\"L%1\"%2").arg(k).arg(k % 2 ? "\r\n" : ",");
    StratumTable table;
    ASSERT_FALSE(ReadInto(Write(QDir(dir.path()), "many.clm", text), table));
    EXPECT_FLOAT_EQ(table.StratumDepth[20], 21);
    EXPECT_EQ(table.StratumName[20], "L21");

    // A depth of 0 in the middle ends the drawn column but keeps the later layers.
    ASSERT_FALSE(ReadInto(
        Write(QDir(dir.path()), "gap.CLM", "1,\"a\"\r\n0,\"\"\r\n3,\"c\"\r\n"), table));
    // With depths 1, 0, 3, DrawnLayers counts only the one slot before the zero, while slot 2
    // still holds "c".
    EXPECT_EQ(table.DrawnLayers(), 1);
    EXPECT_EQ(table.StratumName[2], "c");
}

TEST(StratumFile, RockColumnLines) {
    QTemporaryDir dir;
    const QString text = QString::fromUtf8(
        "header\r\n2000 1.5 表土 x\r\n2001 9 skip\r\n2000 4.25m 泥岩\r\n2000  7 y\r\n");
    StratumTable table;
    ASSERT_FALSE(ReadInto(Write(QDir(dir.path()), "a.GAN", text), table));
    EXPECT_FLOAT_EQ(table.StratumDepth[0], 1.5f);
    EXPECT_EQ(table.StratumName[0], QString::fromUtf8("表土"));
    EXPECT_FLOAT_EQ(table.StratumDepth[1], 4.25f);
    EXPECT_EQ(table.StratumName[1], QString::fromUtf8("泥岩"));
    // With two spaces the second piece is empty and reads as depth 0, and "7" becomes the name.
    // That zero depth stops DrawnLayers at 2.
    EXPECT_FLOAT_EQ(table.StratumDepth[2], 0); // two spaces: empty second piece
    EXPECT_EQ(table.StratumName[2], "7");
    EXPECT_EQ(table.DrawnLayers(), 2);
}

TEST(StratumFile, MissingFileAndNoFileLeaveTheTable) {
    QTemporaryDir dir;
    StratumTable table;
    table.StratumDepth[0] = 5;
    for (const QString& path :
         {QDir(dir.path()).filePath("none.CLM"), QString(), QStringLiteral("0")}) {
        EXPECT_FALSE(ReadInto(path, table));
        EXPECT_FLOAT_EQ(table.StratumDepth[0], 5);
    }
    EXPECT_FALSE(WriteStratumFile("0", table));
    EXPECT_FALSE(QFile::exists("0"));
}

TEST(StratumFile, FaultKeepsTheSlotsReadBefore) {
    QTemporaryDir dir;
    StratumTable table;
    const QString path =
        Write(QDir(dir.path()), "bad.CLM", "1,\"a\"\r\n2,\"b\"\r\nthree,\"c\"\r\n4,\"d\"\r\n");
    const MaybeFileError error = ReadInto(path, table);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path, path);
    // The pairs read before the fault are kept and the later "d" line is never reached.
    EXPECT_EQ(table.StratumName[1], "b");
    EXPECT_TRUE(table.StratumName[3].isEmpty());

    // A name holding double quotes makes WriteStratumFile report an error.
    table.StratumName[0] = "with \"quote\"";
    EXPECT_TRUE(WriteStratumFile(path, table));
}

} // namespace
