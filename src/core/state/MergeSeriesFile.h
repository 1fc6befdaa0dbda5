// Appending the records of a second series file behind the rows of the series
// open in the entry window, with the state's limit and series kind.
#pragma once

#include "series/MergeSeriesFile.h"

#include <QString>

struct CommonState;

// MergeSeries behind n rows, at most MaxWLdata rows, the untagged old form
// read as the form of state.SeriesKind.
SeriesMergeResult MergeSeriesFile(CommonState& state, const QString& path, int n);
