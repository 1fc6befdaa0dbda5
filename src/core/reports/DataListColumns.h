// Reading the series of a time-series figure for the data list: one column per
// drawn row that names a file, read into a scratch state so that the series
// open in the entry window stay as they are.
#pragma once

#include "common/FileError.h"
#include "reports/DataList.h"

#include <vector>

struct CommonState;

struct DataListInput {
    std::vector<DataListColumn> Columns;
    std::vector<FileError> Faults; // read errors; the column keeps what was read
    // Files that held more records than MaxWLdata: their columns end there.
    std::vector<QString> CutFiles;
};

// Rows with a file whose extension begins with WL (water level), RD
// (precipitation) or TD (other series, converted); other files give an empty
// column headed by the file name. Each file is read up to the state's
// MaxWLdata records. cancel is tested between files.
DataListInput ReadDataListColumns(const CommonState& state,
                                  const std::atomic<bool>* cancel = nullptr,
                                  const ListProgress& progress = {});
