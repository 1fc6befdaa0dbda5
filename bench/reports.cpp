// The reports at their sizes of use: the data list of 20 series × 5,000
// records over ten years, the gauge calculation table of a 500 × 200 data
// set to PDF, and the annual tables of ten years of hourly water level.
#include "state/CommonState.h"
#include "state/GaugeTableOfState.h"
#include "common/Dates.h"
#include "state/GaugeCalc.h"
#include "state/NewGaugeData.h"
#include "render/FontMapping.h"
#include "render/RenderTargets.h"
#include "reports/AnnualTable.h"
#include "reports/DataList.h"
#include "reports/GaugeTable.h"

#include <QDir>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

void EnsureApplication() {
    static std::unique_ptr<QGuiApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_reports";
        static char* argv[] = {name, nullptr};
        auto created = std::make_unique<QGuiApplication>(argc, argv);
        InstallJapaneseFontSubstitutes();
        return created;
    }();
}

const double Start = SerialFromParts(2010, 1, 1);

void DataListOfTwentySeries(benchmark::State& bench) {
    std::vector<DataListColumn> columns(20);
    for (int c = 0; c < 20; ++c) {
        columns[std::size_t(c)].Heading = QStringLiteral("W-%1").arg(c + 1);
        columns[std::size_t(c)].Decimals = 3;
        for (int i = 0; i < 5000; ++i) {
            // Ten years in 5,000 records: some days twice, most gaps of a day.
            columns[std::size_t(c)].Dates.push_back(Start + i * 0.73 + 0.1 * c);
            columns[std::size_t(c)].Values.push_back(float(5 + std::sin(i * 0.01 + c)));
        }
    }
    for (auto _ : bench) {
        auto table = BuildDataList(columns, Start, Start + 3652);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(DataListOfTwentySeries)->Unit(benchmark::kMillisecond);

void GaugeTableToPdf(benchmark::State& bench) {
    EnsureApplication();
    auto state = std::make_unique<CommonState>();
    state->MaxFiles = 500;
    state->MaxDepth = 200;
    StartGaugeJob(*state);
    GaugeSet& g = state->GaugeData;
    g.DepthCount = 200;
    g.DateCount = 500;
    for (int i = 1; i <= 200; ++i)
        g.Depth(i) = 0.5f * i;
    for (int j = 1; j <= 500; ++j) {
        g.Date(j) = Start + 7 * j;
        for (int i = 1; i <= 200; ++i)
            for (int s = 0; s < 4; ++s)
                g.Reading(j, i, s) = float((j * 7 + i * 13 + s * 5) % 400 - 200);
    }
    state->GaugePlot.DateNo = {1, 1, 0};
    state->GaugePlot.EndIsLatest = 1;
    state->RowStyles[1].Draw = 1;
    CalcGauge(*state);
    const GaugeTableRange range = GaugeTableRangeOf(*state);
    PageTarget page;
    const QSizeF mm = page.SizeMm();
    const SheetMetrics m = GaugeTableMetrics(
        PaperArea{mm.width(), mm.height(), mm.width(), mm.height()}, g.DepthCount, range);
    for (auto _ : bench) {
        const QString path = QDir::temp().filePath(QStringLiteral("bench_gauge_table.pdf"));
        auto error =
            SavePagesPdf(path, page, state->Styles, m.PageCount, [&](Canvas& canvas, int p) {
                DrawGaugeTablePage(canvas, *state, range, m, p);
            });
        benchmark::DoNotOptimize(error);
    }
    bench.counters["pages"] = m.PageCount;
}
BENCHMARK(GaugeTableToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

void AnnualTablesOfTenYearsHourly(benchmark::State& bench) {
    AnnualSeries series;
    series.Kind = 0;
    for (int h = 0; h < 24 * 3653; ++h) {
        series.Dates.push_back(Start + h / 24.0);
        series.Values.push_back(float(3 + std::sin(h * 0.001)));
    }
    for (auto _ : bench) {
        for (int year = 2010; year < 2020; ++year) {
            AnnualTable t = BuildAnnualTable(series, year, false);
            benchmark::DoNotOptimize(t);
        }
    }
}
BENCHMARK(AnnualTablesOfTenYearsHourly)->Unit(benchmark::kMillisecond);

} // namespace
