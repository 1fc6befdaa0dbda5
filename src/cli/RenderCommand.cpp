// render: a figure file drawn on one page as the printer would print it, saved
// as PDF, SVG, PNG or BMP.
#include "Commands.h"
#include "FigureInputs.h"
#include "FigureLoaders.h"
#include "FigureOnPaper.h"
#include "FigurePageArguments.h"
#include "JobFiles.h"

#include "state/CommonState.h"
#include "state/FigurePage.h"
#include "render/FontMapping.h"
#include "render/PaperSizes.h"
#include "render/RenderTargets.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

struct RenderOptions : FigurePageOptions {
    QString Output;
    double Dpi = 300;
};

// Parses the arguments; a usage message and nullopt when they do not make sense.
std::optional<RenderOptions> ParseOptions(const cli::Job& job, const QStringList& args) {
    RenderOptions options;
    options.Limits = cli::SettingsLimits();
    for (qsizetype k = 0; k < args.size(); ++k) {
        const QString& a = args[k];
        if (a == u"-o" || a == u"--output") {
            if (!cli::TakeOptionValue(job, args, k, options.Output)) return std::nullopt;
        } else if (a == u"--dpi") {
            if (!cli::TakeNumberOption(
                    job, args, k, 30, 2400,
                    QStringLiteral("--dpi には 30 から 2400 までの解像度を指定してください"),
                    options.Dpi))
                return std::nullopt;
        } else if (!TakeFigurePageArgument(job, args, k, options)) {
            return std::nullopt;
        }
    }
    if (options.Input.isEmpty() || options.Output.isEmpty()) {
        cli::UsageError(job, QStringLiteral("FILE と -o OUT を指定してください"));
        return std::nullopt;
    }
    if (!FigurePageOptionsAgree(job, options)) return std::nullopt;
    if (!IsPageFileExtension(options.Output)) {
        cli::UsageError(job, options.Output +
                                 QStringLiteral(": 出力は .pdf、.svg、.png、.bmp のいずれかです"));
        return std::nullopt;
    }
    if (!cli::LimitsFitMemory(job, options.Limits)) return std::nullopt;
    return options;
}

// A page image of more pixels than this is refused: a job keeps within 300 MB,
// and the image takes 4 bytes a pixel (200 MB here) beside the figures and
// their data (about 60 MB for a sheet of eight of the largest); A4 reaches it
// at about 720 dpi.
constexpr double MaxImagePixels = 50e6;

double ImagePixels(const PageTarget& page) {
    return PageImageBytes(page) / 4;
}

// The largest whole dpi at which the page image keeps within MaxImagePixels.
int LargestDpiOf(PageTarget page) {
    int dpi = int(std::floor(page.Dpi * std::sqrt(MaxImagePixels / ImagePixels(page))));
    for (page.Dpi = dpi; dpi > 1 && ImagePixels(page) > MaxImagePixels; page.Dpi = --dpi) {
    }
    return dpi;
}

// The figure name as a document title: one line.
QString TitleOf(const CommonState& state, const QString& input) {
    QString title = state.JobKind == Job::Sheet   ? QFileInfo(input).completeBaseName()
                    : state.JobKind == Job::SeriesFigure ? state.SeriesPlot.FigureName
                                         : state.GaugePlot.FigureName;
    return LinesJoined(title).trimmed();
}

} // namespace

int RunRender(const QStringList& args) {
    const cli::Job& job = JobNamed("render");
    const std::optional<RenderOptions> options = ParseOptions(job, args);
    if (!options) return cli::ExitUsage;
    const QString& input = options->Input;
    cli::JobFiles files(job);
    files.AddInput(input);
    files.AddOutput(options->Output);
    if (const int status = files.Check()) return status;
    const FigureLoader load = FigureLoaderOf(input, "render");
    if (!load) return cli::ExitFailure;

    InstallJapaneseFontSubstitutes();
    auto state = std::make_unique<CommonState>();
    cli::ApplyLimits(*state, options->Limits);
    FigureDrawer draw;
    if (MaybeFileError error = load(*state, input, draw)) {
        cli::ReportFileError(*error);
        return cli::ExitFailure;
    }
    // The files the figure names are read again while it is drawn.
    files.AddInputs(FilesNamedByFigure(*state), QStringLiteral("図が読むファイル"));
    if (const int status = files.Check()) return status;

    PageTarget page;
    page.Size = PageSizeOfPaperCode(options->PaperCode.value_or(state->Printer.PaperSize));
    page.Orientation =
        options->Landscape || (!options->PaperCode && state->Printer.Orientation == 2)
            ? QPageLayout::Landscape
            : QPageLayout::Portrait;
    page.Dpi = options->Dpi;
    page.Title = TitleOf(*state, input);
    const QSizeF pageMm = page.SizeMm();

    if (IsImageFileExtension(options->Output) && ImagePixels(page) > MaxImagePixels) {
        return cli::UsageError(
            job, QStringLiteral("--dpi %1 ではこの用紙の画像が %2 億画素になり、上限の %3 億画素を"
                                "超えます。この用紙では --dpi %4 までです")
                     .arg(page.Dpi)
                     .arg(ImagePixels(page) / 1e8, 0, 'f', 2)
                     .arg(MaxImagePixels / 1e8)
                     .arg(LargestDpiOf(page)));
    }

    const PageFit placed = PlaceFigureOnPaper(input, *options, page, state->Styles, draw);
    std::vector<FileError> drawingFaults;
    const MaybeFileError saved =
        SavePage(options->Output, page, state->Styles, [&](Canvas& canvas) {
            drawingFaults = draw(canvas, pageMm.height(), placed.ZoomPercent, placed.ShiftMm);
        });
    for (const FileError& fault : drawingFaults)
        cli::WarnFileError(fault);
    if (saved) {
        cli::ReportFileError(*saved);
        return cli::ExitFailure;
    }
    return cli::ExitOk;
}
