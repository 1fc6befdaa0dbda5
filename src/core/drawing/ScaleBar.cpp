#include "drawing/ScaleBar.h"

#include "common/Numbers.h"
#include "drawing/FigureText.h"

void DrawScaleBar(FigureContext& ctx) {
    const double xm = ctx.X(5) + (ctx.X(6) - ctx.X(5)) * 0.5;
    const double x1 = xm - 14;
    const double x2 = xm - 4;
    const double y = ctx.Y(5) + 4;
    const PenSpec pen = Pen(ctx.In.Defaults.WakuWidth1);
    Line(ctx, x1, y, x2, y, pen);
    Line(ctx, x1, y - 1, x1, y + 2, pen);
    Line(ctx, x2, y - 1, x2, y + 2, pen);
    TextCentred(ctx, x1, y + 2, QStringLiteral("-"), 9);
    TextCentred(ctx, x2, y + 2, QStringLiteral("+"), 9);
}

QString ScaleBarUnitText(const FigureContext& ctx) {
    const QString unit =
        ctx.In.DrawKind == 1 ? QStringLiteral(" mm") : QStringLiteral("μStrain");
    return FormatNumber(ctx.In.GaugePlot.ChangePer10mmOrDefault(), u"0") + unit;
}
