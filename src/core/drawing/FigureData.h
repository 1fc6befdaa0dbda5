// The files a figure shows, read before it is drawn: the water-level line of
// the gauge figure, the series of the time-series panel's rows, the rain bars
// and the stratum table, with the faults met reading them. The drawing takes
// them as they are and reads no file itself.
#pragma once

#include "common/FileError.h"
#include "plotsettings/StratumTable.h"
#include "series/SeriesSet.h"

#include <QString>
#include <optional>
#include <vector>

// One row of the time-series panel that was read (its file is a water level
// or other series; other series converted).
struct FigureSeriesRow {
    int Row = 0; // 0..19
    SeriesSet Set;
};

struct FigureData {
    // The water-level file of the gauge figure, when the column diagram draws it.
    std::optional<SeriesSet> WaterLevel;
    // The stratum column's table, when the column is drawn.
    std::optional<StratumTable> Stratum;
    // The panel's rows read, in row order.
    std::vector<FigureSeriesRow> SeriesRows;
    // The precipitation file, when the rain panel is drawn.
    std::optional<SeriesSet> Rain;
    // Faults and cut reads of those files in the order they were read; the
    // figure is drawn from what could be read.
    std::vector<FileError> Errors;
};
