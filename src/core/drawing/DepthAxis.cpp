#include "drawing/DepthAxis.h"

#include "common/Numbers.h"
#include "drawing/FigureText.h"

#include <cmath>
#include <functional>

namespace {

constexpr double LabelSize = 8;
constexpr long MaxSteps = 100000; // a guard against a range that no paper holds

bool IsMultiple(double v, int step) {
    return step != 0 && std::fmod(RoundHalfEven(v), double(step)) == 0;
}

// v from DepthTop to DepthBottom in the minor step, computed from the step
// count so that a long axis does not drift.
void ForEachMinorDepth(const GaugePlotSettings& plot, const std::function<void(double)>& f) {
    const double step = plot.DepthTicks[1] >= 1 ? plot.DepthTicks[1] : 1;
    const double top = plot.DepthTop;
    const double bottom = plot.DepthBottom;
    for (long i = 0; i < MaxSteps; ++i) {
        const double v = top + double(i) * step;
        if (v > bottom + 1e-9) break;
        f(v);
    }
}

void DrawPanelAxis(FigureContext& ctx, int panel) {
    const auto& plot = ctx.In.GaugePlot;
    const int inner = ctx.In.Defaults.WakuWidth1;
    const double x2 = ctx.X(2);
    const double x6 = ctx.X(6);

    ForEachMinorDepth(plot, [&](double v) {
        const double y = ctx.DepthY(v, panel);
        if (!IsMultiple(v, plot.DepthTicks[2])) {
            Line(ctx, x2, y, x2 - 1, y, Pen(inner));
            return;
        }
        const bool zero = std::abs(v) < 1e-9;
        // "0" only where the axis reaches above the surface; always 8 points.
        if (!zero || plot.DepthTop < 0) {
            const QString label = zero ? QStringLiteral("0") : FormatNumber(std::abs(v), u"0");
            const double width = MeasureFigureText(ctx, label, LabelSize).width();
            TextTopLeft(ctx, x2 - 1 - width, y + 3, label, LabelSize);
        }
        Line(ctx, x2, y, x2 - 2, y, Pen(inner));
    });

    ForEachMinorDepth(plot, [&](double v) {
        if (!IsMultiple(v, plot.DepthTicks[0])) return;
        const double y = ctx.DepthY(v, panel);
        const bool zero = std::abs(v) < 1e-9;
        Line(ctx, x2, y, x6, y, zero ? Pen(inner) : Pen(1, 2));
    });
}

} // namespace

void DrawDepthAxes(FigureContext& ctx) {
    for (int k = ctx.Layout.FirstDepthPanel; k <= ctx.Layout.LastDepthPanel; ++k)
        if (k == 0 || k == 1) DrawPanelAxis(ctx, k);
}
