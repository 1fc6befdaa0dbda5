// The abstract drawing target of every figure and table page: the printer
// page, a preview image, PDF, SVG, or the recording canvas of the tests.
// Coordinates are target millimetres from the top-left corner, y downward;
// font sizes are points on the target; line widths are device pixels.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <span>

struct PenSpec {
    int WidthPx = 1;    // device pixels, never zoomed
    int Style = 0;      // 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot, 5 none
    int ColorIndex = 0; // 16-colour palette index
};

struct FontSpec {
    QString Family = QStringLiteral("ＭＳ Ｐゴシック");
    double SizePt = 10.5;
    bool Bold = false;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void DrawLine(QPointF from, QPointF to, const PenSpec& pen) = 0;
    // A connected line through the points; targets may draw it faster than
    // single segments.
    virtual void DrawPolyline(std::span<const QPointF> points, const PenSpec& pen) {
        for (std::size_t i = 1; i < points.size(); ++i)
            DrawLine(points[i - 1], points[i], pen);
    }
    // A rectangle filled with a palette colour, without an outline: the
    // background of a legend. A target that shows nothing may ignore it.
    virtual void FillRect(const QRectF& rect, int colorIndex) {
        (void)rect;
        (void)colorIndex;
    }
    // Text whose measured box has its top-left corner at topLeft. A text may
    // hold line breaks; its box then spans all lines (the widest sets the
    // width) and each line is centred in it.
    virtual void DrawText(QPointF topLeft, const QString& text, const FontSpec& font,
                          int colorIndex) = 0;
    // Width and height of the text's box in target millimetres.
    virtual QSizeF MeasureText(const QString& text, const FontSpec& font) = 0;
};
