// Reading and writing water-level files (.WLE) of 5,000 and 100,000 records.
#include "state/CommonState.h"
#include "state/Startup.h"
#include "state/SeriesFiles.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<CommonState> StateWith(int records) {
    auto state = std::make_unique<CommonState>();
    state->MaxWLdata = records;
    SizeSeriesBuffers(*state);
    SeriesSet& set = state->Series.LevelSet;
    set.KindText = QStringLiteral("水位");
    set.PointName = QStringLiteral("BV-1");
    set.Count = records;
    for (int i = 1; i <= records; ++i) {
        set.Date[i] = 44652.5 + (i - 1) / 4.0; // four readings a day
        set.Value[i] = 12.345f - 0.001f * float(i % 997);
        set.LineFlag[i] = i % 50 == 0 ? 0 : 1;
    }
    return state;
}

void BM_WriteWaterLevelFile(benchmark::State& bm) {
    const int records = int(bm.range(0));
    auto state = StateWith(records);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.WLE"));
    for (auto _ : bm)
        if (WriteWaterLevelFile(*state, path)) bm.SkipWithError("write failed");
    bm.SetItemsProcessed(bm.iterations() * records);
}

void BM_ReadWaterLevelFile(benchmark::State& bm) {
    const int records = int(bm.range(0));
    auto state = StateWith(records);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.WLE"));
    if (WriteWaterLevelFile(*state, path)) bm.SkipWithError("write failed");
    for (auto _ : bm) {
        if (ReadWaterLevelFile(*state, path, 0)) bm.SkipWithError("read failed");
        benchmark::DoNotOptimize(state->Series.LevelSet.Count);
    }
    if (state->Series.LevelSet.Count != records) bm.SkipWithError("short read");
    bm.SetItemsProcessed(bm.iterations() * records);
}

} // namespace

BENCHMARK(BM_WriteWaterLevelFile)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWaterLevelFile)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
