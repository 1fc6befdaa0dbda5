// Inserting and deleting layers, the save name of a classification and the
// layer name list of the stratum editor.
#include "plotsettings/StratumEditing.h"
#include "common/Cp932Codec.h"
#include "plotsettings/LayerNameList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

StratumTable Numbered(int layers) {
    StratumTable t;
    for (int s = 0; s < layers; ++s) {
        t.StratumDepth[std::size_t(s)] = float(s + 1);
        t.StratumName[std::size_t(s)] = QStringLiteral("L%1").arg(s + 1);
    }
    return t;
}

std::vector<float> Depths(const StratumTable& t) {
    return {t.StratumDepth.begin(), t.StratumDepth.end()};
}

// Inserting at slot 3 copies slot 3 into slot 4 and moves every later slot down by one, so the
// 21st layer (depth 21) in the overflow slot falls off and slot 20 ends up holding 20.
TEST(StratumEditing, InsertPushesIntoTheOverflowSlotAndDeleteBringsItBack) {
    StratumTable t = Numbered(21); // a file of 21 or more pairs fills the overflow slot
    InsertStratumLayer(t, 3);
    EXPECT_FLOAT_EQ(t.StratumDepth[3], 4); // slot 3 now stands twice
    EXPECT_FLOAT_EQ(t.StratumDepth[4], 4);
    EXPECT_EQ(t.StratumName[4], "L4");
    EXPECT_FLOAT_EQ(t.StratumDepth[20], 20); // the former overflow layer is gone
    // Deleting at slot 3 moves the later slots back up. The result equals Numbered(20) with slot
    // 20 at zero, because the layer lost by the insert does not come back.
    DeleteStratumLayer(t, 3);
    // The lambda builds the expected table in place so that only depths are compared here; names
    // are checked on the next lines.
    EXPECT_EQ(Depths(t), Depths([] {
                  StratumTable e = Numbered(20);
                  e.StratumDepth[20] = 0;
                  return e;
              }()));
    EXPECT_EQ(t.StratumName[19], "L20");
    EXPECT_TRUE(t.StratumName[20].isEmpty());

    // Deleting a shown layer brings the 21st into row 20.
    StratumTable full = Numbered(21);
    // Deleting row 0 of a full table moves every slot up by one: depth 21 from the overflow slot
    // lands in row 19 and slot 20 is set to 0.
    DeleteStratumLayer(full, 0);
    EXPECT_FLOAT_EQ(full.StratumDepth[19], 21);
    EXPECT_EQ(full.StratumName[19], "L21");
    EXPECT_FLOAT_EQ(full.StratumDepth[20], 0);

    // At the last slot and outside the shown slots.
    StratumTable t19 = Numbered(20);
    // Inserting at the last shown slot, 19, copies it into overflow slot 20, as the next line
    // checks.
    InsertStratumLayer(t19, 19);
    EXPECT_FLOAT_EQ(t19.StratumDepth[20], 20);
    // This copy is the reference for proving that the next two calls change nothing.
    const StratumTable before = t19;
    // Index 20 is the overflow slot and -1 lies before slot 0; the test expects an insert at 20
    // and a delete at -1 to leave all depths as they were.
    InsertStratumLayer(t19, 20);
    DeleteStratumLayer(t19, -1);
    EXPECT_EQ(Depths(t19), Depths(before));
}

TEST(StratumEditing, SavedNamesEndInCapitalClmWithTheFolderKept) {
    struct Case {
        const char* chosen;
        const char* saved;
    };
    // Each case pairs a chosen name with the expected saved name. A final extension (clm, txt, or
    // the bare trailing dot of "site.") is replaced by .CLM, and a name with no extension gains
    // one. Dots in folder names such as v1.2 or data.old are kept with either separator, and an
    // inner dot as in site.2010 survives.
    const Case cases[] = {
        {"/data/site", "/data/site.CLM"},
        {"/data/site.CLM", "/data/site.CLM"},
        {"/data/site.clm", "/data/site.CLM"},
        {"/data/site.txt", "/data/site.CLM"},
        {"/data/v1.2/site", "/data/v1.2/site.CLM"},
        {"/data/v1.2/site.clm", "/data/v1.2/site.CLM"},
        {"/data/site.2010.clm", "/data/site.2010.CLM"},
        {"C:\\data.old\\site", "C:\\data.old\\site.CLM"},
        {"site.", "site.CLM"},
    };
    for (const Case& c : cases) {
        // Each failure message names the input that failed, because all cases share one loop.
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(StratumSavePath(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.saved));
    }
}

// Gives the code page 932 bytes of a text, so expected file contents can be compared byte for byte
// with what the list code writes.
QByteArray Cp932(const QString& text) {
    QByteArray bytes;
    EncodeCp932(text, bytes);
    return bytes;
}

TEST(LayerNameList, CreatedWithTheBuiltInNamesWhenMissing) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QStringList names;
    // The missing file is expected to give a false result: the 10 built-in names are loaded and
    // written out as QLMITEM.TXT, which the next lines read back.
    ASSERT_FALSE(LoadLayerNames(folder, names));
    EXPECT_EQ(names, BuiltInLayerNames());
    EXPECT_EQ(names.size(), 10);
    EXPECT_EQ(names.first(), "粘性土");
    EXPECT_EQ(names.last(), "基岩");
    QFile f(QDir(folder).filePath("QLMITEM.TXT"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Each name is written in double quotes followed by CRLF, in the same order as the list.
    EXPECT_TRUE(bytes.startsWith(Cp932(QStringLiteral("\"粘性土\"\r\n\"砂質土\"\r\n"))));
    EXPECT_TRUE(bytes.endsWith(Cp932(QStringLiteral("\"基岩\"\r\n"))));
}

TEST(LayerNameList, ReadsAtMostTwentyNamesAndWritesTheNonEmptyOnes) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QString text;
    for (int k = 1; k <= 25; ++k)
        text += QStringLiteral("\"名%1\"\r\n").arg(k);
    {
        // The file is written with a lowercase name, yet LoadLayerNames is expected to find it.
        QFile f(QDir(folder).filePath("qlmitem.txt")); // found in any case
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cp932(text));
    }
    QStringList names;
    // The file holds 25 names, but only the first 20 are read, so names[19] is "名20".
    ASSERT_FALSE(LoadLayerNames(folder, names));
    ASSERT_EQ(names.size(), 20);
    EXPECT_EQ(names[19], "名20");

    // SaveLayerNames is expected to write only 砂 and 礫: the empty entry and the entry holding a
    // double quote do not appear in the file.
    names = {"砂", "", "a\"b", "礫"};
    ASSERT_FALSE(SaveLayerNames(folder, names));
    QFile f(QDir(folder).filePath("qlmitem.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Cp932(QStringLiteral("\"砂\"\r\n\"礫\"\r\n")));
}

TEST(LayerNameList, AListEndingInTheOldEndOfFileMarkReadsWithoutIt) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    {
        QFile f(QDir(folder).filePath("QLMITEM.TXT"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A single 0x1A byte follows the last CRLF; the read must not turn it into a third name.
        f.write(Cp932(QStringLiteral("\"砂\"\r\n\"礫\"\r\n")) + '\x1a');
    }
    QStringList names;
    ASSERT_FALSE(LoadLayerNames(folder, names));
    EXPECT_EQ(names, QStringList({"砂", "礫"}));
}

TEST(LayerNameList, ALeftNameMovesToTheFront) {
    struct Case {
        const char* name;
        QStringList before;
        QString text;
        QStringList after;
    };
    QStringList twenty;
    for (int k = 1; k <= 20; ++k)
        twenty << QStringLiteral("n%1").arg(k);
    // A new name on a full list of 20 goes to the front and the 20th name drops off, so the length
    // stays 20.
    QStringList newFirst = twenty;
    newFirst.prepend("new");
    newFirst.removeLast();
    // n3 sits at index 2; a name already in the list moves to the front without changing the
    // length.
    QStringList thirdFirst = twenty;
    thirdFirst.move(2, 0);
    const Case cases[] = {
        {"third name moves to the front", {"a", "b", "c", "d"}, "c", {"c", "a", "b", "d"}},
        {"already first", {"a", "b"}, "a", {"a", "b"}},
        {"empty text", {"a", "b"}, "", {"a", "b"}},
        {"new name on a short list", {"a", "b"}, "x", {"x", "a", "b"}},
        {"new name drops the twentieth", twenty, "new", newFirst},
        {"known name keeps the length", twenty, "n3", thirdFirst},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList names = c.before;
        // PromoteLayerName returns true exactly when the list changed, so "already first" and
        // "empty text" return false.
        EXPECT_EQ(PromoteLayerName(names, c.text), c.before != c.after);
        EXPECT_EQ(names, c.after);
    }
}

} // namespace
