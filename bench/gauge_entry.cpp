// The gauge entry window on a full data set (500 dates × 200 depths): the
// refresh after a typed key in the window, the field book's own refresh, and
// opening the largest file up to its first refresh.
#include "state/CommonState.h"
#include "common/Dates.h"
#include "state/Startup.h"
#include "gauge/GaugeEntry.h"
#include "state/GaugeFiles.h"
#include "state/NewGaugeData.h"
#include "state/GaugeParts.h"
#include "gauge/STRmain.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void FillFullSet(CommonState& s) {
    GaugeSet& g = s.GaugeData;
    g.DrilledLength = 100;
    g.DepthCount = 200;
    g.DateCount = 500;
    for (int i = 1; i <= 200; ++i)
        g.Depth(i) = 0.5f * float(i);
    for (int j = 1; j <= 500; ++j) {
        g.Date(j) = SerialFromParts(2000, 1, 1, 12) + 7 * j;
        for (int i = 1; i <= 200; ++i)
            for (int slot = 0; slot < 4; ++slot)
                g.Reading(j, i, slot) = float((j * 37 + i * 11 + slot * 5) % 2001 - 1000);
    }
}

// A key typed into a reading cell of the window: the reading is stored and
// the grid refreshed.
void BM_WindowRefreshAfterKeystroke(benchmark::State& st) {
    CommonState state;
    ChooseJob(state, 0);
    STRmain window(state);
    FillFullSet(state);
    window.show();
    // Bring the full set into view the way the scroll bars do.
    auto* cell = window.findChild<QLineEdit*>(QStringLiteral("R0[7]"));
    cell->setFocus();
    QApplication::processEvents();
    int n = 0;
    for (auto _ : st) {
        const QString digit = QString::number(n++ % 10);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (n % 10), Qt::NoModifier, digit);
        QApplication::sendEvent(cell, &press);
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(cell, &back);
    }
    st.SetLabel("two keystrokes per iteration");
}
BENCHMARK(BM_WindowRefreshAfterKeystroke)->Unit(benchmark::kMillisecond);

void BM_FieldBookRefresh(benchmark::State& st) {
    CommonState state;
    StartGaugeJob(state);
    FillFullSet(state);
    GaugeEntry entry(GaugeEntryPartsOf(state));
    entry.PositionAfterOpen();
    for (auto _ : st)
        benchmark::DoNotOptimize(entry.Refresh().RowCells[0].First);
}
BENCHMARK(BM_FieldBookRefresh)->Unit(benchmark::kMicrosecond);

void BM_OpenLargestFile(benchmark::State& st) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("full.STE"));
    {
        CommonState full;
        StartGaugeJob(full);
        FillFullSet(full);
        WriteGaugeFile(full, path);
    }
    CommonState state;
    StartGaugeJob(state);
    GaugeEntry entry(GaugeEntryPartsOf(state));
    for (auto _ : st) {
        if (ReadGaugeFile(state, path)) st.SkipWithError("read failed");
        entry.PositionAfterOpen();
        benchmark::DoNotOptimize(entry.Refresh().DateText);
    }
}
BENCHMARK(BM_OpenLargestFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
