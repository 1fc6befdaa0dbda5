// Reading the series of a time-series figure for the data list: one column per
// drawn row that names a file.
#pragma once

#include "common/FileError.h"
#include "reports/DataList.h"
#include "reports/SeriesReading.h"

#include <vector>

struct SeriesPlotSettings;

struct DataListInput {
    std::vector<DataListColumn> Columns;
    std::vector<FileError> Faults; // read errors; the column keeps what was read
    // Files that held more records than MaxWLdata: their columns end there.
    std::vector<QString> CutFiles;
};

// Rows with a file whose extension begins with WL (water level), RD
// (precipitation) or TD (other series, converted); other files give an empty
// column headed by the file name, and so does a file whose tag is not of the
// kind its extension says (with a fault naming the file, never its text).
// Each file is read up to MaxWLdata records;
// a file whose form names no point or no value texts keeps those of the file
// of its kind read before it (at first, those of `reading`). cancel is tested
// between files.
DataListInput ReadDataListColumns(const SeriesPlotSettings& plot, const SeriesReading& reading,
                                  const std::atomic<bool>* cancel = nullptr,
                                  const ListProgress& progress = {});
