/*
 * Prepares the state to draw a gauge figure straight from a .STE or .TLE file. The job and
 * direction texts are set from the file's instrument and the job is started before the read. Then
 * the dates are counted, the named files are resolved beside the gauge file, and the unset plot
 * settings are filled. The defaults must follow CountDates, because the last drawn date comes from
 * DateCount.
 */
#include "state/GaugeFigureFile.h"

#include "state/CommonState.h"
#include "common/StoredPath.h"
#include "state/FigureDefaults.h"
#include "state/GaugeCalc.h"
#include "gauge/GaugeFileFormat.h"
#include "state/GaugeFiles.h"
#include "state/NewGaugeData.h"
#include "state/PlotSettingsFiles.h"

MaybeFileError LoadGaugeFigureFile(CommonState& state, const QString& path,
                                   std::vector<FileError>& warnings, ReadCut* cut) {
    const int instrument = GaugeInstrumentOfFile(path);
    state.JobKind = GaugeJob(instrument);
    state.DrawKind = instrument;
    state.GaugeExtension = instrument == 1 ? QStringLiteral("TLE") : QStringLiteral("STE");
    // Direction texts 2 and 3 belong to instrument 0, and 4 and 5 to instrument 1; the chosen pair
    // is copied into places 0 and 1.
    state.Styles.DirectionTexts[0] = state.Styles.DirectionTexts[std::size_t(2 + 2 * instrument)];
    state.Styles.DirectionTexts[1] = state.Styles.DirectionTexts[std::size_t(3 + 2 * instrument)];
    StartGaugeJob(state);
    // The stratum file it names is read when the figure draws it, and there
    // only as a warning.
    if (MaybeFileError error = ReadGaugeFileAlone(state, path, cut)) return error;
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

    if (!plot.SeriesSettingsFile.isEmpty() && state.RowStyles[SeriesPanelRow].Draw != 0)
        if (MaybeFileError error = ReadNamedSeriesPlotFile(state, plot.SeriesSettingsFile))
            warnings.push_back(*error);
    return std::nullopt;
}
