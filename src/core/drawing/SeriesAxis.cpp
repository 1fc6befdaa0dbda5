#include "drawing/SeriesAxis.h"

#include "common/Numbers.h"
#include "drawing/FigureText.h"
#include "plotsettings/SeriesPlotSettings.h"

#include <algorithm>
#include <cmath>

namespace {

// Singles from the plot file (0.1 stored as 0.100000001) must still meet the
// decade values they stand for, so the ends are compared with this margin.
constexpr double RelativeSlack = 1e-6;
// A sweep longer than this is a broken setting, not an axis.
constexpr long long MaxTicks = 100000;

long long WholeTick(double tick) {
    const auto t = static_cast<long long>(RoundHalfEven(tick));
    return t < 1 ? 1 : t;
}

bool IsMultiple(double value, double tick) {
    return static_cast<long long>(RoundHalfEven(value)) % WholeTick(tick) == 0;
}

// A tick value right-aligned at x with its bottom edge on y; left out when its
// top would rise above the panel.
void AxisLabel(FigureContext& ctx, double x, double y, double value, const QString& format,
               double topLimit) {
    const QString text = FormatNumber(value, format);
    const QSizeF size = MeasureFigureText(ctx, text, 8);
    if (y + size.height() > topLimit + 1e-9) return;
    TextTopLeft(ctx, x - size.width(), y + size.height(), text, 8);
}

void DrawArithmeticAxis(FigureContext& ctx, const SeriesYScale& scale) {
    const auto& plot = ctx.In.SeriesPlot;
    const int waku = ctx.In.Defaults.WakuWidth1;
    const double x2 = ctx.X(2), x6 = ctx.X(6);
    const double step = plot.YTicks[1];
    if (!(step > 0)) return;
    const double span = std::abs(scale.Top - scale.Bottom);
    const long long count = static_cast<long long>(std::floor(span / step + 1e-9));
    if (count > MaxTicks) return;

    for (long long i = 0; i <= count; ++i) {
        const double v = scale.Bottom + scale.Sign * step * double(i);
        const double y = scale.Y0 + (v - scale.Bottom) * scale.MmPerUnit * scale.Sign;
        if (!IsMultiple(v, plot.YTicks[2])) {
            Line(ctx, x2, y, x2 - 1, y, Pen(waku));
        } else {
            Line(ctx, x2, y, x2 - 2, y, Pen(waku));
            if (std::abs(v) > step * 1e-9) AxisLabel(ctx, x2 - 2, y, v, plot.YFormat, scale.Y1);
        }
        if (IsMultiple(v, plot.YTicks[0])) {
            if (std::abs(v) <= step * 1e-9)
                Line(ctx, x2, y, x6, y, Pen(waku));
            else
                Line(ctx, x2, y, x6, y, Pen(1, 2));
        }
    }
}

void DrawLogAxis(FigureContext& ctx, const SeriesYScale& scale) {
    const auto& plot = ctx.In.SeriesPlot;
    const double x2 = ctx.X(2), x6 = ctx.X(6);
    const double s = scale.MmPerUnit;
    const double b = scale.Bottom;
    const long long major = WholeTick(plot.YTicks[0]);
    const long long minor = WholeTick(plot.YTicks[1]);
    const long long labelled = WholeTick(plot.YTicks[2]);

    if (scale.ZeroBand) {
        // The values 0 to YBottom drawn linearly in the lowest s mm.
        for (int c = 0; c <= 10; ++c) {
            const double v = b * 0.1 * c;
            const double y = scale.Y0 + v * s / b;
            if (c == 0 || c % major == 0)
                Line(ctx, x2, y, x6, y, Pen(1, 2));
            else if (c % minor == 0)
                Line(ctx, x2, y, x2 + 2, y, Pen(1));
            if (c % labelled == 0) {
                const QString text = FormatNumber(v, plot.YFormat);
                const QSizeF size = MeasureFigureText(ctx, text, 8);
                TextTopLeft(ctx, x2 - 2 - size.width(), y + size.height(), text, 8);
            }
        }
    }

    const double base = scale.Y0 + (scale.ZeroBand ? s : 0.0);
    const int firstDecade = int(RoundHalfEven(std::log10(b)));
    const int lastDecade = int(RoundHalfEven(std::log10(scale.Top)));
    for (int e = firstDecade; e <= lastDecade; ++e) {
        for (int m = 1; m <= 9; ++m) {
            const double w = m * std::pow(10.0, e);
            if (w < b * (1 - RelativeSlack)) continue;
            if (w >= scale.Top * (1 - RelativeSlack)) return;
            const double y = base + (std::log10(w) - std::log10(b)) * s;
            if (m % major == 0)
                Line(ctx, x2, y, x6, y, Pen(1, 2));
            else if (m % minor == 0)
                Line(ctx, x2, y, x2 + 2, y, Pen(1));
            if (m == 1 || m % labelled == 0) AxisLabel(ctx, x2 - 2, y, w, plot.YFormat, scale.Y1);
        }
    }
}

} // namespace

std::optional<double> SeriesYScale::YOf(double value) const {
    if (!Log) return Y0 + (value - Bottom) * MmPerUnit * Sign;
    if (ZeroBand && value <= Bottom) return Y0 + value * MmPerUnit * Sign / Bottom;
    if (value <= 0 || !(Bottom > 0)) return std::nullopt;
    return Y0 + MmPerUnit * (ZeroBand ? 1 : 0) +
           (std::log10(value) - std::log10(Bottom)) * MmPerUnit * Sign;
}

SeriesYScale MakeSeriesYScale(const SeriesPlotSettings& plot, double y0, double y1) {
    SeriesYScale scale;
    scale.Log = plot.LogAxis != 0;
    scale.ZeroBand = scale.Log && plot.ZeroPresent == 1;
    scale.Y0 = y0;
    scale.Y1 = y1;
    scale.MmPerUnit = plot.YMmPerUnit;
    scale.Top = plot.YTop;
    scale.Bottom = plot.YBottom;
    scale.Sign = plot.YTop < plot.YBottom ? -1 : 1;
    return scale;
}

void DrawSeriesYAxis(FigureContext& ctx, const SeriesYScale& scale) {
    if (!scale.Log) {
        DrawArithmeticAxis(ctx, scale);
        return;
    }
    // The logarithmic axis needs positive ends; the settings window refuses others.
    if (!(scale.Bottom > 0) || !(scale.Top > 0) || !(scale.MmPerUnit > 0)) return;
    DrawLogAxis(ctx, scale);
}
