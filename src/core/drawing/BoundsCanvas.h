// A canvas that passes everything on to another one and keeps the box that
// holds all that was drawn: lines by their end points, texts by their measured
// boxes. Used to find out whether a figure fits its page.
#pragma once

#include "drawing/Canvas.h"

#include <QRectF>

class BoundsCanvas : public Canvas {
public:
    // passOn false: inner only measures texts and draws nothing (finding the
    // box of a figure of a million marks should not paint them).
    explicit BoundsCanvas(Canvas& inner, bool passOn = true) : inner_(inner), passOn_(passOn) {}

    void DrawLine(QPointF from, QPointF to, const PenSpec& pen) override;
    void DrawPolyline(std::span<const QPointF> points, const PenSpec& pen) override;
    void FillRect(const QRectF& rect, int colorIndex) override;
    void DrawText(QPointF topLeft, const QString& text, const FontSpec& font,
                  int colorIndex) override;
    QSizeF MeasureText(const QString& text, const FontSpec& font) override;

    // Target millimetres; null when nothing was drawn.
    QRectF Bounds() const { return bounds_; }

private:
    void Include(QPointF point);
    Canvas& inner_;
    bool passOn_;
    QRectF bounds_;
    bool any_ = false;
};

// How far a box reaches past each edge of a page of the given size (0 where it
// stays inside), in millimetres.
struct PageOverflow {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Any() const { return Left > 0 || Top > 0 || Right > 0 || Bottom > 0; }
};
PageOverflow OverflowOf(const QRectF& drawn, const QSizeF& pageMm);
