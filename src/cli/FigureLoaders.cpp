#include "FigureLoaders.h"

#include "CliSupport.h"
#include "RenderSeriesAndSheet.h"

#include "common/CommonState.h"
#include "common/StoredPath.h"
#include "drawing/DrawFigure.h"
#include "drawing/FigureDefaults.h"
#include "drawing/PagePlacement.h"
#include "gauge/CountDates.h"
#include "gauge/GaugeFileFormat.h"
#include "gauge/GaugeFileReader.h"
#include "gauge/NewGaugeData.h"
#include "plotsettings/SeriesPlotFile.h"

#include <QFileInfo>

namespace {

// One figure with the state's own plot settings, placed by its margins.
FigureDrawer SingleFigure(CommonState& state) {
    return [&state](Canvas& canvas, double pageHeightMm, double zoomPercent) {
        const FigureMargins margins = MarginsOf(state);
        DrawingSurface surface =
            PlaceOnPage(pageHeightMm, margins.Left, margins.Bottom, zoomPercent);
        surface.Target = &canvas;
        return DrawFigure(state, surface);
    };
}

// .STE / .TLE: the gauge figure with the file's plot settings; where the file
// chose no dates, those the plot settings window would propose.
MaybeFileError LoadGaugeFigure(CommonState& state, const QString& path, FigureDrawer& draw) {
    const int instrument = GaugeInstrumentOfFile(path);
    state.JobKind = instrument;
    state.DrawKind = instrument;
    state.GaugeExtension = instrument == 1 ? QStringLiteral("TLE") : QStringLiteral("STE");
    state.Styles.DirectionTexts[0] = state.Styles.DirectionTexts[std::size_t(2 + 2 * instrument)];
    state.Styles.DirectionTexts[1] = state.Styles.DirectionTexts[std::size_t(3 + 2 * instrument)];
    StartGaugeJob(state);
    ReadCut cut;
    if (MaybeFileError error = ReadGaugeFile(state, path, &cut)) return error;
    if (cut.Any()) cli::Warning(path + QStringLiteral(": ") + ReadCutMessage(cut, state));
    state.CurrentGaugeFile = path;
    CountDates(state);
    if (state.GaugeData.DateCount < 1 || state.GaugeData.DepthCount < 1)
        return FileError{path, QStringLiteral("描く測定がありません")};

    // Files named inside the gauge file are found beside it.
    auto& plot = state.GaugePlot;
    for (QString* named :
         {&state.WaterLevelFile, &plot.RainFile, &plot.StratumFile, &plot.SeriesSettingsFile})
        if (!named->isEmpty() && *named != QStringLiteral("0"))
            *named = ResolveStoredPath(path, *named);
    ApplyPlotWindowDefaults(state);
    if (!(plot.FrameEnd > plot.FrameStart))
        return FileError{path, QStringLiteral("図の期間が空です")};

    if (!plot.SeriesSettingsFile.isEmpty() && state.RowStyles[6].Draw != 0)
        if (MaybeFileError error = ReadSeriesPlotFile(state, plot.SeriesSettingsFile))
            cli::WarnFileError(*error);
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
    draw = [&state](Canvas& canvas, double pageHeightMm, double zoomPercent) {
        return DrawSheetPage(state, canvas, pageHeightMm, zoomPercent);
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
