// Fuzzes the other series reader with a small and a large MaxWLdata; whatever
// it reads whole is written again in the native and the text form.
#include "state/SeriesFiles.h"
#include "series_fuzz_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzFile("in.TDE", data, size);
    const int r = size > 0 ? int(data[0] % 24) - 2 : 0; // also rows outside 0..19
    for (int max : {3, 200}) {
        CommonState state;
        SizeFor(state, max);
        const MaybeFileError error = ReadOtherSeriesFile(state, path, r);
        const SeriesSet& set = state.Series.LevelSet;
        if (set.Count < 0 || set.Count > max) std::abort();
        if (error) continue;
        WriteOtherSeriesFile(state, FuzzPath("out.TDE"));
        WriteOtherSeriesFile(state, FuzzPath("out.TXT"));
    }
    QFile::remove(path);
    QFile::remove(FuzzPath("out.TDE"));
    QFile::remove(FuzzPath("out.TXT"));
    return 0;
}
