// pelvaro-cli print and printers, run as a separate program: bad input is
// refused before anything is sent, and a figure printed through a real CUPS
// queue (cups-pdf) comes out on A3 landscape with its frame in place.
#include "support/PdfCheck.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

struct CliResult {
    int Status;
    QString Out;
    QStringList Err;
};

CliResult Cli(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(PELVARO_BINARY_DIR "/pelvaro-cli"), args);
    p.waitForFinished(120000);
    QStringList err = QString::fromUtf8(p.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    err.removeIf(
        [](const QString& line) { return line.startsWith(QStringLiteral("QStandardPaths:")); });
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), err};
}

const QString Samples = QStringLiteral(PELVARO_SOURCE_DIR "/samples/");

TEST(PrintCli, BadInputIsOneLineAndNothingSent) {
    const QString gauge = Samples + QStringLiteral("BV-1.STE");
    struct Case {
        QStringList Args;
        int Status; // 1 input or printer, 2 usage
    };
    const Case cases[] = {
        {{}, 2},
        {{gauge, QStringLiteral("--printer"), QStringLiteral("NoSuchQueue")}, 1},
        {{gauge, QStringLiteral("--copies"), QStringLiteral("0")}, 2},
        {{gauge, QStringLiteral("--copies"), QStringLiteral("1000")}, 2},
        {{gauge, QStringLiteral("--zoom"), QStringLiteral("0")}, 2},
        {{gauge, QStringLiteral("--paper"), QStringLiteral("A9")}, 2},
        {{gauge, QStringLiteral("--fit"), QStringLiteral("--zoom"), QStringLiteral("50")}, 2},
        {{gauge, QStringLiteral("--printer")}, 2},
        {{Samples + QStringLiteral("nothing.STE")}, 1},
        {{Samples + QStringLiteral("BV-1.WLE")}, 1},
    };
    for (const Case& c : cases) {
        const CliResult run = Cli(QStringList{QStringLiteral("print")} + c.Args);
        EXPECT_EQ(run.Status, c.Status) << c.Args.join(u' ').toStdString();
        ASSERT_EQ(run.Err.size(), 1) << run.Err.join(u'\n').toStdString();
        EXPECT_TRUE(run.Err[0].startsWith(QStringLiteral("pelvaro-cli: ")))
            << run.Err[0].toStdString();
        EXPECT_TRUE(run.Out.isEmpty());
    }
    EXPECT_EQ(Cli({QStringLiteral("printers"), QStringLiteral("extra")}).Status, 2);
}

TEST(PrintCli, GaugeFigureThroughCupsOnA3Landscape) {
    const CupsPdfQueue queue = PrepareCupsPdfQueue(QStringLiteral(PELVARO_SOURCE_DIR));
    if (!queue.Problem.isEmpty())
        GTEST_SKIP() << "no cups-pdf queue on this machine: " << queue.Problem.toStdString();

    const CliResult list = Cli({QStringLiteral("printers")});
    ASSERT_EQ(list.Status, 0);
    EXPECT_TRUE(list.Out.contains(
        QRegularExpression(QStringLiteral("^%1\\t\\S+").arg(QRegularExpression::escape(queue.Name)),
                           QRegularExpression::MultilineOption)))
        << list.Out.toStdString();

    // The samples in a folder of their own, the gauge file under a name no
    // other print job uses (cups-pdf names its files after the job).
    QTemporaryDir dir;
    const QDir samples(Samples);
    for (const QString& name : samples.entryList(QDir::Files))
        QFile::copy(samples.filePath(name), dir.filePath(name));
    const QString stem = QStringLiteral("cli-%1").arg(QCoreApplication::applicationPid());
    const QString file = dir.filePath(stem + QStringLiteral(".STE"));
    QFile::copy(samples.filePath(QStringLiteral("BV-1.STE")), file);

    const QSet<QString> before = PdfFilesIn(queue.OutputFolder);
    const CliResult run =
        Cli({QStringLiteral("print"), file, QStringLiteral("--printer"), queue.Name,
             QStringLiteral("--paper"), QStringLiteral("A3"), QStringLiteral("--landscape")});
    ASSERT_EQ(run.Status, 0) << run.Err.join(u'\n').toStdString();
    const QString pdf = WaitForNewPdf(queue.OutputFolder, before, stem);
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue in " << queue.OutputFolder.toStdString();
    // The A3 page, landscape, with the sample's margins: 30 mm from the left,
    // 20 mm above the base line 5 mm over the bottom edge.
    const auto corner = LandscapeFrameCorner(pdf);
    ASSERT_TRUE(corner);
    EXPECT_NEAR(corner->PageMm.width(), 420, 1);
    EXPECT_NEAR(corner->PageMm.height(), 297, 1);
    EXPECT_NEAR(corner->LeftMm, 30, 0.5);
    EXPECT_NEAR(corner->BottomMm, 20 + 5, 0.5);
}

TEST(PrintCli, WarnsOfOverflowAsRenderDoesAndFits) {
    const CupsPdfQueue queue = PrepareCupsPdfQueue(QStringLiteral(PELVARO_SOURCE_DIR));
    if (!queue.Problem.isEmpty())
        GTEST_SKIP() << "no cups-pdf queue on this machine: " << queue.Problem.toStdString();
    QTemporaryDir dir;
    // With the files the gauge file names, so that only the paper is talked of.
    const QDir samples(Samples);
    for (const QString& name : samples.entryList(QDir::Files))
        QFile::copy(samples.filePath(name), dir.filePath(name));
    const QString stem = QStringLiteral("fit-%1").arg(QCoreApplication::applicationPid());
    const QString file = dir.filePath(stem + QStringLiteral(".STE"));
    QFile::copy(Samples + QStringLiteral("BV-1.STE"), file);
    const QStringList a4 = {QStringLiteral("--paper"), QStringLiteral("A4")};
    const QStringList print =
        QStringList{QStringLiteral("print"), file, QStringLiteral("--printer"), queue.Name} + a4;
    const QStringList render =
        QStringList{QStringLiteral("render"), file, QStringLiteral("-o"), dir.filePath("r.pdf")} +
        a4;

    // The sample is cut on A4 portrait: both say so in the same words.
    const CliResult rendered = Cli(render);
    ASSERT_EQ(rendered.Status, 0);
    ASSERT_EQ(rendered.Err.size(), 1);
    EXPECT_TRUE(rendered.Err[0].contains(QStringLiteral("はみ出しています (上 ")))
        << rendered.Err[0].toStdString();
    const QSet<QString> before = PdfFilesIn(queue.OutputFolder);
    const CliResult printed = Cli(print);
    ASSERT_EQ(printed.Status, 0) << printed.Err.join(u'\n').toStdString();
    EXPECT_EQ(printed.Err, rendered.Err);
    EXPECT_FALSE(WaitForNewPdf(queue.OutputFolder, before, stem).isEmpty());

    // --fit: the zoom told alike, nothing cut.
    const CliResult fitRendered = Cli(render + QStringList{QStringLiteral("--fit")});
    const CliResult fitPrinted = Cli(print + QStringList{QStringLiteral("--fit")});
    ASSERT_EQ(fitPrinted.Status, 0) << fitPrinted.Err.join(u'\n').toStdString();
    ASSERT_EQ(fitRendered.Err.size(), 1);
    EXPECT_TRUE(fitRendered.Err[0].contains(QStringLiteral("で描きました")))
        << fitRendered.Err[0].toStdString();
    EXPECT_EQ(fitPrinted.Err, fitRendered.Err);
}

} // namespace
