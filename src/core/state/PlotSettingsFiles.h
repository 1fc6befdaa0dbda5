// Reading and writing the time-series plot file on the common state: the
// plot settings room reads and writes the settings as values; these store
// them into SeriesPlot and keep the file names and the panel's draw flag.
#pragma once

#include "common/FileError.h"

#include <QString>

struct CommonState;

// Reads the file into state.SeriesPlot field by field (ReadSeriesPlot). On
// success sets SeriesPlotFileName to path. On an error the fields read so far
// stay, the later ones keep their old values and RowStyles[SeriesPanelRow].Draw
// becomes 0. With JobKind 6 RowStyles[SeriesPanelRow].Draw is first set to 1.
// Series and rain file names that are relative are taken relative to the
// folder of the plot file.
MaybeFileError ReadSeriesPlotFile(CommonState& state, const QString& path);

// The same for a plot file named inside another (a gauge file's series
// panel, a sheet's place): read only when its tag says it is a plot file, and
// its faults quote none of its text. A file of another kind is not read; the
// warning says so and the panel's draw flag becomes 0 as for a broken file.
MaybeFileError ReadNamedSeriesPlotFile(CommonState& state, const QString& path);

// Writes state.SeriesPlot atomically; on success sets SeriesPlotFileName.
MaybeFileError WriteSeriesPlotFile(CommonState& state, const QString& path);
