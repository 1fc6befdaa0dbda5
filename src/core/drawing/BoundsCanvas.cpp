#include "drawing/BoundsCanvas.h"

#include <algorithm>

void BoundsCanvas::Include(QPointF p) {
    if (!any_) {
        bounds_ = QRectF(p, QSizeF(0, 0));
        any_ = true;
        return;
    }
    bounds_.setLeft(std::min(bounds_.left(), p.x()));
    bounds_.setRight(std::max(bounds_.right(), p.x()));
    bounds_.setTop(std::min(bounds_.top(), p.y()));
    bounds_.setBottom(std::max(bounds_.bottom(), p.y()));
}

void BoundsCanvas::DrawLine(QPointF from, QPointF to, const PenSpec& pen) {
    if (pen.Style != 5) {
        Include(from);
        Include(to);
    }
    if (passOn_) inner_.DrawLine(from, to, pen);
}

void BoundsCanvas::DrawPolyline(std::span<const QPointF> points, const PenSpec& pen) {
    if (pen.Style != 5)
        for (QPointF p : points)
            Include(p);
    if (passOn_) inner_.DrawPolyline(points, pen);
}

void BoundsCanvas::FillRect(const QRectF& rect, int colorIndex) {
    Include(rect.topLeft());
    Include(rect.bottomRight());
    if (passOn_) inner_.FillRect(rect, colorIndex);
}

void BoundsCanvas::DrawText(QPointF topLeft, const QString& text, const FontSpec& font,
                            int colorIndex) {
    if (!text.trimmed().isEmpty()) {
        const QSizeF size = inner_.MeasureText(text, font);
        Include(topLeft);
        Include(topLeft + QPointF(size.width(), size.height()));
    }
    if (passOn_) inner_.DrawText(topLeft, text, font, colorIndex);
}

QSizeF BoundsCanvas::MeasureText(const QString& text, const FontSpec& font) {
    return inner_.MeasureText(text, font);
}

PageOverflow OverflowOf(const QRectF& drawn, const QSizeF& pageMm) {
    PageOverflow o;
    if (drawn.isNull() && drawn.topLeft().isNull()) return o;
    o.Left = std::max(0.0, -drawn.left());
    o.Top = std::max(0.0, -drawn.top());
    o.Right = std::max(0.0, drawn.right() - pageMm.width());
    o.Bottom = std::max(0.0, drawn.bottom() - pageMm.height());
    return o;
}
