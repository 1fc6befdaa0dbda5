// Every page file (one-page and many-page PDF, PNG, BMP, SVG) is saved whole
// or not at all: a disk that fills up at any point keeps the old file and
// leaves nothing beside it; with room the file is what the writers make.
#include "common/StyleTables.h"
#include "render/RenderTargets.h"
#include "support/FullDisk.h"
#include "support/PdfCheck.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Put in each destination before the save; every failed save must leave exactly these bytes.
const QByteArray OldBytes = "the user's older file";

// Forty lines with widths 1 to 3, pen styles 0 to 4 (leaving out style 5, which draws nothing) and
// colours 0 to 14, then two Japanese texts, the second in a bold 16-point fixed-pitch font.
void DrawSomething(Canvas& canvas, int page) {
    for (int i = 0; i < 40; ++i)
        canvas.DrawLine({10.0 + i, 20}, {150, 30.0 + 4 * i}, PenSpec{1 + i % 3, i % 5, i % 15});
    canvas.DrawText({20, 200}, QStringLiteral("地域降水量年表 %1 ページ").arg(page), FontSpec{}, 0);
    canvas.DrawText({20, 220}, QStringLiteral("孔内水位測定記録 2024年"),
                    FontSpec{QStringLiteral("ＭＳ ゴシック"), 16, true}, 4);
}

// The fixture turns each entry into either a one-page save or a many-page PDF.
struct Output {
    const char* name; // the file name, whose extension chooses the writer
    int pages;        // 0: one page through SavePage
};
// Four one-page formats, chosen by extension, and one three-page PDF.
const Output Outputs[] = {
    {"figure.pdf", 0}, {"figure.png", 0}, {"figure.bmp", 0}, {"figure.svg", 0}, {"report.pdf", 3},
};

class PageSaveTest : public ::testing::Test {
protected:
    StyleTables styles = StyleTables::Defaults();
    PageTarget page = [] {
        PageTarget p;
        p.Dpi = 60; // images of a few hundred KiB
        p.Title = QStringLiteral("図");
        return p;
    }();

    // The same content is used by Made and by the fault-injection test, so the measured size is
    // the size of what the failing disk receives.
    SaveContent ContentOf(const Output& o, const QString& path) const {
        if (o.pages > 0) return PagesPdfContent(page, styles, o.pages, DrawSomething);
        return PageFileContent(path, page, styles, [](Canvas& c) { DrawSomething(c, 1); });
    }
    // Save takes the real file system path, with no injected disk.
    MaybeFileError Save(const Output& o, const QString& path) const {
        if (o.pages > 0) return SavePagesPdf(path, page, styles, o.pages, DrawSomething);
        return SavePage(path, page, styles, [](Canvas& c) { DrawSomething(c, 1); });
    }
    // The bytes the writer makes on a device that takes them all.
    QByteArray Made(const Output& o) const {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // Only the name is passed here, not a real folder: the extension alone picks the writer.
        EXPECT_TRUE(ContentOf(o, QString::fromLatin1(o.name))(buffer));
        return buffer.data();
    }
};

// The creation time of a PDF is that of the second it was written.
QByteArray WithoutTimes(QByteArray bytes) {
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
    // Latin-1 maps every byte to one character and back, so PNG and BMP data pass through
    // unchanged.
    return QString::fromLatin1(bytes).replace(date, QString()).toLatin1();
}

TEST_F(PageSaveTest, AFullDiskAnywhereKeepsTheOldFileForEveryOutput) {
    for (const Output& o : Outputs) {
        // The complete output's size, from which the failure points are placed.
        const qint64 size = Made(o).size();
        // At least 1000 bytes, so the 700-byte limit falls inside the file.
        ASSERT_GT(size, 1000) << o.name;
        // Nothing written, a little, half, all but the last byte, and the final flush.
        for (const qint64 limit : {qint64(0), qint64(700), size / 2, size - 1, size}) {
            SCOPED_TRACE(std::string(o.name) + " fails after " + std::to_string(limit));
            QTemporaryDir dir;
            const QString path = dir.filePath(QString::fromLatin1(o.name));
            ASSERT_TRUE(PutFile(path, OldBytes));
            // Only at limit == size do all writes succeed, so the failure must come from the sync.
            // For example, with size 5000 the limits are 0, 700, 2500, 4999 and 5000.
            FailingDisk disk(limit, WriteFault::DiskFull, /*failSync=*/limit == size);
            const MaybeFileError error = SaveFileAtomically(path, ContentOf(o, path), disk);
            ASSERT_TRUE(error.has_value());
            // The error names the destination, never a temporary file beside it.
            EXPECT_EQ(error->path, path);
            EXPECT_TRUE(error->text.startsWith(u"ディスクがいっぱいで保存できません"))
                << error->text.toStdString();
            EXPECT_EQ(FileBytes(path), OldBytes);
            // Only the original name remains: no temporary file is left behind.
            EXPECT_EQ(FolderEntries(dir.path()), QStringList{QString::fromLatin1(o.name)});
        }
    }
}

TEST_F(PageSaveTest, WithRoomEveryOutputIsWhatItsWriterMakes) {
    QTemporaryDir dir;
    for (const Output& o : Outputs) {
        SCOPED_TRACE(o.name);
        const QString path = dir.filePath(QString::fromLatin1(o.name));
        ASSERT_TRUE(PutFile(path, OldBytes));
        ASSERT_FALSE(Save(o, path).has_value());
        const QByteArray saved = FileBytes(path);
        // Dates are removed from both sides, so the saved bytes must equal the writer's own output
        // apart from its creation time.
        EXPECT_EQ(WithoutTimes(saved), WithoutTimes(Made(o)));
        const QString ext = QFileInfo(path).suffix();
        if (ext == u"png" || ext == u"bmp") {
            QImage image;
            ASSERT_TRUE(image.loadFromData(saved));
            // The saved image must have the same size as a blank render of the same page target,
            // so the pixel size depends on the page, not on what is drawn.
            EXPECT_EQ(image.size(), RenderPageImage(page, styles, [](Canvas&) {}).size());
        }
        if (ext == u"pdf") {
            EXPECT_TRUE(saved.startsWith("%PDF-"));
            EXPECT_TRUE(saved.trimmed().endsWith("%%EOF"));
            // Without pdfinfo, the page count is not checked.
            if (const auto info = RunTool(QStringLiteral("pdfinfo"), {path})) {
                const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                       .match(QString::fromUtf8(*info));
                // An entry with pages 0 is a one-page PDF, hence the std::max with 1.
                EXPECT_EQ(pages.captured(1).toInt(), std::max(1, o.pages)) << info->toStdString();
            }
        }
    }
    // Each output keeps its own name and nothing else is left in the folder.
    EXPECT_EQ(FolderEntries(dir.path()).size(), qsizetype(std::size(Outputs)));
}

TEST_F(PageSaveTest, ARealFullDiskIsToldForEveryOutput) {
    SmallTmpfs disk;
    if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs may be mounted here (needs root)";
    for (const Output& o : Outputs) {
        const QString path = disk.FilePath(QString::fromLatin1(o.name));
        ASSERT_TRUE(PutFile(path, OldBytes));
    }
    // Only 4 KiB stays free, and every save below is expected to run out of room.
    ASSERT_TRUE(disk.LeaveFree(4 * 1024));
    // Taken once, after the old files are in place; after each failed save the folder must list
    // the same names.
    const QStringList before = FolderEntries(disk.Path());
    for (const Output& o : Outputs) {
        SCOPED_TRACE(o.name);
        const QString path = disk.FilePath(QString::fromLatin1(o.name));
        const MaybeFileError error = Save(o, path);
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->text.startsWith(u"ディスクがいっぱいで保存できません"))
            << error->text.toStdString();
        EXPECT_EQ(FileBytes(path), OldBytes);
        EXPECT_EQ(FolderEntries(disk.Path()), before);
    }
}

} // namespace
