/*
 * Collects the file names a loaded figure state refers to, with no repeats and in first-seen
 * order, choosing them by job kind. A sheet gives its figure files and a series figure gives its
 * series plot's data and rain files. Any other kind is read as a gauge figure: its water level,
 * rain, stratum, series settings and stratum origin files, plus the series plot's files when a
 * series settings file is named.
 */
#include "FigureInputs.h"

#include "state/CommonState.h"

namespace {

// Empty and "0" mean no file. The contains check keeps one entry per name, so a rain file named by
// both the gauge plot and the series plot appears once.
void AddNamed(QStringList& files, const QString& name) {
    if (!name.isEmpty() && name != u"0" && !files.contains(name)) files << name;
}

void AddSeriesPlotFiles(QStringList& files, const SeriesPlotSettings& plot) {
    for (const SeriesPlotRow& row : plot.SeriesRow)
        AddNamed(files, row.DataFile);
    AddNamed(files, plot.RainFile);
}

} // namespace

QStringList FilesNamedByFigure(const CommonState& state) {
    QStringList files;
    switch (state.JobKind) {
    case Job::Sheet:
        for (const SheetSlot& slot : state.Sheet.Slots)
            AddNamed(files, slot.FigureFile);
        break;
    case Job::SeriesFigure:
        AddSeriesPlotFiles(files, state.SeriesPlot);
        break;
    // Every job kind other than Sheet and SeriesFigure is taken as a gauge figure here.
    default: {
        const GaugePlotSettings& plot = state.GaugePlot;
        for (const QString* named :
             {&state.WaterLevelFile, &plot.RainFile, &plot.StratumFile, &plot.SeriesSettingsFile})
            AddNamed(files, *named);
        AddNamed(files, state.StratumOrigin.File);
        // The series plot's files count only when the gauge figure names a series settings file,
        // judged by the same unused-name test AddNamed applies.
        if (!plot.SeriesSettingsFile.isEmpty() && plot.SeriesSettingsFile != u"0")
            AddSeriesPlotFiles(files, state.SeriesPlot);
        break;
    }
    }
    return files;
}
