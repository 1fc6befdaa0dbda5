// The multi-figure layout file and STCVFILE.DAT.
#include "printing/LayoutFile.h"
#include "printing/SheetLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>

namespace {

// Reads over the layout as the state does.
MaybeFileError ReadInto(SheetLayout& layout, const QString& path) {
    // ReadLayout returns a layout together with an error. Copying the layout back lets a test see
    // what a failed read leaves behind.
    SheetLayoutRead read = ReadLayout(path, layout);
    layout = read.layout;
    return read.error;
}
// OpenSheetMemory reads STCVFILE.DAT from the given program folder and returns the same read shape
// as ReadLayout.
MaybeFileError OpenInto(SheetLayout& layout, const QString& programFolder) {
    SheetLayoutRead read = OpenSheetMemory(programFolder);
    layout = read.layout;
    return read.error;
}

// Each test gets a fresh temporary folder. Write's ASSERT only leaves the helper, so it ends the
// test only through the reported failure. Bytes gives an empty array for a file that cannot be
// opened.
class LayoutFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
    void Write(const QString& name, const QByteArray& bytes) const {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Bytes(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(LayoutFile, OnlyPlaceThreeFilled) {
    SheetLayout layout;
    layout.Slots[3] = {12.7f, 140, QStringLiteral("/data/変動図.STE")};
    ASSERT_FALSE(SaveSheetMemory(layout, dir.path()));
    const QByteArray bytes = Bytes(Path("STCVFILE.DAT"));
    // All eight places get one CRLF line each, and the seven empty ones are written as 0,0,"".
    EXPECT_EQ(bytes.count("\r\n"), 8);
    EXPECT_EQ(bytes.count("0,0,\"\"\r\n"), 7);

    SheetLayout back;
    // A stale name must be cleared by the open, so rows missing from the file are not carried
    // over.
    back.Slots[0].FigureFile = QStringLiteral("stale");
    ASSERT_FALSE(OpenInto(back, dir.path()));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(back.Slots[i].FigureFile.isEmpty(), i != 3) << i;
    EXPECT_EQ(back.Slots[3].LeftMm, 12.7f);
    EXPECT_EQ(back.Slots[3].BottomMm, 140);
    EXPECT_EQ(back.Slots[3].FigureFile, "/data/変動図.STE");
}

TEST_F(LayoutFile, MalformedFileKeepsThePlacesReadBeforeTheFault) {
    Write("bad.ITG", "10,20,\"/a.OGF\"\r\n30,x,\"/b.OGF\"\r\n");
    SheetLayout layout;
    layout.Slots[5].FigureFile = QStringLiteral("/old.STE");
    // The error is reported, but place 0 and the left value of place 1, read before the fault, are
    // kept; place 5 keeps its old name because the read never reached it.
    EXPECT_TRUE(ReadInto(layout, Path("bad.ITG")));
    EXPECT_EQ(layout.Slots[0].FigureFile, "/a.OGF");
    EXPECT_EQ(layout.Slots[1].LeftMm, 30);
    EXPECT_EQ(layout.Slots[5].FigureFile, "/old.STE");
    // short.ITG was never written, so a missing layout file is an error, unlike a missing
    // STCVFILE.DAT.
    EXPECT_TRUE(ReadInto(layout, Path("short.ITG")));

    // A broken STCVFILE.DAT opens with empty rows and is reported.
    Write("STCVFILE.DAT", "1,2,\"/a.OGF\"\r\n");
    // Unlike ReadInto, a faulty STCVFILE.DAT leaves every place empty instead of keeping the rows
    // read before the fault.
    EXPECT_TRUE(OpenInto(layout, dir.path()));
    for (const SheetSlot& slot : layout.Slots)
        EXPECT_TRUE(slot.FigureFile.isEmpty());
    // No STCVFILE.DAT at all is the normal first opening.
    EXPECT_FALSE(OpenInto(layout, Path("nowhere")));
}

TEST_F(LayoutFile, RelativeFigureFilesAreTakenFromTheLayoutFilesFolder) {
    // Eight lines name the figure without a folder; reading resolves the name against the absolute
    // path of the layout file's own folder.
    Write("rel.ITG", QByteArray("0,0,\"BV-1.OGF\"\r\n").repeated(8));
    SheetLayout layout;
    ASSERT_FALSE(ReadInto(layout, Path("rel.ITG")));
    EXPECT_EQ(layout.Slots[7].FigureFile, QDir(dir.path()).absolutePath() + "/BV-1.OGF");
}

TEST_F(LayoutFile, RelativeFigureFilesStayRelativeWhenWritten) {
    // Read from a layout file in the project folder: relative names, with
    // either separator, and an absolute one.
    QDir().mkpath(Path("proj"));
    // A names its figure with a forward slash, b with a backslash, and c is absolute; five empty
    // lines make eight.
    Write("proj/plan.ITG", QByteArray("1,2,\"figs/a.STE\"\r\n"
                                      "3,4,\"figs\\b.OGF\"\r\n"
                                      "5,6,\"/elsewhere/c.TLE\"\r\n") +
                               QByteArray("0,0,\"\"\r\n").repeated(5));
    SheetLayout layout;
    ASSERT_FALSE(ReadInto(layout, Path("proj/plan.ITG")));
    const QString project = QDir(Path("proj")).absolutePath();
    // After reading, a relative name has become an absolute path under the layout file's folder.
    EXPECT_EQ(layout.Slots[0].FigureFile, project + "/figs/a.STE"); // usable as it is
    // Places 3 and 4: chosen with the browse button, inside and outside the folder.
    layout.Slots[3] = {7, 8, project + "/figs/d.STE", SlotPathForm::RelativeUnder};
    layout.Slots[4] = {9, 10, Path("other/e.OGF"), SlotPathForm::RelativeUnder};
    // Place 5: typed as an absolute name.
    layout.Slots[5] = {11, 12, project + "/figs/f.OGF", SlotPathForm::AsIs};

    struct Case {
        const char* Target;
        std::array<const char*, 6> Stored; // "" = the absolute name
    };
    // Writing into proj itself turns a and b back into relative names with forward slashes, and d
    // (RelativeUnder, inside proj) too; e lies outside and f is AsIs, so both stay absolute. In
    // proj/copy, a and b are stored with "../" while d stays absolute. In the program folder,
    // every place under it is stored relative to it.
    const Case cases[] = {
        {"proj/plan.ITG", {"figs/a.STE", "figs/b.OGF", "", "figs/d.STE", "", ""}},
        {"proj/copy/plan.ITG", {"../figs/a.STE", "../figs/b.OGF", "", "", "", ""}},
        // STCVFILE.DAT in the program folder keeps them the same way.
        {"STCVFILE.DAT",
         {"proj/figs/a.STE", "proj/figs/b.OGF", "", "proj/figs/d.STE", "other/e.OGF", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Target);
        const QString target = Path(c.Target);
        QDir().mkpath(QFileInfo(target).absolutePath());
        // STCVFILE.DAT goes through SaveSheetMemory with the program folder; every other target
        // goes through WriteLayoutFile.
        if (QLatin1String(c.Target) == QLatin1String("STCVFILE.DAT"))
            ASSERT_FALSE(SaveSheetMemory(layout, dir.path()));
        else
            ASSERT_FALSE(WriteLayoutFile(layout, target));
        const QString text = QString::fromUtf8(Bytes(target));
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        ASSERT_GE(lines.size(), 6);
        for (int i = 0; i < 6; ++i) {
            // An empty expectation stands for the place's absolute name as held in the layout.
            const QString stored = *c.Stored[std::size_t(i)]
                                       ? QString::fromUtf8(c.Stored[std::size_t(i)])
                                       : layout.Slots[std::size_t(i)].FigureFile;
            // Only the quoted name at the end of each line is checked here, not the two numbers
            // before it.
            EXPECT_TRUE(lines[i].endsWith(QStringLiteral(",\"%1\"").arg(stored)))
                << i << ": " << lines[i].toStdString();
        }
        // Read back from where it was written, every place names the same file.
        SheetLayout back;
        // Names read back may contain "..", so both sides pass through cleanPath before they are
        // compared.
        ASSERT_FALSE(ReadInto(back, target));
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(QDir::cleanPath(back.Slots[std::size_t(i)].FigureFile),
                      QDir::cleanPath(layout.Slots[std::size_t(i)].FigureFile))
                << i;
    }
}

} // namespace
