// The time-series plot file (.OGF, first line "OBS001"): thirty lines that
// hold the whole of SeriesPlotSettings.
#pragma once

#include "common/FileError.h"
#include "common/RecordReader.h"
#include "plotsettings/SeriesPlotSettings.h"

#include <QString>

// The settings read, with the fault that ended the read (empty when none).
struct SeriesPlotRead {
    SeriesPlotSettings Settings;
    MaybeFileError Error;
};

// Reads the file over the settings given, field by field. On an error the
// fields read so far stay and the later ones keep the values of over. Series
// and rain file names that are relative are taken relative to the folder of
// the plot file. Quiet keeps the file's text out of the error (a plot file
// named inside another: a gauge file's series panel, a sheet's place).
SeriesPlotRead ReadSeriesPlot(const QString& path, SeriesPlotSettings over = {},
                              ContentQuoting quoting = ContentQuoting::Quoted);

// Writes the settings atomically.
MaybeFileError WriteSeriesPlot(const QString& path, const SeriesPlotSettings& settings);
