#include "FigureLoaders.h"

#include "CliSupport.h"
#include "WrongKindMessage.h"
#include "RenderSeriesAndSheet.h"

#include "state/CommonState.h"
#include "state/DrawSheet.h"
#include "state/FigurePage.h"
#include "state/GaugeFigureFile.h"

#include <QFileInfo>
#include <memory>

namespace {

// One figure with the state's own plot settings, placed by its margins.
FigureDrawer SingleFigure(CommonState& state) {
    return [&state](Canvas& canvas, double pageHeightMm, double zoomPercent, QPointF shiftMm) {
        return DrawFigureOnPage(state, canvas, pageHeightMm, zoomPercent, 1, shiftMm);
    };
}

// .STE / .TLE: the gauge figure with the file's plot settings; where the file
// chose no dates, those the plot settings window would propose.
MaybeFileError LoadGaugeFigure(CommonState& state, const QString& path, FigureDrawer& draw) {
    std::vector<FileError> warnings;
    ReadCut cut;
    const MaybeFileError error = LoadGaugeFigureFile(state, path, warnings, &cut);
    if (cut.Any()) cli::Warning(path + QStringLiteral(": ") + ReadCutMessage(cut, state.Limits()));
    if (error) return error;
    for (const FileError& warning : warnings)
        cli::WarnFileError(warning);
    draw = SingleFigure(state);
    return std::nullopt;
}

// .OGF: the time-series figure of the plot file, placed by its margins.
MaybeFileError LoadSeriesFigure(CommonState& state, const QString& path, FigureDrawer& draw) {
    if (MaybeFileError error = LoadSeriesFigureFile(state, path)) return error;
    draw = SingleFigure(state);
    return std::nullopt;
}

// .ITG: every figure of the layout on one page, as the sheet prints them.
MaybeFileError LoadSheet(CommonState& state, const QString& path, FigureDrawer& draw) {
    if (MaybeFileError error = LoadSheetFile(state, path)) return error;
    // The figures are read once; fitting draws the sheet several times.
    auto sheet = std::make_shared<const LoadedSheet>(state);
    draw = [sheet](Canvas& canvas, double pageHeightMm, double zoomPercent, QPointF shiftMm) {
        return DrawSheetPage(*sheet, canvas, pageHeightMm, zoomPercent, shiftMm);
    };
    return std::nullopt;
}

// The figure files render knows, by extension (capitals).
struct LoaderEntry {
    const char* Extension;
    FigureLoader Load;
};
const LoaderEntry Loaders[] = {
    {"STE", LoadGaugeFigure},
    {"TLE", LoadGaugeFigure},
    {"OGF", LoadSeriesFigure},
    {"ITG", LoadSheet},
};

} // namespace

FigureLoader LoaderFor(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toUpper();
    for (const LoaderEntry& entry : Loaders)
        if (ext == QLatin1String(entry.Extension)) return entry.Load;
    return nullptr;
}

FigureLoader FigureLoaderOf(const QString& input, const char* job) {
    if (!cli::IsInputFile(input)) return nullptr;
    if (const FigureLoader load = LoaderFor(input)) return load;
    const FileFamily byContent = FamilyByContent(input);
    const FileFamily family =
        byContent != FileFamily::Unknown ? byContent : FamilyByExtension(input);
    cli::FileMessage(input, cli::WrongKindMessage(
                                family, job, QStringLiteral("図のファイル (.STE/.TLE/.OGF/.ITG)")));
    return nullptr;
}
