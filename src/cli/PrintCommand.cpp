// print: a figure file sent to a printer exactly as the preview's print
// command sends it; printers: the installed printers with their own paper.
#include "Commands.h"
#include "FigureLoaders.h"
#include "FigureOnPaper.h"
#include "FigurePageArguments.h"

#include "state/CommonState.h"
#include "state/FigurePage.h"
#include "render/FontMapping.h"
#include "render/PaperSizes.h"
#include "render/SystemPrinters.h"

#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

// Adds the printer choice and the copy count to the shared figure page options; ParseOptions keeps
// Copies within 1 to 999.
struct PrintOptions : FigurePageOptions {
    QString Printer; // empty: the default printer
    int Copies = 1;
};

// The real printers: the PDF file printer offered by the windows is no queue.
PrinterList RealPrinters() {
    // Queries the installed printers, then drops the PDF file printer by name so that neither the
    // listing nor a print job can reach it.
    PrinterList printers = QueryPrinters();
    std::erase_if(printers.Printers,
                  [](const InstalledPrinter& p) { return p.Name == PdfFilePrinterName; });
    // When the PDF file printer was the default, the default name is left empty, so RunPrint
    // without --printer then reports that no printer is installed.
    if (printers.DefaultName == PdfFilePrinterName) printers.DefaultName.clear();
    return printers;
}

// Parses the arguments; a usage message and nullopt when they do not make sense.
std::optional<PrintOptions> ParseOptions(const cli::Job& job, const QStringList& args) {
    PrintOptions options;
    options.Limits = cli::SettingsLimits();
    // Each value-taking option advances k past its value through TakeOptionValue. Any other
    // argument goes to TakeFigurePageArgument, which either takes it or fails with a usage
    // message.
    for (qsizetype k = 0; k < args.size(); ++k) {
        const QString& a = args[k];
        if (a == u"--printer") {
            if (!cli::TakeOptionValue(job, args, k, options.Printer)) return std::nullopt;
        } else if (a == u"--copies") {
            QString value;
            if (!cli::TakeOptionValue(job, args, k, value)) return std::nullopt;
            // A non-number, 0 and 1000 all get the same range message.
            if (!cli::ParseInt(value, options.Copies) || options.Copies < 1 ||
                options.Copies > 999) {
                cli::UsageError(job, QStringLiteral("--copies には 1 から 999 までの部数を"
                                                    "指定してください"));
                return std::nullopt;
            }
        } else if (!TakeFigurePageArgument(job, args, k, options)) {
            return std::nullopt;
        }
    }
    if (options.Input.isEmpty()) {
        cli::UsageError(job, QStringLiteral("FILE を指定してください"));
        return std::nullopt;
    }
    // The figure page options are checked against each other only after every argument is read,
    // and the memory check on the limits comes last.
    if (!FigurePageOptionsAgree(job, options)) return std::nullopt;
    if (!cli::LimitsFitMemory(job, options.Limits)) return std::nullopt;
    return options;
}

} // namespace

int RunPrint(const QStringList& args) {
    const cli::Job& job = JobNamed("print");
    const std::optional<PrintOptions> options = ParseOptions(job, args);
    if (!options) return cli::ExitUsage;
    const QString& input = options->Input;
    // The loader is chosen from the input file before any printer is queried; without one, the job
    // fails.
    const FigureLoader load = FigureLoaderOf(input, "print");
    if (!load) return cli::ExitFailure;

    const PrinterList printers = RealPrinters();
    // An empty --printer falls back to the default name. An empty name, or one that Find does not
    // know, ends the job with one of two messages, the second naming the printer.
    const QString name = options->Printer.isEmpty() ? printers.DefaultName : options->Printer;
    const InstalledPrinter* printer = printers.Find(name);
    if (!printer) {
        cli::Message(name.isEmpty() ? QStringLiteral("プリンタがインストールされていません")
                                    : QStringLiteral("プリンタ '%1' はありません (一覧は "
                                                     "pelvaro-cli printers)")
                                          .arg(name));
        return cli::ExitFailure;
    }

    // Font substitutes are installed before the state is built and the figure is loaded and drawn.
    InstallJapaneseFontSubstitutes();
    auto state = std::make_unique<CommonState>();
    cli::ApplyLimits(*state, options->Limits);
    FigureDrawer draw;
    if (MaybeFileError error = load(*state, input, draw)) {
        cli::ReportFileError(*error);
        return cli::ExitFailure;
    }

    // The printer with its own settings and what the options change.
    PrinterChoice current = printer->Defaults;
    // --paper replaces only the paper size. The printer's own orientation stays unless --landscape
    // sets 2, and Copies is always the option's value, which is 1 by default.
    if (options->PaperCode) current.PaperSize = *options->PaperCode;
    if (options->Landscape) current.Orientation = 2;
    current.Copies = options->Copies;
    // The page height comes from the same choice that is sent to the printer, so placing and
    // drawing use the paper that will be printed.
    const PageTarget page = PageOfPrinter(current);
    const double pageHeightMm = page.SizeMm().height();
    const PageFit placed = PlaceFigureOnPaper(input, *options, page, state->Styles, draw);

    std::vector<FileError> drawingFaults;
    // The drawer runs inside PrintPage's callback, and its reading faults are kept for later
    // rather than reported while the page is sent.
    const MaybeFileError sent = PrintPage(
        current, printers, state->Styles,
        [&](Canvas& canvas) {
            drawingFaults = draw(canvas, pageHeightMm, placed.ZoomPercent, placed.ShiftMm);
        },
        FigureJobName(*state, input));
    // Drawing faults are only warnings. They are shown whether or not the send failed, and only
    // the send result decides the exit status.
    for (const FileError& fault : drawingFaults)
        cli::WarnFileError(fault);
    if (sent) {
        cli::Message(sent->text);
        return cli::ExitFailure;
    }
    return cli::ExitOk;
}

// Lists the installed printers without the PDF file printer, and takes no arguments.
int RunPrinters(const QStringList& args) {
    if (!args.isEmpty())
        return cli::UsageError(JobNamed("printers"), QStringLiteral("引数はいりません"));
    const PrinterList printers = RealPrinters();
    // Having no printers is not a failure: the message is shown and the exit status is success.
    if (printers.Printers.empty()) {
        cli::Message(QStringLiteral("プリンタがインストールされていません"));
        return cli::ExitOk;
    }
    // One line a printer: name, its own paper, and "既定" for the default.
    QByteArray text;
    // Each printer gives one tab-separated line: its name, the paper of its own default settings,
    // and a third column only on the default printer.
    for (const InstalledPrinter& p : printers.Printers) {
        const PageTarget page = PageOfPrinter(p.Defaults);
        text += p.Name.toUtf8() + '\t' + PaperNameOf(page.Size).toUtf8() +
                (p.Name == printers.DefaultName ? QByteArray("\t既定") : QByteArray()) + '\n';
    }
    // A failed write to standard output is the only failure here.
    return cli::WriteStdout(text) ? cli::ExitOk : cli::ExitFailure;
}
