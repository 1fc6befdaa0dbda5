// The report windows print through the printer path (SendPages on a printer
// set up by MakeReportPrinter) and save PDF files through SavePagesPdf: a
// page of a report must look the same both ways, to the pixel, with the same
// antialiasing, resolution and line widths. The printer writes PDF here, so
// both pages are rasterised alike (pdftoppm) and compared.
#include "state/GaugeCalc.h"
#include "state/NewGaugeData.h"
#include "render/SystemPrinters.h"
#include "reports/ReportPrinter.h"
#include "state/CommonState.h"
#include "state/GaugeTableOfState.h"
#include "support/PdfCheck.h"

#include <QImage>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A small calculation table: 12 dates of 30 depths.
std::unique_ptr<CommonState> GaugeTableState() {
    auto state = std::make_unique<CommonState>();
    StartGaugeJob(*state);
    GaugeSet& g = state->GaugeData;
    g.DepthCount = 30;
    g.DateCount = 12;
    for (int i = 1; i <= g.DepthCount; ++i)
        g.Depth(i) = 0.5f * i;
    for (int j = 1; j <= g.DateCount; ++j) {
        g.Date(j) = 40000 + 7 * j;
        for (int i = 1; i <= g.DepthCount; ++i)
            for (int s = 0; s < 4; ++s)
                g.Reading(j, i, s) = float((j * 7 + i * 13 + s * 5) % 400 - 200);
    }
    state->GaugePlot.DateNo = {1, 1, 0};
    state->GaugePlot.EndIsLatest = 1;
    CalcGauge(*state);
    return state;
}

// The first page of a PDF file at dpi, or a null image.
QImage PdfPageImage(const QString& pdf, int dpi) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    if (!RunTool(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, stem}))
        return {};
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

TEST(ReportPrinting, PrintedPageIsThePageOfThePdfFile) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const auto state = GaugeTableState();
    const GaugeTableRange range = GaugeTableRangeOf(*state);
    const std::unique_ptr<QPrinter> printer = MakeReportPrinter(*state);
    const SheetMetrics m = GaugeTableMetrics(PaperAreaOf(*printer), state->GaugeData.DepthCount,
                                             range);
    ASSERT_GE(m.PageCount, 1);
    const NumberedPageDrawer draw = [&](Canvas& canvas, int p) {
        DrawGaugeTablePage(canvas, *state, range, m, p);
    };

    QTemporaryDir dir;
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(printed);
    ASSERT_EQ(SendPages(*printer, state->Styles, 1, draw), PagesSent::Sent);

    PageTarget page;
    page.Size = printer->pageLayout().pageSize();
    page.Orientation = printer->pageLayout().orientation();
    const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
    ASSERT_FALSE(SavePagesPdf(saved, page, state->Styles, 1, draw));

    const QImage printedPage = PdfPageImage(printed, 150);
    const QImage savedPage = PdfPageImage(saved, 150);
    ASSERT_FALSE(printedPage.isNull());
    ASSERT_EQ(printedPage.size(), savedPage.size());
    int differing = 0;
    bool inked = false;
    for (int y = 0; y < savedPage.height(); ++y)
        for (int x = 0; x < savedPage.width(); ++x) {
            differing += printedPage.pixel(x, y) != savedPage.pixel(x, y);
            inked = inked || qGray(savedPage.pixel(x, y)) < 128;
        }
    EXPECT_TRUE(inked); // not two blank pages
    EXPECT_EQ(differing, 0);
}

} // namespace
