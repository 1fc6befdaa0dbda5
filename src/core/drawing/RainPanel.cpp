#include "drawing/RainPanel.h"

#include "common/Dates.h"
#include "common/Numbers.h"
#include "drawing/FigureText.h"

#include <QDate>
#include <cmath>

namespace {

// The month row under the bars: a boundary at each first of a month strictly
// inside the frame and the month's number centred between boundaries.
void DrawMonthRow(FigureContext& ctx, double y0, double y1) {
    const PenSpec pen = Pen(ctx.In.Defaults.WakuWidth1);
    const double x2 = ctx.X(2);
    TextCentredNominal(ctx, ctx.X(1), y0 + 2.5, QStringLiteral("月"), 10);

    auto monthLabel = [&](double day, double from, double to) {
        TextCentred(ctx, x2 + (from + to) / 2, y0 + 2.5, FormatDate(day, u"m"), 9);
    };
    // Boundaries are kept as whole millimetres, as in the date band.
    double lastBoundary = 0;
    const double first = std::floor(ctx.FrameStart) + 1;
    const double lastDay = std::ceil(ctx.FrameEnd) - 1;
    for (double d = first; d <= lastDay; ++d) {
        if (DateFromSerial(d).day() != 1) continue;
        const double x = (d - ctx.FrameStart) * ctx.MmPerDay;
        Line(ctx, x2 + x, y1, x2 + x, y0, pen);
        monthLabel(d - 10, lastBoundary, x);
        lastBoundary = RoundHalfEven(x);
    }
    const double end = (ctx.FrameEnd - ctx.FrameStart) * ctx.MmPerDay;
    monthLabel(ctx.FrameEnd - 1, lastBoundary, end);
}

} // namespace

void DrawRainPanel(FigureContext& ctx) {
    const FigureInput& in = ctx.In;
    if (ctx.RainDraw == 0 || ctx.RainFile.isEmpty()) return;
    const double rdScale = in.Defaults.RDScale;
    const double h = rdScale * 120;
    auto& y = ctx.Layout.LevelY;
    y[0] = 0;
    y[1] = 5;
    y[2] = y[1] + h;
    const double x0 = ctx.X(0), x2 = ctx.X(2), x6 = ctx.X(6);
    const double y0 = y[0], y1 = y[1], y2 = y[2];
    const PenSpec inner = Pen(in.Defaults.WakuWidth1);

    Line(ctx, x0, y1, x6, y1, inner);
    Line(ctx, x2, y0, x2, y2, inner);

    for (int v = 10; v <= 110; v += 10) {
        const double ty = y1 + v * rdScale;
        Line(ctx, x2, ty, x2 - 2, ty, inner);
        if (v % 20 == 0) TextRight(ctx, x2 - 3, ty, FormatNumber(v, u"0"), 8);
    }

    // "降水量" and "(mm)" one under the other, the unit as a fourth item.
    const double pitch = h / 5;
    const QString items[] = {QStringLiteral("降"), QStringLiteral("水"), QStringLiteral("量"),
                             QStringLiteral("(mm)")};
    for (int i = 1; i <= 4; ++i)
        TextCentredNominal(ctx, x0 + 6, y2 - i * pitch, items[i - 1], 10);

    DrawMonthRow(ctx, y0, y1);

    // A file that could not be read whole shows what was read before the fault.
    const SeriesSet noRain;
    const SeriesSet& rain = ctx.Data && ctx.Data->Rain ? *ctx.Data->Rain : noRain;
    const PenSpec bar = Pen(in.RowStyles[RainBarRow].Width, 0, in.RowStyles[RainBarRow].ColorIndex);
    const int last = std::min(rain.Count, rain.Slots() - 1);
    for (int i = 1; i <= last; ++i) {
        const double date = rain.Date[std::size_t(i)];
        if (!(date >= ctx.FrameStart && date < ctx.FrameEnd)) continue;
        const double x = x2 + (date - ctx.FrameStart + 0.5) * ctx.MmPerDay;
        Line(ctx, x, y1 + rain.Value[std::size_t(i)] * rdScale, x, y1, bar);
    }

    const PenSpec outer = Pen(in.Defaults.WakuWidth2);
    Line(ctx, x0, y0, x6, y0, outer);
    Line(ctx, x6, y0, x6, y2, outer);
    Line(ctx, x6, y2, x0, y2, outer);
    Line(ctx, x0, y2, x0, y0, outer);
}
