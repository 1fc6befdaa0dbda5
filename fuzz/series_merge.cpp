// Fuzzes MergeSeriesFile for each window kind, near and far from the limit.
#include "state/MergeSeriesFile.h"
#include "series_fuzz_file.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzFile("merge.dat", data, size);
    CommonState state;
    state.MaxWLdata = 40;
    for (int kind = 0; kind < 3; ++kind) {
        state.SeriesKind = kind;
        for (int n : {-5, 0, 37, 40, 90}) {
            const SeriesMergeResult r = MergeSeriesFile(state, path, n);
            if (r.Total > state.MaxWLdata || r.Total < 0) std::abort();
            if (r.Total - int(r.Rows.size()) != std::clamp(n, 0, state.MaxWLdata)) std::abort();
        }
    }
    QFile::remove(path);
    return 0;
}
