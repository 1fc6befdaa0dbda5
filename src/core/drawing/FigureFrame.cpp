#include "drawing/FigureFrame.h"

#include "drawing/FigureText.h"

void DrawInnerFrame(FigureContext& ctx) {
    const PenSpec pen = Pen(ctx.In.Defaults.WakuWidth1);
    for (int k = 0; k <= 5; ++k)
        Line(ctx, ctx.X(0), ctx.Y(k), ctx.X(7), ctx.Y(k), pen);
    Line(ctx, ctx.X(0), ctx.Y(0), ctx.X(0), ctx.Y(5), pen);
    // Not through the date band, whose captions use the whole width X0-X2.
    Line(ctx, ctx.X(1), ctx.Y(0), ctx.X(1), ctx.Y(1), pen);
    Line(ctx, ctx.X(1), ctx.Y(4), ctx.X(1), ctx.Y(5), pen);
    Line(ctx, ctx.X(2), ctx.Y(0), ctx.X(2), ctx.Y(5), pen);
    Line(ctx, ctx.X(6), ctx.Y(0), ctx.X(6), ctx.Y(5), pen);
}

void DrawOuterFrame(FigureContext& ctx) {
    const PenSpec pen = Pen(ctx.In.Defaults.WakuWidth2);
    const double x0 = ctx.X(0), x6 = ctx.X(6), y0 = ctx.Y(0), y5 = ctx.Y(5);
    const QPointF corners[] = {{x0, y0}, {x6, y0}, {x6, y5}, {x0, y5}, {x0, y0}};
    Polyline(ctx, corners, pen);
}
