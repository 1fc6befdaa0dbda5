#include "drawing/FigureText.h"

#include <algorithm>
#include <vector>

PenSpec Pen(int widthPx, int style, int colorIndex) {
    PenSpec pen;
    pen.WidthPx = widthPx;
    pen.Style = style;
    pen.ColorIndex = colorIndex;
    return pen;
}

FontSpec FigureFont(const FigureContext& ctx, double sizePt, const QString& family) {
    FontSpec font;
    font.Family = family;
    font.SizePt = sizePt * ctx.Surface.Zoom;
    return font;
}

QSizeF MeasureFigureText(const FigureContext& ctx, const QString& text, double sizePt) {
    const QSizeF size = ctx.Surface.Target->MeasureText(text, FigureFont(ctx, sizePt));
    const double zoom = ctx.Surface.Zoom > 0 ? ctx.Surface.Zoom : 1.0;
    return size / zoom;
}

void TextTopLeft(FigureContext& ctx, double left, double top, const QString& text, double sizePt,
                 int colorIndex) {
    if (text.isEmpty()) return;
    ctx.Surface.Target->DrawText(ctx.Surface.ToTarget(left, top), text, FigureFont(ctx, sizePt),
                                 colorIndex);
}

void TextCentred(FigureContext& ctx, double x, double y, const QString& text, double sizePt,
                 int colorIndex) {
    const QSizeF m = MeasureFigureText(ctx, text, sizePt);
    TextTopLeft(ctx, x - m.width() / 2, y + m.height() / 2, text, sizePt, colorIndex);
}

void TextLeft(FigureContext& ctx, double x, double y, const QString& text, double sizePt,
              int colorIndex) {
    const QSizeF m = MeasureFigureText(ctx, text, sizePt);
    TextTopLeft(ctx, x, y + m.height() / 2, text, sizePt, colorIndex);
}

void TextRight(FigureContext& ctx, double x, double y, const QString& text, double sizePt,
               int colorIndex) {
    const QSizeF m = MeasureFigureText(ctx, text, sizePt);
    TextTopLeft(ctx, x - m.width(), y + m.height() / 2, text, sizePt, colorIndex);
}

void TextCentredNominal(FigureContext& ctx, double x, double y, const QString& text, double sizePt,
                        int colorIndex) {
    const QSizeF m = MeasureFigureText(ctx, text, sizePt);
    TextTopLeft(ctx, x - m.width() / 2, y + MmPerPoint * sizePt / 2, text, sizePt, colorIndex);
}

double VerticalText(FigureContext& ctx, double centreX, double top, double span,
                    const QString& text, int k, double maxSizePt, int colorIndex) {
    const auto n = text.size();
    if (n == 0) return 0;
    const double pitch = span / double(n + k);
    const double size = std::min(pitch / 0.4, maxSizePt);
    if (size <= 0) return pitch;
    for (qsizetype i = 0; i < n; ++i)
        TextCentredNominal(ctx, centreX, top - double(i + 1) * pitch, text.mid(i, 1), size,
                           colorIndex);
    return pitch;
}

void Mark(FigureContext& ctx, double x, double y, const QString& mark, double sizePt,
          int colorIndex) {
    if (mark.isEmpty() || mark == NoMark || sizePt <= 0) return;
    TextCentred(ctx, x, y, mark, sizePt, colorIndex);
}

double FittingSize(const FigureContext& ctx, const QString& text, double startPt, double stepPt,
                   double minPt, double maxWidth, bool inclusive) {
    double size = startPt;
    // Counted steps, so that a step of 0.2 reaches the lower limit exactly.
    for (int i = 0;; ++i) {
        size = startPt - i * stepPt;
        const double width = MeasureFigureText(ctx, text, size).width();
        if (inclusive ? width <= maxWidth : width < maxWidth) return size;
        if (size - stepPt < minPt - 1e-9) return size;
    }
}

void LegendBox(FigureContext& ctx, double left, double bottom, double right, double top) {
    constexpr int White = 15;
    if (!(right > left) || !(top > bottom)) return;
    const QPointF topLeft = ctx.Surface.ToTarget(left, top);
    const QPointF bottomRight = ctx.Surface.ToTarget(right, bottom);
    ctx.Surface.Target->FillRect(QRectF(topLeft, bottomRight), White);
    const PenSpec frame = Pen(1);
    Line(ctx, left, bottom, right, bottom, frame);
    Line(ctx, right, bottom, right, top, frame);
    Line(ctx, right, top, left, top, frame);
    Line(ctx, left, top, left, bottom, frame);
}

void Line(FigureContext& ctx, double x1, double y1, double x2, double y2, const PenSpec& pen) {
    if (pen.Style == 5) return;
    ctx.Surface.Target->DrawLine(ctx.Surface.ToTarget(x1, y1), ctx.Surface.ToTarget(x2, y2), pen);
}

void Polyline(FigureContext& ctx, std::span<const QPointF> figurePoints, const PenSpec& pen) {
    if (pen.Style == 5 || figurePoints.size() < 2) return;
    std::vector<QPointF> target;
    target.reserve(figurePoints.size());
    for (const QPointF& p : figurePoints)
        target.push_back(ctx.Surface.ToTarget(p.x(), p.y()));
    ctx.Surface.Target->DrawPolyline(target, pen);
}
