// Drawing a full time-series figure (20 series × 5,000 records with marks) to
// an A3 image at 200 dpi, and a sheet of eight figures to PDF.
#include "state/CommonState.h"
#include "common/Dates.h"
#include "state/DrawFigure.h"
#include "state/DrawSheet.h"
#include "drawing/PagePlacement.h"
#include "gauge/GaugeFileWriter.h"
#include "gauge/NewGaugeData.h"
#include "plotsettings/SeriesPlotFile.h"
#include "render/FontMapping.h"
#include "render/RenderTargets.h"
#include "state/SeriesFiles.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

// Rendering needs fonts, hence a GUI application on the offscreen platform.
void EnsureApplication() {
    // The lambda runs once, on the first call, and the application then lives in the static
    // pointer until the process ends; it sets the offscreen platform whatever the environment
    // says.
    static std::unique_ptr<QGuiApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_drawing_series";
        static char* argv[] = {name, nullptr};
        auto created = std::make_unique<QGuiApplication>(argc, argv);
        InstallJapaneseFontSubstitutes();
        return created;
    }();
}

const double Start = SerialFromParts(2020, 1, 1);

// A water-level file of n records, one every `step` days, a few with breaks.
QString WriteLevel(const QDir& dir, const QString& name, int n, double step, int seed) {
    CommonState s;
    auto& set = s.Series.LevelSet;
    // Records sit at indices 1 to n, so the arrays take n + 1 entries.
    set.Resize(n + 1);
    set.PointName = QStringLiteral("BV-%1").arg(seed);
    set.Count = n;
    for (int i = 1; i <= n; ++i) {
        // The first record lies one step after Start; with a step of 1/12, record 5000 lands at
        // Start + 416.7 days, inside the 420-day frame.
        set.Date[std::size_t(i)] = Start + step * i;
        // A slow wave of ±4 around 5 + 0.3 × seed, so each seed draws its own level: seed 10
        // centres on 8.
        set.Value[std::size_t(i)] = float(5 + 4 * std::sin(i * 0.01 + seed) + seed * 0.3);
        // Every 500th record has a zero flag: ten of them in 5,000 records.
        set.LineFlag[std::size_t(i)] = i % 500 == 0 ? 0 : 1;
    }
    const QString path = dir.filePath(name);
    WriteWaterLevelFile(s, path);
    return path;
}

QString WriteRain(const QDir& dir, int days) {
    CommonState s;
    auto& set = s.Series.RainSet;
    set.Resize(days + 1);
    set.Count = days;
    for (int i = 1; i <= days; ++i) {
        set.Date[std::size_t(i)] = Start + i - 1;
        // Amounts cycle through 0 to 89: day 1 gives 37, day 3 gives 111 mod 90 = 21.
        set.Value[std::size_t(i)] = float((i * 37) % 90);
    }
    // The name is fixed, so there is one rain file per directory; Sheet writes it once and shares
    // it among its four series figures.
    const QString path = dir.filePath("rain.RDF");
    WriteRainFile(s, path);
    return path;
}

SeriesPlotSettings PlotOf(int rows, double days, double mmPerDay) {
    SeriesPlotSettings plot;
    plot.AreaName = QStringLiteral("ベンチ地区");
    plot.YName = QStringLiteral("水位");
    plot.YUnit = QStringLiteral("m");
    // Y runs 0 to 12 at 10 mm a unit, a 120 mm axis.
    plot.YTop = 12;
    plot.YBottom = 0;
    plot.YMmPerUnit = 10;
    plot.YTicks = {1, 1, 2};
    plot.FrameStart = Start;
    // The time axis is days × mmPerDay long: 420 × 0.8 = 336 mm for the full figure, 365 × 0.25 ≈
    // 91 mm on the sheet.
    plot.FrameEnd = Start + days;
    plot.MmPerDay = float(mmPerDay);
    plot.LegendPos = 1;
    plot.LegendInRow = 1;
    static const char* marks[] = {"●", "○", "△", "□", "▲"};
    // Rows 0 to rows − 1 are drawn, their marks cycling through five shapes: row 7 takes the
    // third, △.
    for (int k = 0; k < rows; ++k) {
        plot.SeriesRow[std::size_t(k)].Draw = 1;
        plot.SeriesRow[std::size_t(k)].Mark = QString::fromUtf8(marks[k % 5]);
        plot.SeriesRow[std::size_t(k)].MarkSize = 3;
    }
    return plot;
}

struct SeriesFigure {
    QTemporaryDir dir;
    CommonState state;
    SeriesFigure() {
        const QDir d(dir.path());
        state.JobKind = Job::SeriesFigure;
        state.DrawKind = 4;
        state.RowStyles[SeriesPanelRow].Draw = 1;
        // Buffers are sized to the largest series the state allows plus its margin, before any
        // file is read into them while drawing.
        state.Series.LevelSet.Resize(state.MaxWLdata + CommonState::SeriesBufferMargin);
        state.Series.RainSet.Resize(state.MaxWLdata + CommonState::SeriesBufferMargin);
        // 5,000 records every 2 hours over 420 days, 0.8 mm a day.
        state.SeriesPlot = PlotOf(20, 420, 0.8);
        // Twenty files, s0.WLE to s19.WLE, with seeds 0 to 19 so that their levels differ.
        for (int k = 0; k < 20; ++k)
            state.SeriesPlot.SeriesRow[std::size_t(k)].DataFile =
                WriteLevel(d, QStringLiteral("s%1.WLE").arg(k), 5000, 1.0 / 12, k);
        state.SeriesPlot.RainFile = WriteRain(d, 420);
        state.SeriesPlot.RainDraw = 1;
    }
};

// The fixture and its files are made once, outside the loop; each iteration renders a new image
// and draws the figure, which reads the files again.
void BM_SeriesFigureA3Image(benchmark::State& st) {
    EnsureApplication();
    SeriesFigure f;
    PageTarget page;
    page.Size = QPageSize(QPageSize::A3);
    page.Orientation = QPageLayout::Landscape;
    page.Dpi = 200;
    const double height = page.SizeMm().height();
    for (auto _ : st) {
        QImage image = RenderPageImage(page, f.state.Styles, [&](Canvas& canvas) {
            DrawingSurface surface = PlaceOnPage(height, 30, 20);
            surface.Target = &canvas;
            DrawFigure(f.state, surface);
        });
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_SeriesFigureA3Image)->Unit(benchmark::kMillisecond);

// The same figure on a canvas that draws nothing: reading the twenty files and
// the drawing logic alone.
class NullCanvas : public Canvas {
public:
    void DrawLine(QPointF, QPointF, const PenSpec&) override {}
    void DrawText(QPointF, const QString&, const FontSpec&, int) override {}
    QSizeF MeasureText(const QString& text, const FontSpec& font) override {
        return {0.2 * font.SizePt * double(text.size()), 0.35 * font.SizePt};
    }
};

// No application is created here: text is measured by the formula above and nothing is drawn.
void BM_SeriesFigureReadingAndLogic(benchmark::State& st) {
    SeriesFigure f;
    NullCanvas canvas;
    for (auto _ : st) {
        // 297 mm, the short side of A3, the same page height as the landscape image.
        DrawingSurface surface = PlaceOnPage(297, 30, 20);
        surface.Target = &canvas;
        DrawFigure(f.state, surface);
    }
}
BENCHMARK(BM_SeriesFigureReadingAndLogic)->Unit(benchmark::kMillisecond);

// Eight typical figures: four time-series figures (three series of a year of
// daily readings, rain bars) and four strain gauge figures (20 depths, 24 dates).
struct Sheet {
    QTemporaryDir dir;
    CommonState state;
    Sheet() {
        const QDir d(dir.path());
        state.Series.LevelSet.Resize(state.MaxWLdata + CommonState::SeriesBufferMargin);
        state.Series.RainSet.Resize(state.MaxWLdata + CommonState::SeriesBufferMargin);
        const QString rain = WriteRain(d, 365);
        for (int p = 0; p < 4; ++p) {
            CommonState s;
            // Each series figure is its own state, saved as a settings file that the sheet names
            // by path.
            s.SeriesPlot = PlotOf(3, 365, 0.25);
            s.SeriesPlot.YMmPerUnit = 5;
            for (int k = 0; k < 3; ++k)
                s.SeriesPlot.SeriesRow[std::size_t(k)].DataFile =
                    WriteLevel(d, QStringLiteral("p%1s%2.WLE").arg(p).arg(k), 365, 1, k);
            s.SeriesPlot.RainFile = rain;
            s.SeriesPlot.RainDraw = 1;
            const QString path = d.filePath(QStringLiteral("fig%1.OGF").arg(p));
            WriteSeriesPlotFile(s, path);
            // The first coordinate steps by 105 (15, 120, 225, 330); series figures sit at 160 and
            // gauge figures at 10.
            state.Sheet.Slots[std::size_t(p)] = {float(15 + 105 * p), 160, path};
        }
        for (int p = 0; p < 4; ++p) {
            CommonState s;
            StartGaugeJob(s);
            auto& g = s.GaugeData;
            g.DepthCount = 20;
            g.DateCount = 24;
            for (int i = 1; i <= 20; ++i)
                g.Depth(i) = float(i) * 0.5f;
            for (int j = 1; j <= 24; ++j) {
                // Dates run every 15 days from Start + 15 to Start + 360, inside the 366-day
                // frame.
                g.Date(j) = Start + 15 * j;
                for (int i = 1; i <= 20; ++i)
                    for (int slot = 0; slot < 4; slot += 2)
                        g.Reading(j, i, slot) = float((j * i * 7 + slot) % 200 - 100);
            }
            auto& plot = s.GaugePlot;
            plot.DateNo = {1, 1, 0};
            plot.EndIsLatest = 1;
            plot.FrameStart = Start;
            plot.FrameEnd = Start + 366;
            plot.MmPerDay = 0.25f;
            plot.DepthBottom = 10;
            plot.DepthScale = 100;
            for (int r = 0; r <= 3; ++r)
                s.RowStyles[std::size_t(r)].Draw = 1;
            const QString path = d.filePath(QStringLiteral("hole%1.STE").arg(p));
            WriteGaugeFile(s, path);
            state.Sheet.Slots[std::size_t(4 + p)] = {float(15 + 105 * p), 10, path};
        }
    }
};

// The sheet and all its files are built once, outside the loop; each iteration writes a new PDF
// into a fresh buffer.
void BM_SheetOfEightToPdf(benchmark::State& st) {
    EnsureApplication();
    Sheet f;
    PageTarget page;
    page.Size = QPageSize(QPageSize::A3);
    page.Orientation = QPageLayout::Landscape;
    page.Dpi = 600;
    const double height = page.SizeMm().height();
    for (auto _ : st) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        WritePagePdf(out, page, f.state.Styles, [&](Canvas& canvas) {
            // The surface keeps its defaults apart from the target; the sheet is placed through
            // the view's page height.
            DrawingSurface surface;
            surface.Target = &canvas;
            SheetView view;
            view.PageHeightMm = height;
            view.OnPaper = true;
            DrawSheet(f.state, surface, view);
        });
        benchmark::DoNotOptimize(out.data().size());
    }
}
BENCHMARK(BM_SheetOfEightToPdf)->Unit(benchmark::kMillisecond);

} // namespace
