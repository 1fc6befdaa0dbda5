/*
 * Reads and writes the time-series plot file through the common state. ReadInto records the path
 * for error reports, lends SeriesPlot to the reader and takes it back, and turns off the panel's
 * draw flag on failure. The named variant first refuses an existing file whose content is no plot
 * file.
 */
#include "state/PlotSettingsFiles.h"

#include "common/FileKinds.h"
#include "plotsettings/SeriesPlotFile.h"
#include "state/CommonState.h"

#include <QFileInfo>
#include <utility>

namespace {

MaybeFileError ReadInto(CommonState& state, const QString& path, ContentQuoting quoting) {
    state.ErrorFileName = path;
    // In a sheet job the panel is turned on before reading, so only a failed read leaves it off.
    if (state.JobKind == Job::Sheet) state.RowStyles[SeriesPanelRow].Draw = 1;
    // The old settings are the reader's starting values and are moved back whatever the outcome,
    // so fields the file did not reach keep them.
    SeriesPlotRead read = ReadSeriesPlot(path, std::move(state.SeriesPlot), quoting);
    state.SeriesPlot = std::move(read.Settings);
    if (read.Error) {
        state.RowStyles[SeriesPanelRow].Draw = 0; // no time-series graph from a broken file
        return read.Error;
    }
    // The file name changes only on success; a failed read keeps the previous name.
    state.SeriesPlotFileName = path;
    return std::nullopt;
}

} // namespace

MaybeFileError ReadSeriesPlotFile(CommonState& state, const QString& path) {
    return ReadInto(state, path, ContentQuoting::Quoted);
}

MaybeFileError ReadNamedSeriesPlotFile(CommonState& state, const QString& path) {
    // A missing file is left to the reader to tell, as for any plot file.
    if (QFileInfo(path).isFile() && FamilyByContent(path) != FileFamily::SeriesPlot) {
        state.ErrorFileName = path;
        // This refusal turns the flag off here, since ReadInto is never reached.
        state.RowStyles[SeriesPanelRow].Draw = 0;
        return FileError{path, NotOfKindText(FamilyName(FileFamily::SeriesPlot))};
    }
    return ReadInto(state, path, ContentQuoting::Quiet);
}

MaybeFileError WriteSeriesPlotFile(CommonState& state, const QString& path) {
    state.ErrorFileName = path;
    if (MaybeFileError error = WriteSeriesPlot(path, state.SeriesPlot)) return error;
    // As with reading, the name is kept only once the atomic save succeeded.
    state.SeriesPlotFileName = path;
    return std::nullopt;
}
