#include "reports/ReportPrinter.h"

#include "state/CommonState.h"
#include "common/ShowFileError.h"
#include "render/PaperSizes.h"
#include "render/SystemPrinters.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>

std::unique_ptr<QPrinter> MakeReportPrinter(const CommonState& state) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    SetUpReportPrinter(*printer, state);
    return printer;
}

void SetUpReportPrinter(QPrinter& printer, const CommonState& state) {
    // The current printer, as the printer window and ApplyPrinterChoice left it.
    const PrinterChoice& choice = state.ActivePrinter;
    // Naming the printer again would drop a PDF file already chosen.
    if (!choice.DeviceName.isEmpty() && choice.DeviceName != printer.printerName() &&
        !QPrinterInfo::printerInfo(choice.DeviceName).isNull())
        printer.setPrinterName(choice.DeviceName);
    printer.setPageSize(PageSizeOfPaperCode(choice.PaperSize));
    printer.setPageOrientation(choice.Orientation == 2 ? QPageLayout::Landscape
                                                       : QPageLayout::Portrait);
    printer.setCopyCount(std::max(1, choice.Copies));
    // The drawers place everything on the whole sheet themselves.
    printer.setFullPage(true);
}

PaperArea PaperAreaOf(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
    PaperArea area{paper.width(), paper.height(), paper.width(), paper.height()};
    // A real printer cannot reach the edges of the sheet; a PDF file can.
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        const QRectF printable = printer.pageRect(QPrinter::Millimeter);
        const QRectF whole = printer.paperRect(QPrinter::Millimeter);
        if (!printable.isEmpty() && !whole.isEmpty()) {
            area.PrintableWidth = std::min(paper.width(), paper.width() - 2 * printable.left());
            area.PrintableHeight = std::min(paper.height(), paper.height() - 2 * printable.top());
        }
    }
    return area;
}

namespace {

// A PDF file is saved like every other file: whole, or the old file is kept
// and the file-error box says why (a printer writing it would leave half a
// file on a full disk and call it printed). The pages are those pelvaro-cli
// writes (the page size in whole points).
bool SaveReportPdf(const QPrinter& printer, const CommonState& state, int first, int last,
                   const NumberedPageDrawer& draw, const QString& documentName,
                   QWidget* parent) {
    PageTarget page;
    page.Size = printer.pageLayout().pageSize();
    page.Orientation = printer.pageLayout().orientation();
    page.Title = documentName;
    const MaybeFileError error =
        SavePagesPdf(printer.outputFileName(), page, state.Styles, last - first + 1,
                     [&](Canvas& canvas, int p) { draw(canvas, first + p - 1); });
    if (error) ShowFileError(parent, *error);
    return !error;
}

} // namespace

bool PrintReportPages(QPrinter& printer, const CommonState& state, int first, int last,
                      const NumberedPageDrawer& draw, const QString& documentName,
                      QWidget* parent) {
    if (first > last) return false;
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
        const QString path = QFileDialog::getSaveFileName(
            parent, QStringLiteral("PDFファイルに印刷"), documentName + QStringLiteral(".pdf"),
            QStringLiteral("PDFファイル (*.pdf)"));
        if (path.isEmpty()) return false;
        printer.setOutputFileName(path);
    }
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return SaveReportPdf(printer, state, first, last, draw, documentName, parent);
    printer.setDocName(documentName);
    switch (SendPages(printer, state.Styles, last - first + 1,
                      [&](Canvas& canvas, int p) { draw(canvas, first + p - 1); })) {
    case PagesSent::Sent:
        return true;
    case PagesSent::NotStarted:
        QMessageBox::warning(parent, documentName, PrinterOpenFailedText(printer.printerName()));
        return false;
    case PagesSent::Failed:
        break;
    }
    QMessageBox::warning(parent, documentName, PageNotSentText(printer.printerName()));
    return false;
}
