/*
 * Merges through MergeSeries with the state's limit and kind, recording the path for errors.
 */
#include "state/MergeSeriesFile.h"

#include "state/CommonState.h"

SeriesMergeResult MergeSeriesFile(CommonState& state, const QString& path, int n) {
    state.ErrorFileName = path;
    return MergeSeries(path, n, state.MaxWLdata, state.SeriesKind);
}
