// Appending the records of a second series file behind the rows of the series
// being edited: only records are taken, the header of the file is skipped.
#pragma once

#include "common/FileError.h"

#include <QString>
#include <vector>

struct MergedRow {
    double Date = 0; // below 1: the old form gave no valid date
    float Value = 0;
    int LineFlag = -1; // -1: the form carries none; the row keeps its flag
};

struct SeriesMergeResult {
    int Total = 0;               // N + the rows taken, at most MaxWLdata
    std::vector<MergedRow> Rows; // rows N + 1 .. Total in file order
    // Set when the file could not be read whole; Rows then hold the records
    // read before the fault (they are appended like the others).
    MaybeFileError Error;
    // The file held records beyond MaxWLdata that were not taken.
    bool Cut = false;
};

// Reads every form of the series files whatever the window's kind behind n
// rows in use, up to maxRecords rows in all; an untagged old form is read as
// the form of seriesKind (the yearly rain form for precipitation, year, month,
// day, value records otherwise).
SeriesMergeResult MergeSeries(const QString& path, int n, int maxRecords, int seriesKind);
