#include "state/PlotSettingsFiles.h"

#include "plotsettings/SeriesPlotFile.h"
#include "state/CommonState.h"

#include <utility>

MaybeFileError ReadSeriesPlotFile(CommonState& state, const QString& path) {
    state.ErrorFileName = path;
    if (state.JobKind == Job::Sheet) state.RowStyles[SeriesPanelRow].Draw = 1;
    SeriesPlotRead read = ReadSeriesPlot(path, std::move(state.SeriesPlot));
    state.SeriesPlot = std::move(read.Settings);
    if (read.Error) {
        state.RowStyles[SeriesPanelRow].Draw = 0; // no time-series graph from a broken file
        return read.Error;
    }
    state.SeriesPlotFileName = path;
    return std::nullopt;
}

MaybeFileError WriteSeriesPlotFile(CommonState& state, const QString& path) {
    state.ErrorFileName = path;
    if (MaybeFileError error = WriteSeriesPlot(path, state.SeriesPlot)) return error;
    state.SeriesPlotFileName = path;
    return std::nullopt;
}
