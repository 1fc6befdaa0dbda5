// Lines and texts of a table page in table millimetres (y downward from the
// table origin), placed on a canvas that spans the paper. Every page drawer of
// the reports draws through these so that placement rules live in one place.
#pragma once

#include "drawing/Canvas.h"

#include <QString>

class TableText {
public:
    // originLeft/originTop: the table origin from the paper's top-left corner.
    TableText(Canvas& canvas, double originLeft, double originTop, QString family)
        : canvas_(canvas), left_(originLeft), top_(originTop), family_(std::move(family)) {}

    void SetSize(double sizePt) { font_.SizePt = sizePt; }
    void SetBold(bool bold) { font_.Bold = bold; }
    double Size() const { return font_.SizePt; }
    double Width(const QString& text);

    // Named by the point given: horizontal then vertical reference.
    void TopLeft(double x, double y, const QString& text);
    void TopCentre(double x, double y, const QString& text);
    void TopRight(double x, double y, const QString& text);
    void BottomLeft(double x, double y, const QString& text);
    void BottomCentre(double x, double y, const QString& text);
    void BottomRight(double x, double y, const QString& text);
    void MiddleLeft(double x, double y, const QString& text);
    void Centre(double x, double y, const QString& text);
    void MiddleRight(double x, double y, const QString& text);

    // widthPx: device pixels; style: 0 solid, 2 dotted.
    void Line(double x1, double y1, double x2, double y2, int widthPx = 1, int style = 0);

private:
    // fx, fy: fraction of the text's width and height left of and above the point.
    void Place(double x, double y, double fx, double fy, const QString& text);

    Canvas& canvas_;
    double left_;
    double top_;
    QString family_;
    FontSpec font_{family_, 10, false};
};
