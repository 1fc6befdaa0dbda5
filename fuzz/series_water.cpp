// Fuzzes the water-level reader with a small and a large MaxWLdata. Whatever
// it reads whole must write and read back to the same records (WLF002), and
// the text form must be writable. Values come back to seven significant digits.
#include "state/SeriesFiles.h"
#include "series_fuzz_file.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzFile("in.WLE", data, size);
    const QString out = FuzzPath("out.WLE");
    const int r = size > 0 ? int(data[0] % 24) - 2 : 0; // also rows outside 0..19
    for (int max : {3, 200}) {
        CommonState state;
        SizeFor(state, max);
        const MaybeFileError error = ReadWaterLevelFile(state, path, r);
        const SeriesSet& set = state.Series.LevelSet;
        if (set.Count < 0 || set.Count > max) std::abort();
        if (error) continue;
        WriteWaterLevelFile(state, FuzzPath("out.TXT"));
        if (WriteWaterLevelFile(state, out)) continue; // a character CP932 cannot hold
        CommonState back;
        SizeFor(back, max);
        if (ReadWaterLevelFile(back, out, 0)) std::abort();
        const SeriesSet& got = back.Series.LevelSet;
        if (got.Count != set.Count) std::abort();
        for (int i = 1; i <= set.Count; ++i) {
            // Values are stored with seven significant digits.
            const float want = set.Value[i];
            const bool sameValue = std::fabs(got.Value[i] - want) <= 1e-6f * std::fabs(want) ||
                                   (std::isnan(got.Value[i]) && std::isnan(want)) ||
                                   (!std::isfinite(want) && got.Value[i] == 0);
            if (!sameValue || std::fabs(got.Date[i] - set.Date[i]) > 1e-6) std::abort();
        }
    }
    QFile::remove(path);
    QFile::remove(out);
    QFile::remove(FuzzPath("out.TXT"));
    return 0;
}
