// The drawing calls of the preview and sheet windows: redrawing the preview
// picture of the sample gauge figure after a zoom change, and drawing the
// sheet picture of eight sample figures as the sheet window does on opening.
#include "state/CommonState.h"
#include "state/DrawSheet.h"
#include "state/FigurePage.h"
#include "state/GaugeFigureFile.h"
#include "render/FontMapping.h"
#include "render/PainterCanvas.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void EnsureApplication() {
    static std::unique_ptr<QGuiApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_preview_windows";
        static char* argv[] = {name, nullptr};
        auto created = std::make_unique<QGuiApplication>(argc, argv);
        InstallJapaneseFontSubstitutes();
        return created;
    }();
}

QString Sample(const char* name) {
    return QStringLiteral(PELVARO_SOURCE_DIR "/samples/") + QLatin1String(name);
}

// An A3 page as the windows show it on a 1000-pixel-high screen at 96 dpi.
struct Picture {
    QSizeF PageMm;
    QSize Px;
    double DotsPerMm = 96 / 25.4;
    double Fit() const { return Px.width() / DotsPerMm / PageMm.width(); }
};
const Picture Portrait{{297, 420}, {576, 810}};
const Picture Landscape{{420, 297}, {1146, 810}};

template <class Draw>
QImage DrawPicture(const Picture& picture, const StyleTables& styles, Draw&& draw) {
    QImage image(picture.Px, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    PainterCanvas canvas(painter, picture.DotsPerMm, styles);
    draw(canvas);
    return image;
}

void BM_PreviewZoomRedraw(benchmark::State& bench) {
    EnsureApplication();
    auto state = std::make_unique<CommonState>();
    std::vector<FileError> warnings;
    if (LoadGaugeFigureFile(*state, Sample("BV-1.STE"), warnings)) {
        bench.SkipWithError("sample gauge file unreadable");
        return;
    }
    double percent = 50;
    for (auto _ : bench) {
        percent = percent == 50 ? 80 : 50;
        QImage image = DrawPicture(Portrait, state->Styles, [&](Canvas& canvas) {
            DrawFigureOnPage(*state, canvas, Portrait.PageMm.height(), percent, Portrait.Fit());
        });
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PreviewZoomRedraw)->Unit(benchmark::kMillisecond);

void BM_SheetOfEightFiguresOpening(benchmark::State& bench) {
    EnsureApplication();
    auto state = std::make_unique<CommonState>();
    const char* files[] = {"BV-1.STE", "BV-2.TLE", "BV-1.OGF", "EX-1.OGF"};
    for (int i = 0; i < SheetLayout::Places; ++i)
        state->Sheet.Slots[std::size_t(i)] = {float(10 + 100 * (i % 4)), float(150 * (i / 4)),
                                              Sample(files[i % 4])};
    for (auto _ : bench) {
        QImage image = DrawPicture(Landscape, state->Styles, [&](Canvas& canvas) {
            DrawingSurface surface;
            surface.Target = &canvas;
            SheetView view;
            view.PreviewFit = Landscape.Fit();
            view.PageHeightMm = Landscape.PageMm.height();
            DrawSheet(*state, surface, view);
        });
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_SheetOfEightFiguresOpening)->Unit(benchmark::kMillisecond);

} // namespace
