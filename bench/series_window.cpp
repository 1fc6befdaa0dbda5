// The time-series entry window with 100,000 records: opening a file and
// showing its first page, and the refresh after a keystroke (a value typed,
// and Down in the last row, which scrolls one row and redraws the grid).
#include "state/CommonState.h"
#include "state/Startup.h"
#include "state/SeriesFiles.h"
#include "series/WLdata.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Records = 100000;

struct Fixture {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("large.WLE"));
    std::unique_ptr<CommonState> state = std::make_unique<CommonState>();
    std::unique_ptr<WLdata> window;

    Fixture() {
        state->MaxWLdata = Records;
        SizeSeriesBuffers(*state);
        SeriesSet& set = state->Series.LevelSet;
        set.Count = Records;
        for (int i = 1; i <= Records; ++i) {
            set.Date[i] = 36526.5 + (i - 1) / 4.0;
            set.Value[i] = 12.345f - 0.001f * float(i % 997);
        }
        if (WriteWaterLevelFile(*state, path)) std::abort();
        window = std::make_unique<WLdata>(*state);
        window->SetPathDialog([this](const QString&, const QStringList&, bool) { return path; });
        window->show();
        QApplication::setActiveWindow(window.get());
        // Keys go to the focused box all the same; the wait only lets the
        // window settle before timing starts.
        (void)QTest::qWaitForWindowActive(window.get());
    }
    QLineEdit* Box(int index) const {
        return window->findChild<QLineEdit*>(QStringLiteral("R0[%1]").arg(index));
    }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_OpenLargeSeriesAndShowFirstPage(benchmark::State& bm) {
    Fixture& f = Shared();
    QAction* open = f.window->findChild<QAction*>(QStringLiteral("mnuOpen"));
    for (auto _ : bm) {
        open->trigger();
        QApplication::processEvents(); // paint the page
    }
    if (f.window->Grid().Count != Records) bm.SkipWithError("short read");
}
BENCHMARK(BM_OpenLargeSeriesAndShowFirstPage)->Unit(benchmark::kMillisecond);

void BM_KeystrokeTypingAValue(benchmark::State& bm) {
    Fixture& f = Shared();
    QLineEdit* box = f.Box(45 + 7);
    box->setFocus();
    for (auto _ : bm) {
        QTest::keyClick(box, Qt::Key_5);
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    bm.SetItemsProcessed(bm.iterations() * 2);
}
BENCHMARK(BM_KeystrokeTypingAValue)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeScrollingTheGrid(benchmark::State& bm) {
    Fixture& f = Shared();
    auto* bar = f.window->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
    bar->setValue(bar->minimum());
    QLineEdit* box = f.Box(45 + 14);
    box->setFocus();
    for (auto _ : bm) {
        if (f.window->Grid().TopRow + 20 > Records) {
            bm.PauseTiming();
            bar->setValue(bar->minimum());
            box->setFocus();
            bm.ResumeTiming();
        }
        QTest::keyClick(box, Qt::Key_Down);
    }
}
BENCHMARK(BM_KeystrokeScrollingTheGrid)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Shared().window.reset();
    return 0;
}
