/*
 * Bridges the program's printer settings and Qt's printer layer. QueryPrinters describes each
 * installed printer through a temporary QPrinter, and bin and paper codes are translated both
 * ways. PrintPage turns a PrinterChoice into a configured QPrinter and hands the drawing to
 * SendPages. The PDF file printer never reaches a QPrinter and goes through SavePage to a file
 * instead. Failures come back as FileError values with the printer's name and one of the three
 * message texts.
 */
#include "SystemPrinters.h"

#include "PageRenderer.h"
#include "PaperSizes.h"

#include <QPainter>
#include <QPrinterInfo>
#include <cmath>

namespace {

QString StatusText(QPrinter::PrinterState state) {
    switch (state) {
    case QPrinter::Idle:
        return QStringLiteral("準備完了");
    case QPrinter::Active:
        return QStringLiteral("印刷中");
    case QPrinter::Aborted:
        return QStringLiteral("中止");
    case QPrinter::Error:
        return QStringLiteral("エラー");
    }
    return {};
}

InstalledPrinter Describe(const QPrinterInfo& info) {
    InstalledPrinter p;
    p.Name = info.printerName();
    p.Driver = info.makeAndModel();
    p.Location = info.location();
    p.Status = StatusText(info.state());
    // A QPrinter on this printer, at screen resolution since only its default settings are read.
    QPrinter printer(info, QPrinter::ScreenResolution);
    p.Defaults.DeviceName = p.Name;
    p.Defaults.PaperSize = PaperCodeOfPageSize(printer.pageLayout().pageSize());
    p.Defaults.PaperBin = BinCodeOfSource(printer.paperSource());
    // Orientation codes are 1 portrait and 2 landscape, the same pair PageOfPrinter reads.
    p.Defaults.Orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    const int copies = printer.copyCount();
    p.Defaults.Copies = copies >= 1 && copies <= 999 ? copies : 1;
    for (const QPageSize& size : info.supportedPageSizes())
        if (const int code = PaperCodeOfPageSize(size)) p.PaperCodes.push_back(code);
    // Bins are rarely reported; an empty list takes any.
    return p;
}

} // namespace

QString PrinterNotInstalledText(const QString& name) {
    return QStringLiteral("プリンタ「%1」はインストールされていません。用紙設定でインストールされて"
                          "いるプリンタを選んでから、もう一度印刷してください。")
        .arg(name);
}

QString PrinterOpenFailedText(const QString& name) {
    return QStringLiteral("プリンタ「%1」で印刷を始められません。プリンタの電源と接続、印刷キューの"
                          "状態を確かめてから、もう一度印刷してください。")
        .arg(name);
}

QString PageNotSentText(const QString& name) {
    return QStringLiteral("ページをプリンタ「%1」に送れませんでした。プリンタの状態を確かめてから、"
                          "もう一度印刷してください。")
        .arg(name);
}

PrinterList QueryPrinters() {
    PrinterList list;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        list.Printers.push_back(Describe(info));
    list.DefaultName = QPrinterInfo::defaultPrinterName();
    // With no printer installed, the PDF file printer becomes the only entry and the default, so
    // the list is never empty.
    if (list.Printers.empty()) {
        InstalledPrinter pdf;
        pdf.Name = PdfFilePrinterName;
        pdf.Driver = QStringLiteral("PDF");
        pdf.Status = QStringLiteral("準備完了");
        pdf.Defaults.DeviceName = pdf.Name;
        list.Printers.push_back(pdf);
        list.DefaultName = pdf.Name;
    }
    return list;
}

int BinCodeOfSource(QPrinter::PaperSource source) {
    // Cassette gets its own code 14; OnlyOne through LargeCapacity are shifted up by one so that 0
    // stays free for no source, e.g. Auto (6) becomes 7.
    if (source == QPrinter::Cassette) return 14;
    if (source >= QPrinter::OnlyOne && source <= QPrinter::LargeCapacity)
        return static_cast<int>(source) + 1;
    return 0;
}

QPrinter::PaperSource SourceOfBinCode(int code) {
    if (code == 14) return QPrinter::Cassette;
    // Reverses BinCodeOfSource; 0 and any code outside 1..11 and 14 give Auto.
    if (code >= 1 && code <= 11) return static_cast<QPrinter::PaperSource>(code - 1);
    return QPrinter::Auto;
}

PageTarget PageOfPrinter(const PrinterChoice& printer) {
    PageTarget page;
    // Codes 1..15 go through the paper table; any other code, 0 included, takes the named
    // printer's default paper, or A4 when there is none.
    if (printer.PaperSize >= 1 && printer.PaperSize <= 15) {
        page.Size = PageSizeOfPaperCode(printer.PaperSize);
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(printer.DeviceName);
        const QPageSize own = info.isNull() ? QPageSize() : info.defaultPageSize();
        page.Size = own.isValid() ? own : QPageSize(QPageSize::A4);
    }
    page.Orientation = printer.Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    return page;
}

MaybeFileError PrintPage(const PrinterChoice& printer, const PrinterList& printers,
                         const StyleTables& styles, const PageDrawer& draw,
                         const QString& documentName, const QString& pdfFile) {
    PageTarget page = PageOfPrinter(printer);
    if (IsPdfFilePrinter(printer.DeviceName, printers)) {
        if (pdfFile.isEmpty())
            return FileError{PdfFilePrinterName,
                             QStringLiteral("PDF ファイルの名前がありません。保存先のファイル名を"
                                            "指定して、もう一度印刷してください。")};
        // The PDF file uses the printer's line resolution, and SavePage picks the format by the
        // extension of pdfFile.
        page.Dpi = PrinterLineDpi;
        return SavePage(pdfFile, page, styles, draw);
    }
    // An empty device name means the list's default printer.
    const QString name = printer.DeviceName.isEmpty() ? printers.DefaultName : printer.DeviceName;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) return FileError{name, PrinterNotInstalledText(name)};

    QPrinter device(info, QPrinter::HighResolution);
    // Full page with zero margins puts the drawing's origin at the paper's corner rather than at
    // the printable area's.
    device.setFullPage(true);
    device.setDocName(documentName.isEmpty() ? QStringLiteral("Pelvaro") : documentName);
    device.setPageSize(page.Size);
    device.setPageOrientation(page.Orientation);
    device.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    device.setCopyCount(printer.Copies >= 1 && printer.Copies <= 999 ? printer.Copies : 1);
    // 0 and 7, the code of Auto, leave the printer's own paper source.
    if (printer.PaperBin != 0 && printer.PaperBin != 7)
        device.setPaperSource(SourceOfBinCode(printer.PaperBin));

    // One page, with the drawer adapted to ignore the page number.
    switch (SendPages(device, styles, 1, [&](Canvas& canvas, int) { draw(canvas); })) {
    case PagesSent::Sent:
        return std::nullopt;
    case PagesSent::NotStarted:
        return FileError{name, PrinterOpenFailedText(name)};
    case PagesSent::Failed:
        break;
    }
    return FileError{name, PageNotSentText(name)};
}

PagesSent SendPages(QPrinter& printer, const StyleTables& styles, int pageCount,
                    const NumberedPageDrawer& draw) {
    QPainter painter;
    if (!painter.begin(&printer)) return PagesSent::NotStarted;
    const bool added = RenderPages(painter, printer,
                                   PageScale::OfDevice(printer.resolution(), PrinterLineDpi),
                                   styles, pageCount, draw);
    // The painter is ended before the result is judged, and a printer left in the Error state
    // counts as a failure even when every page was added.
    if (!painter.end() || !added || printer.printerState() == QPrinter::Error)
        return PagesSent::Failed;
    return PagesSent::Sent;
}
