// render: a figure file drawn on one page as the printer would print it, saved
// as PDF, SVG, PNG or BMP.
#include "Commands.h"
#include "FigureLoaders.h"
#include "FigurePageArguments.h"
#include "FileKinds.h"

#include "common/CommonState.h"
#include "drawing/BoundsCanvas.h"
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
    bool Fit = false;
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
        } else if (a == u"--fit") {
            options.Fit = true;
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
    if (options.Fit && options.ZoomGiven) {
        cli::UsageError(job, QStringLiteral("--zoom と --fit は一緒に使えません"));
        return std::nullopt;
    }
    if (!IsPageFileExtension(options.Output)) {
        cli::UsageError(job, options.Output +
                                 QStringLiteral(": 出力は .pdf、.svg、.png、.bmp のいずれかです"));
        return std::nullopt;
    }
    if (!cli::LimitsFitMemory(job, options.Limits)) return std::nullopt;
    return options;
}

// A page image of more pixels than this is refused: 200 million pixels take
// 800 MB, more than a job may take; A4 reaches it at about 1400 dpi.
constexpr double MaxImagePixels = 200e6;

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
    QString title = state.JobKind == 6   ? QFileInfo(input).completeBaseName()
                    : state.JobKind == 4 ? state.SeriesPlot.FigureName
                                         : state.GaugePlot.FigureName;
    title.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    title.replace(u'\n', u' ');
    title.replace(u'\r', u' ');
    return title.trimmed();
}

// The largest zoom up to 100 % at which the drawing fits the page: figures
// scale about the base line 5 mm above the bottom edge at the left edge.
double FitZoom(const QRectF& at100, const QSizeF& page) {
    const double baseY = page.height() - 5;
    double zoom = 100;
    auto limit = [&zoom](double reach, double room) {
        if (reach > room && reach > 0) zoom = std::min(zoom, 100 * room / reach);
    };
    limit(at100.right(), page.width());
    limit(-at100.left(), 0.0);
    limit(baseY - at100.top(), baseY);
    limit(at100.bottom() - baseY, page.height() - baseY);
    return std::max(zoom, 1.0);
}

QString OverflowText(const PageOverflow& o) {
    QStringList sides;
    const std::pair<double, const char*> parts[] = {
        {o.Left, "左"}, {o.Top, "上"}, {o.Right, "右"}, {o.Bottom, "下"}};
    for (const auto& [mm, side] : parts)
        if (mm > 0) sides << QString::fromUtf8(side) + QStringLiteral(" %1 mm").arg(mm, 0, 'f', 1);
    return sides.join(QStringLiteral("、"));
}

} // namespace

int RunRender(const QStringList& args) {
    const cli::Job& job = JobNamed("render");
    const std::optional<RenderOptions> options = ParseOptions(job, args);
    if (!options) return cli::ExitUsage;
    const QString& input = options->Input;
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

    // Where the figure lands on the page, measured before it is drawn; --fit
    // takes the largest zoom up to 100 % that keeps it on the page.
    double zoom = options->ZoomPercent;
    auto measure = [&](double z) {
        return MeasurePageBounds(page, state->Styles,
                                 [&](Canvas& canvas) { draw(canvas, pageMm.height(), z); });
    };
    QRectF drawn = measure(zoom);
    if (options->Fit && OverflowOf(drawn, pageMm).Any()) {
        zoom = FitZoom(drawn, pageMm);
        // Text sizes and line ends do not scale exactly: step down until it fits.
        for (drawn = measure(zoom); OverflowOf(drawn, pageMm).Any() && zoom > 1;
             drawn = measure(zoom))
            zoom = std::max(1.0, std::floor(zoom * 0.98));
    }
    if (const PageOverflow overflow = OverflowOf(drawn, pageMm); overflow.Any())
        cli::Warning(input + QStringLiteral(": 図が用紙からはみ出しています (%1)。はみ出した部分は"
                                            "切れます。--paper、--landscape、--zoom か --fit を"
                                            "使ってください")
                                 .arg(OverflowText(overflow)));
    else if (options->Fit && zoom < 100)
        cli::Message(QStringLiteral("倍率 %1 % で描きました").arg(zoom, 0, 'f', 1));

    std::vector<FileError> drawingFaults;
    const MaybeFileError saved =
        SavePage(options->Output, page, state->Styles,
                 [&](Canvas& canvas) { drawingFaults = draw(canvas, pageMm.height(), zoom); });
    for (const FileError& fault : drawingFaults)
        cli::WarnFileError(fault);
    if (saved) {
        cli::ReportFileError(*saved);
        return cli::ExitFailure;
    }
    return cli::ExitOk;
}
