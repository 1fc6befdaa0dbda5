// DrawFigure of a typical gauge figure (30 dates × 50 depths) and of the
// largest (500 dates × 200 depths), with marks on every row: the engine
// alone on a null canvas, and onto an A3 image at 200 dpi and a PDF.
#include "state/CommonState.h"
#include "common/Dates.h"
#include "state/DrawFigure.h"
#include "drawing/PagePlacement.h"
#include "state/FigurePage.h"
#include "render/FontMapping.h"
#include "render/PainterCanvas.h"
#include "render/PaperSizes.h"
#include "render/RenderTargets.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// Fonts need a GUI application. It is made once and left to the end of the
// process: tearing it down after the benchmark library's own exit handlers
// is not safe.
void EnsureApplication() {
    // Returns at once when an application already exists, so any number of benchmarks can call
    // this and only the first call creates one.
    if (QGuiApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // argc and argv are static because the application keeps references to them, and they must
    // stay valid for as long as it lives.
    static int argc = 1;
    static char name[] = "bench_drawing_gauge";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
    // Releasing leaves the static pointer empty, so its destructor at exit deletes nothing and the
    // application is never torn down.
    static_cast<void>(app.release());
    InstallJapaneseFontSubstitutes();
}

// The engine's cost alone: every primitive is taken and dropped, text is
// measured with fixed metrics.
class NullCanvas : public Canvas {
public:
    long Primitives = 0;
    void DrawLine(QPointF, QPointF, const PenSpec&) override { ++Primitives; }
    void DrawPolyline(std::span<const QPointF>, const PenSpec&) override { ++Primitives; }
    void DrawText(QPointF, const QString&, const FontSpec&, int) override { ++Primitives; }
    // Width grows with the character count: a 10-point font and five characters give 0.2 × 10 × 5
    // = 10 wide and 0.35 × 10 = 3.5 high.
    QSizeF MeasureText(const QString& text, const FontSpec& font) override {
        return {0.2 * font.SizePt * double(text.size()), 0.35 * font.SizePt};
    }
};

// A pipe strain gauge set with a slip zone two thirds down that moves a little
// more at every measurement, dates every `days` days.
std::unique_ptr<CommonState> GaugeState(int dates, int depths) {
    auto state = std::make_unique<CommonState>();
    state->DrawKind = 0;
    state->MaxFiles = dates;
    state->MaxDepth = depths;
    state->Styles.DirectionTexts[0] = QStringLiteral("測線方向");
    state->Styles.DirectionTexts[1] = QStringLiteral("横断方向");
    auto& g = state->GaugeData;
    // Resize comes before any Depth, Date or Reading access; the loops below index from 1 up to
    // the counts.
    g.Resize(dates, depths);
    g.SurveyName = QStringLiteral("〇〇地区地すべり調査");
    g.BoreholeNo = QStringLiteral("BV-1");
    g.DepthCount = depths;
    g.DateCount = dates;
    const double start = SerialFromParts(2020, 4, 1);
    // Step in days: 30 dates every 12 days span 15 + 29 × 12 = 363 days from the start, and 500
    // dates every 3 days span 15 + 499 × 3 = 1512.
    const int step = dates > 100 ? 3 : 12;
    for (int i = 1; i <= depths; ++i)
        g.Depth(i) = float(i) * 0.5f;
    // Two thirds of the deepest depth, which is half the depth count: 16.7 for 50 depths, 66.7 for
    // 200.
    const double slip = depths * 0.5 * 2 / 3;
    for (int j = 1; j <= dates; ++j) {
        g.Date(j) = start + 15 + double(j - 1) * step;
        for (int i = 1; i <= depths; ++i) {
            const double z = (g.Depth(i) - slip) / 1.5;
            // A fixed ripple of ±20 plus a bell around the slip depth that grows by 8 at each
            // date, so near the slip depth the 30th date adds about 240.
            const float strain = float(20 * std::sin(i * 1.7) + 8 * j * std::exp(-z * z));
            // The four slots hold the strain, its negative and the halves of both, so each pair of
            // slots cancels.
            g.Reading(j, i, 0) = strain;
            g.Reading(j, i, 1) = -strain;
            g.Reading(j, i, 2) = strain / 2;
            g.Reading(j, i, 3) = -strain / 2;
        }
    }
    auto& plot = state->GaugePlot;
    plot.DateNo = {1, 1, 0};
    plot.EndIsLatest = 1;
    plot.FrameStart = SerialFromParts(2020, 4, 1);
    // Adding a month and taking its first day ends the frame on the first of the month after the
    // last reading's month.
    const QDate end = DateFromSerial(g.Date(dates)).addMonths(1);
    plot.FrameEnd = SerialFromParts(end.year(), end.month(), 1);
    // Both figures fill about 250 mm of time axis and 120 mm of depth.
    plot.MmPerDay = float(250.0 / (plot.FrameEnd - plot.FrameStart));
    plot.DepthTop = 0;
    plot.DepthBottom = float(depths * 0.5);
    // The scale denominator that fits the column into 120 mm, rounded up: 25 m is 25000 mm, / 120
    // ≈ 208.3, so 209; 100 m gives 834.
    plot.DepthScale = float(std::ceil(depths * 0.5 * 1000 / 120));
    plot.DepthScaleText = QStringLiteral("1/%1").arg(plot.DepthScale);
    plot.ChangePer10mm = 1000;
    plot.DepthTicks = {10, 1, 5};
    plot.LeftMargin = 30;
    plot.BottomMargin = 20;
    plot.FigureName = QStringLiteral("パイプ歪計変動図");
    // Depth numbers two thirds down and the next one: "33" and "34" for 50 depths, "133" and "134"
    // for 200.
    plot.EmphasisDepths = {QStringLiteral("%1").arg(depths * 2 / 3),
                           QStringLiteral("%1").arg(depths * 2 / 3 + 1)};
    plot.DaysDiagramOn = 1;
    // Rows 0 to 5 are all drawn with a mark, colour indices running 12 down to 7.
    for (int r = 0; r <= 5; ++r) {
        auto& row = state->RowStyles[std::size_t(r)];
        row.Draw = 1;
        row.Mark = QStringLiteral("●");
        row.MarkSize = 3;
        row.ColorIndex = 12 - r;
    }
    return state;
}

struct FigureCase {
    int Dates;
    int Depths;
};
const FigureCase Typical{30, 50};
const FigureCase Largest{500, 200};

// Places the figure with the state's own margins on a page of the given height, points the surface
// at the canvas and draws; every caller drops the returned errors.
std::vector<FileError> DrawOnPage(CommonState& state, Canvas& canvas, double pageHeightMm) {
    const FigureMargins margins = MarginsOf(state);
    DrawingSurface surface = PlaceOnPage(pageHeightMm, margins.Left, margins.Bottom, 100);
    surface.Target = &canvas;
    return DrawFigure(state, surface);
}

void BM_EngineOnly(benchmark::State& bench, FigureCase c) {
    // The state is built before the loop, so only drawing is timed, and the same state is drawn on
    // each iteration.
    auto state = GaugeState(c.Dates, c.Depths);
    NullCanvas canvas;
    for (auto _ : bench) {
        // 420 is the long side of A3 in millimetres.
        DrawOnPage(*state, canvas, 420);
        benchmark::DoNotOptimize(canvas.Primitives);
    }
    // Primitives is never reset and has counted over every iteration, so dividing by the
    // iterations gives one figure's count.
    bench.counters["primitives/figure"] = double(canvas.Primitives) / double(bench.iterations());
}

void BM_ImageA3At200Dpi(benchmark::State& bench, FigureCase c) {
    EnsureApplication();
    auto state = GaugeState(c.Dates, c.Depths);
    PageTarget page;
    page.Size = PageSizeOfPaperCode(8);
    page.Dpi = 200;
    const QSizeF mm = page.SizeMm();
    // Pixels are millimetres / 25.4 × 200, rounded: the page at 200 dpi.
    QImage image(int(std::lround(mm.width() / 25.4 * 200)),
                 int(std::lround(mm.height() / 25.4 * 200)), QImage::Format_RGB32);
    // 7874 dots per metre is 200 / 0.0254, the same 200 dpi the painter draws at.
    image.setDotsPerMeterX(7874);
    image.setDotsPerMeterY(7874);
    for (auto _ : bench) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        PainterCanvas canvas(painter, 200 / 25.4, state->Styles);
        DrawOnPage(*state, canvas, mm.height());
        // The painter is ended before the image's bits are read; a new one is opened on each
        // iteration.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The page alone: clearing an A3 image at 200 dpi, the floor under every figure.
void BM_BlankImageA3At200Dpi(benchmark::State& bench) {
    // 297 and 420 mm at 200 dpi: 297 / 25.4 × 200 ≈ 2338.6 and 420 / 25.4 × 200 ≈ 3307.1, rounded.
    QImage image(2339, 3307, QImage::Format_RGB32);
    for (auto _ : bench) {
        image.fill(Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_PdfA3(benchmark::State& bench, FigureCase c) {
    EnsureApplication();
    auto state = GaugeState(c.Dates, c.Depths);
    PageTarget page;
    page.Size = PageSizeOfPaperCode(8);
    const double height = page.SizeMm().height();
    qint64 bytes = 0;
    for (auto _ : bench) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        WritePagePdf(buffer, page, state->Styles,
                     [&](Canvas& canvas) { DrawOnPage(*state, canvas, height); });
        // Only the last iteration's size is kept, and the counter reports it once.
        bytes = buffer.size();
    }
    bench.counters["bytes"] = double(bytes);
}

} // namespace

BENCHMARK_CAPTURE(BM_EngineOnly, typical_30x50, Typical)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EngineOnly, largest_500x200, Largest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImageA3At200Dpi, typical_30x50, Typical)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImageA3At200Dpi, largest_500x200, Largest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlankImageA3At200Dpi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PdfA3, typical_30x50, Typical)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PdfA3, largest_500x200, Largest)->Unit(benchmark::kMillisecond);
