#include "state/FigureLoading.h"

#include "drawing/DrawFigure.h"
#include "drawing/SeriesLines.h"
#include "plotsettings/StratumFile.h"
#include "state/StratumSaving.h"
#include "series/SeriesFileKind.h"
#include "state/CommonState.h"
#include "state/FigureInputOfState.h"
#include "state/SeriesFiles.h"

#include <QFileInfo>

namespace {

void Note(FigureData& data, const MaybeFileError& error) {
    if (error) data.Errors.push_back(*error);
}

void LoadWaterLevel(CommonState& state, FigureData& data) {
    const QString path = state.WaterLevelFile;
    if (path.isEmpty() || path == QStringLiteral("0")) return;
    ReadCut cut;
    const MaybeFileError error = ReadNamedSeriesFile(state, SeriesWaterLevel, path, 0, &cut);
    Note(data, ReadCutNote(path, cut, state.Limits()));
    Note(data, error);
    data.WaterLevel = state.Series.LevelSet;
}

void LoadStratum(CommonState& state, FigureData& data) {
    const auto& plot = state.GaugePlot;
    const QString& path = plot.StratumFile;
    if (IsNoStratumFile(path) || plot.StratumDraw == 0) return;
    // A table the user changed and has not saved yet is newer than its file.
    const bool edited = state.StratumOrigin.Edited;
    if (!edited && !QFileInfo::exists(path)) return;
    // A file that is no stratum file, or a damaged one, is a warning and an
    // empty column; the figure is drawn all the same.
    if (!edited) Note(data, ReadNamedStratumFile(state, path));
    data.Stratum = state.Stratum;
}

// Each row's file goes through the level set, as the entry window reads it:
// what a form does not carry stays from the file read before.
void LoadSeriesRows(CommonState& state, FigureData& data) {
    for (int k = 0; k < 20; ++k) {
        const SeriesPlotRow& row = state.SeriesPlot.SeriesRow[std::size_t(k)];
        if (!SeriesRowWanted(row) || !SeriesRowDrawable(row)) continue;
        const QString path = row.DataFile;
        ReadCut cut;
        MaybeFileError error;
        if (SeriesKindOfExtension(path) == SeriesWaterLevel) {
            error = ReadNamedSeriesFile(state, SeriesWaterLevel, path, k, &cut);
        } else {
            error = ReadNamedSeriesFile(state, SeriesOther, path, k, &cut);
            ApplyConversion(state);
        }
        Note(data, ReadCutNote(path, cut, state.Limits()));
        // A file that cannot be read leaves what the reader stored before the
        // fault (nothing when it could not be opened); the curve shows just that.
        Note(data, error);
        data.SeriesRows.push_back({k, state.Series.LevelSet});
    }
}

void LoadRain(CommonState& state, FigureData& data, const QString& path) {
    ReadCut cut;
    Note(data, ReadNamedSeriesFile(state, SeriesRain, path, 0, &cut));
    Note(data, ReadCutNote(path, cut, state.Limits()));
    data.Rain = state.Series.RainSet;
}

} // namespace

FigureData LoadFigureData(CommonState& state) {
    FigureData data;
    const FigureFiles files = FilesOfFigure(FigureInputOf(state));
    if (files.WaterLevel) LoadWaterLevel(state, data);
    if (files.Stratum) LoadStratum(state, data);
    if (files.SeriesRows) LoadSeriesRows(state, data);
    if (files.Rain) LoadRain(state, data, files.RainFile);
    return data;
}
