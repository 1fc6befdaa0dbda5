// Reading, writing and calculating a full-size pipe strain gauge data set:
// 500 dates × 200 depths.
#include "state/CommonState.h"
#include "common/Dates.h"
#include "state/GaugeCalc.h"
#include "state/GaugeFiles.h"
#include "state/NewGaugeData.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Readings are ((37j + 11i + 5 × slot) mod 2001 − 1000) / 4, within −250 to 250: date 1, depth 1,
// slot 0 gives (48 − 1000) / 4 = −238.
std::unique_ptr<CommonState> FullSet() {
    auto s = std::make_unique<CommonState>();
    StartGaugeJob(*s);
    GaugeSet& g = s->GaugeData;
    g.DepthCount = 200;
    g.DateCount = 500;
    for (int i = 1; i <= 200; ++i)
        g.Depth(i) = 0.5f * float(i);
    for (int j = 1; j <= 500; ++j) {
        g.Date(j) = SerialFromParts(2000, 1, 1, 12) + 7 * j;
        // Slot 0's correction cycles from 0 to 1.5 in steps of 0.25, repeating every seven dates.
        g.Correction(j, 0) = float(j % 7) * 0.25f;
        for (int i = 1; i <= 200; ++i)
            for (int slot = 0; slot < 4; ++slot)
                g.Reading(j, i, slot) = float((j * 37 + i * 11 + slot * 5) % 2001 - 1000) / 4;
    }
    s->GaugePlot.DateNo = {1, 1, 0};
    s->GaugePlot.EndIsLatest = 1;
    return s;
}

struct Fixture {
    QTemporaryDir dir;
    // dir is declared before path, so it is built first and path names a file inside it.
    QString path = QDir(dir.path()).filePath("full.STE");
    std::unique_ptr<CommonState> state = FullSet();
    // The file is written once, when the fixture is built, outside any timed loop.
    Fixture() { WriteGaugeFile(*state, path); }
};

void BM_ReadGaugeFile(benchmark::State& st) {
    Fixture f;
    auto s = std::make_unique<CommonState>();
    for (auto _ : st) {
        // A nonzero return counts as failure; the same state is read into again on each iteration.
        if (ReadGaugeFile(*s, f.path)) st.SkipWithError("read failed");
        benchmark::DoNotOptimize(s->GaugeData.DateCount);
    }
}
BENCHMARK(BM_ReadGaugeFile)->Unit(benchmark::kMillisecond);

void BM_WriteGaugeFile(benchmark::State& st) {
    Fixture f;
    for (auto _ : st)
        if (WriteGaugeFile(*f.state, f.path)) st.SkipWithError("write failed");
}
BENCHMARK(BM_WriteGaugeFile)->Unit(benchmark::kMillisecond);

void BM_CalcGauge(benchmark::State& st) {
    auto s = FullSet();
    // Arg 0 and Arg 1 run the calculation with DrawKind 0 and 1, each repeated on the same state.
    s->DrawKind = int(st.range(0));
    for (auto _ : st) {
        CalcGauge(*s);
        benchmark::DoNotOptimize(s->GaugeData.Largest);
    }
}
BENCHMARK(BM_CalcGauge)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
