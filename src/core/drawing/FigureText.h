// Placement of texts, marks and lines in figure coordinates (mm, y upward,
// font sizes in figure points): every block of the figure draws through these,
// so zoom and origin are applied in one place.
#pragma once

#include "drawing/Canvas.h"
#include "drawing/FigureContext.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <span>

inline const QString ProportionalGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString FixedGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString NoMark = QStringLiteral("なし");

// 0.35 mm per point: the nominal height of a text of one point.
constexpr double MmPerPoint = 0.35;

PenSpec Pen(int widthPx, int style = 0, int colorIndex = 0);

// The target font of a figure size (points before zoom).
FontSpec FigureFont(const FigureContext& ctx, double sizePt,
                    const QString& family = ProportionalGothic);
// Measured size of a text in figure millimetres.
QSizeF MeasureFigureText(const FigureContext& ctx, const QString& text, double sizePt);

// Text whose box has its top-left corner at (left, top).
void TextTopLeft(FigureContext& ctx, double left, double top, const QString& text,
                 double sizePt, int colorIndex = 0);
// Centred on (x, y) with the measured width and height.
void TextCentred(FigureContext& ctx, double x, double y, const QString& text, double sizePt,
                 int colorIndex = 0);
// Left edge at x, right edge at x: centred vertically (measured height) on y.
void TextLeft(FigureContext& ctx, double x, double y, const QString& text, double sizePt,
              int colorIndex = 0);
void TextRight(FigureContext& ctx, double x, double y, const QString& text, double sizePt,
               int colorIndex = 0);
// Centred horizontally on x (measured width) and vertically on y by the nominal
// height: the top edge lies 0.35 × size / 2 mm above y.
void TextCentredNominal(FigureContext& ctx, double x, double y, const QString& text,
                        double sizePt, int colorIndex = 0);

// The characters of a text one under the other on the centre line x, below
// top, in a span L: pitch P = L / (n + k), size P / 0.4 points up to maxSizePt,
// character i centred (nominal height) on top − i × P. Returns the pitch.
double VerticalText(FigureContext& ctx, double centreX, double top, double span,
                    const QString& text, int k, double maxSizePt, int colorIndex = 0);

// A mark character centred on (x, y); nothing for "なし" or an empty mark.
void Mark(FigureContext& ctx, double x, double y, const QString& mark, double sizePt,
          int colorIndex);

// The largest size from startPt down in steps of stepPt (not below minPt) whose
// width is below maxWidth mm (or at most maxWidth when inclusive); when none
// fits, the last size tried.
double FittingSize(const FigureContext& ctx, const QString& text, double startPt, double stepPt,
                   double minPt, double maxWidth, bool inclusive = false);

// A white box with a thin black frame, for a legend that lies over the data.
void LegendBox(FigureContext& ctx, double left, double bottom, double right, double top);

void Line(FigureContext& ctx, double x1, double y1, double x2, double y2, const PenSpec& pen);
void Polyline(FigureContext& ctx, std::span<const QPointF> figurePoints, const PenSpec& pen);
