#include "reports/TableText.h"

// Places the texts and lines of a table page on a canvas, offsetting every point by the table
// origin. Each named placement calls Place with the fraction of the text's width and height to
// shift by. The family is copied into the font before each measure or draw.
double TableText::Width(const QString& text) {
    font_.Family = family_;
    return canvas_.MeasureText(text, font_).width();
}

void TableText::Place(double x, double y, double fx, double fy, const QString& text) {
    // Empty texts draw nothing.
    if (text.isEmpty()) return;
    font_.Family = family_;
    const QSizeF size = canvas_.MeasureText(text, font_);
    // A text 20 mm wide placed right-aligned at x = 50 (fx = 1) starts at 30 mm from the origin;
    // fx = 0.5 centres it.
    canvas_.DrawText({left_ + x - fx * size.width(), top_ + y - fy * size.height()}, text, font_,
                     0);
}

void TableText::TopLeft(double x, double y, const QString& t) {
    Place(x, y, 0, 0, t);
}
void TableText::TopCentre(double x, double y, const QString& t) {
    Place(x, y, 0.5, 0, t);
}
void TableText::TopRight(double x, double y, const QString& t) {
    Place(x, y, 1, 0, t);
}
void TableText::BottomLeft(double x, double y, const QString& t) {
    Place(x, y, 0, 1, t);
}
void TableText::BottomCentre(double x, double y, const QString& t) {
    Place(x, y, 0.5, 1, t);
}
void TableText::BottomRight(double x, double y, const QString& t) {
    Place(x, y, 1, 1, t);
}
void TableText::MiddleLeft(double x, double y, const QString& t) {
    Place(x, y, 0, 0.5, t);
}
void TableText::Centre(double x, double y, const QString& t) {
    Place(x, y, 0.5, 0.5, t);
}
void TableText::MiddleRight(double x, double y, const QString& t) {
    Place(x, y, 1, 0.5, t);
}

void TableText::Line(double x1, double y1, double x2, double y2, int widthPx, int style) {
    // Both ends are offset by the origin, like the texts.
    canvas_.DrawLine({left_ + x1, top_ + y1}, {left_ + x2, top_ + y2}, PenSpec{widthPx, style, 0});
}
