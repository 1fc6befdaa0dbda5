// The preview's print command through a real CUPS queue (cups-pdf): the page
// that comes out is A3 landscape with the figure's frame where the page
// geometry puts it.
#include "FigureFixture.h"
#include "drawing/FrmView.h"
#include "gauge/GaugePlotSettings.h"
#include "support/PdfCheck.h"

#include <QCoreApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The samples in a folder of their own, the gauge file under a name no other
// print job uses (cups-pdf names its files after the job).
QString UniqueSampleCopy(const QTemporaryDir& dir, const QString& stem) {
    const QDir samples(QStringLiteral(PELVARO_SOURCE_DIR "/samples"));
    for (const QString& name : samples.entryList(QDir::Files))
        QFile::copy(samples.filePath(name), dir.filePath(name));
    const QString path =
        dir.filePath(QStringLiteral("%1-%2.STE").arg(stem).arg(QCoreApplication::applicationPid()));
    QFile::copy(samples.filePath(QStringLiteral("BV-1.STE")), path);
    return path;
}

TEST(PrintThroughCups, PreviewPrintsTheGaugeFigureOnA3Landscape) {
    const CupsPdfQueue queue = PrepareCupsPdfQueue(QStringLiteral(PELVARO_SOURCE_DIR));
    if (!queue.Problem.isEmpty())
        GTEST_SKIP() << "no cups-pdf queue on this machine: " << queue.Problem.toStdString();
    QTemporaryDir dir;
    const QString file = UniqueSampleCopy(dir, QStringLiteral("preview"));

    CommonState state;
    std::vector<FileError> warnings;
    ASSERT_FALSE(LoadGaugeFigureFile(state, file, warnings));
    state.ActivePrinter = PrinterChoice{queue.Name, 8, 7, 1, 2};
    const QSet<QString> before = PdfFilesIn(queue.OutputFolder);
    FrmView view(state);
    view.findChild<QPushButton*>(QStringLiteral("Command1[0]"))->click();

    const QString pdf = WaitForNewPdf(queue.OutputFolder, before, QFileInfo(file).baseName());
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue in " << queue.OutputFolder.toStdString();
    // The A3 page, landscape, with the figure's origin LeftMargin from its left
    // edge and BottomMargin + 5 mm above its bottom edge.
    const auto corner = LandscapeFrameCorner(pdf);
    ASSERT_TRUE(corner);
    EXPECT_NEAR(corner->PageMm.width(), 420, 1);
    EXPECT_NEAR(corner->PageMm.height(), 297, 1);
    EXPECT_NEAR(corner->LeftMm, state.GaugePlot.LeftMarginOrDefault(), 0.5);
    EXPECT_NEAR(corner->BottomMm, state.GaugePlot.BottomMarginOrDefault() + 5, 0.5);
}

} // namespace
