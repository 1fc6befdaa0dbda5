// pelvaro-cli render, run as a separate program: page size and texts of the
// PDF, the image and SVG forms, and bad input that leaves no output behind.
#include "common/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliResult {
    int Status;
    QString Out;
    QString Err;
};

CliResult Execute(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    // Qt's own start-up notes (such as a missing runtime folder) are not ours.
    QStringList err = QString::fromUtf8(p.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    err.removeIf(
        [](const QString& line) { return line.startsWith(QStringLiteral("QStandardPaths:")); });
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), err.join(u'\n')};
}

CliResult Render(const QStringList& args) {
    return Execute(QStringLiteral(PELVARO_BINARY_DIR "/pelvaro-cli"),
                   QStringList{QStringLiteral("render")} + args);
}

const QString Sample = QStringLiteral(PELVARO_SOURCE_DIR "/samples/BV-1.STE");

bool HavePoppler() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QString PageSizeLine(const QString& pdf) {
    for (const QString& line : Execute(QStringLiteral("pdfinfo"), {pdf}).Out.split(u'\n'))
        if (line.startsWith(QStringLiteral("Page size:"))) return line.simplified();
    return {};
}

TEST(RenderCli, GaugeFigureAsPdfOnTheChosenPaper) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    ASSERT_TRUE(QFileInfo::exists(Sample));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bv1.pdf"));
    // At 80 % the whole figure lies on an A3 page.
    const CliResult run =
        Render({Sample, QStringLiteral("-o"), pdf, QStringLiteral("--paper"), QStringLiteral("A3"),
                QStringLiteral("--zoom"), QStringLiteral("80")});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(PageSizeLine(pdf), QStringLiteral("Page size: 842 x 1191 pts (A3)"));

    const QString text = Execute(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).Out;
    for (const char* expected : {"〇〇地区地すべり調査", "調査名：", "番", "BV-1", "年", "月", "日",
                                 "2023", "2024", "2000", "Strain", "測線方向", "横断方向"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;

    const QString landscape = dir.filePath(QStringLiteral("wide.pdf"));
    ASSERT_EQ(
        Render({Sample, QStringLiteral("-o"), landscape, QStringLiteral("--landscape")}).Status, 0);
    EXPECT_EQ(PageSizeLine(landscape), QStringLiteral("Page size: 842 x 595 pts (A4)"));
}

TEST(RenderCli, ImageAndSvgForms) {
    ASSERT_TRUE(QFileInfo::exists(Sample));
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("bv1.png"));
    ASSERT_EQ(
        Render({Sample, QStringLiteral("-o"), png, QStringLiteral("--dpi"), QStringLiteral("100")})
            .Status,
        0);
    QFile file(png);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray head = file.read(24);
    ASSERT_TRUE(head.startsWith("\x89PNG"));
    // A4 at 100 dpi: 827 × 1169 pixels (IHDR, big-endian).
    auto be32 = [&](int at) {
        return (quint32(quint8(head[at])) << 24) | (quint32(quint8(head[at + 1])) << 16) |
               (quint32(quint8(head[at + 2])) << 8) | quint32(quint8(head[at + 3]));
    };
    EXPECT_EQ(be32(16), 827u);
    EXPECT_EQ(be32(20), 1169u);

    const QString bmp = dir.filePath(QStringLiteral("bv1.BMP"));
    ASSERT_EQ(
        Render({Sample, QStringLiteral("-o"), bmp, QStringLiteral("--dpi"), QStringLiteral("50")})
            .Status,
        0);
    QFile bitmap(bmp);
    ASSERT_TRUE(bitmap.open(QIODevice::ReadOnly));
    EXPECT_TRUE(bitmap.read(2) == "BM");

    const QString svg = dir.filePath(QStringLiteral("bv1.svg"));
    ASSERT_EQ(Render({Sample, QStringLiteral("-o"), svg}).Status, 0);
    QFile vector(svg);
    ASSERT_TRUE(vector.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(vector.readAll());
    EXPECT_TRUE(content.contains(QStringLiteral("<svg")));
    EXPECT_TRUE(content.contains(QStringLiteral("210mm")));
}

TEST(RenderCli, BadInputGivesOneLineAndNoOutput) {
    QTemporaryDir dir;
    const QString garbage = dir.filePath(QStringLiteral("bad.STE"));
    ASSERT_FALSE(SaveCp932File(garbage, QStringLiteral("\"STR002\",\"x\",\"y\",abc\r\n")));
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    // Faults of the input give status 1, faults of the arguments 2.
    const struct {
        QStringList Args;
        int Status;
    } cases[] = {
        {{garbage, QStringLiteral("-o"), out}, 1},
        {{dir.filePath(QStringLiteral("missing.STE")), QStringLiteral("-o"), out}, 1},
        {{Sample, QStringLiteral("-o"), dir.filePath(QStringLiteral("out.txt"))}, 2},
        {{Sample, QStringLiteral("-o"), out, QStringLiteral("--paper"), QStringLiteral("A9")}, 2},
        {{Sample, QStringLiteral("-o"), out, QStringLiteral("--zoom"), QStringLiteral("0")}, 2},
        {{Sample}, 2},
        {{dir.filePath(QStringLiteral("x.WLE")), QStringLiteral("-o"), out}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Args.join(u' ').toStdString());
        const CliResult run = Render(c.Args);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_TRUE(run.Err.startsWith(QStringLiteral("pelvaro-cli: "))) << run.Err.toStdString();
        EXPECT_EQ(run.Err.trimmed().count(u'\n'), 0) << run.Err.toStdString();
        EXPECT_FALSE(run.Err.trimmed().isEmpty());
        EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("out.*")}, QDir::Files).isEmpty());
    }
    // A failed render keeps an existing file as it was.
    QFile old(out);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    EXPECT_EQ(Render({garbage, QStringLiteral("-o"), out}).Status, 1);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
}

} // namespace
