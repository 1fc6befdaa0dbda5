// Fuzzes the rain series reader with a small and a large MaxWLdata; whatever
// it reads whole is written again in the native and the text form.
#include "state/SeriesFiles.h"
#include "series_fuzz_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzFile("in.RDF", data, size);
    for (int max : {3, 200}) {
        CommonState state;
        SizeFor(state, max);
        const MaybeFileError error = ReadRainFile(state, path);
        const SeriesSet& set = state.Series.RainSet;
        if (set.Count < 0 || set.Count > max) std::abort();
        if (error) continue;
        WriteRainFile(state, FuzzPath("out.RDF"));
        WriteRainFile(state, FuzzPath("out.TXT"));
    }
    QFile::remove(path);
    QFile::remove(FuzzPath("out.RDF"));
    QFile::remove(FuzzPath("out.TXT"));
    return 0;
}
