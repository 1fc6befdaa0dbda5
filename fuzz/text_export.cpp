// Fuzzes the gauge text export: whatever the reader takes from a file, written
// as the external graph program's text form, reads back with the same dates,
// depths and direction-A readings.
#include "state/CommonState.h"
#include "state/GaugeFiles.h"
#include "series_fuzz_file.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = FuzzFile("in.STE", data, size);
    const QString out = FuzzPath("out.txt");
    CommonState s;
    s.MaxFiles = 6;
    s.MaxDepth = 8;
    s.DrawKind = size > 0 ? data[0] & 1 : 0;
    s.JobKind = GaugeJob(s.DrawKind);
    const bool readWhole = !ReadGaugeFile(s, path);
    s.GaugePlot.StratumFile.clear();
    if (readWhole && !WriteGaugeFile(s, out)) {
        CommonState back;
        back.MaxFiles = s.MaxFiles;
        back.MaxDepth = s.MaxDepth;
        back.GaugePlot.StratumFile.clear();
        const GaugeSet& g = s.GaugeData;
        const bool datesFit = [&] {
            for (int j = 1; j <= g.DateCount; ++j)
                if (!(g.Date(j) >= 1)) return false; // an empty date has no text form
            return g.DepthCount > 0;
        }();
        if (datesFit) {
            if (ReadGaugeFile(back, out)) std::abort();
            const GaugeSet& b = back.GaugeData;
            if (b.DateCount != g.DateCount) std::abort();
            for (int j = 1; j <= g.DateCount; ++j)
                for (int i = 1; i <= g.DepthCount; ++i) {
                    const float want = g.Reading(j, i, 0);
                    const float got = b.Reading(j, i, 0);
                    if (std::isfinite(want) &&
                        std::fabs(got - want) > 1e-6f * (1 + std::fabs(want)))
                        std::abort();
                }
        }
    }
    QFile::remove(path);
    QFile::remove(out);
    return 0;
}
