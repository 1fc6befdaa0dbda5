// The evaluation figure of a gauge set on one page: per direction the
// profiles of the chosen dates in a colour ramp from old to new, the 0° and
// 180° faces of the last date (inclinometer) and the check values, against
// depth, with a legend of the dates. Drawn on any canvas, so the window's
// picture, the printer and the page files show the same drawing.
#pragma once

#include "drawing/Canvas.h"
#include "drawing/EvaluationFigureValues.h"

#include <QSizeF>

// Palette colours of the face curves: 0° face, 180° face and the
// displacement of both; and of the lines that mark the stable zone.
inline constexpr int Face0Color = 9;    // blue
inline constexpr int Face180Color = 12; // red
inline constexpr int FacesMeanColor = 0;
inline constexpr int StableZoneColor = 8; // grey
// Line width of the newest date and of the faces: they stand out of the ramp.
inline constexpr int EmphasisWidth = 3;

// Draws the figure on a canvas that spans a page of paperMm. Values that hold
// an error draw the title and the error text only.
void DrawEvaluationFigure(Canvas& canvas, const EvaluationFigureValues& values, QSizeF paperMm);

// The title of the figure: the instrument's name and "評価図".
QString EvaluationFigureTitle(bool inclinometer);
