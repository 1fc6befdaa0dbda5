// Fitting a figure (or a sheet of figures) to its paper, and the words that
// tell the user where a drawing runs off the paper. The windows and the
// command line share both, so they fit and warn alike.
#pragma once

#include "drawing/BoundsCanvas.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

// Where a fitted drawing goes: the zoom percentage, and how far the whole
// drawing moves right and up in page millimetres where the zoom alone cannot
// bring a side onto the paper.
struct PageFit {
    double ZoomPercent = 100;
    QPointF ShiftMm;
    // The box of the drawing at that zoom and shift, as the fit measured it
    // (a drawing of many figures need not be measured once more).
    QRectF DrawnMm;
};

// The box in page millimetres of what is drawn at a zoom and shift (a null box
// when nothing is drawn).
using PageMeasure = std::function<QRectF(double zoomPercent, QPointF shiftMm)>;

// The largest whole zoom up to 100 % at which the drawing lies on a page of
// pageMm. Zooms scale a drawing about the base line 5 mm above the bottom edge
// at the left edge, so the margins shrink with the figure; what still lies
// left of the left edge or below the bottom edge is moved onto the paper
// instead of shrinking the figure towards nothing. The zoom is taken from the
// drawn extent on every side of that point, then checked by measuring again.
PageFit FitToPage(const PageMeasure& measure, QSizeF pageMm);

// The sides and millimetres a box runs off the paper: "上 35.0 mm、右 65.0 mm".
QString OverflowSides(const PageOverflow& overflow);
// The sentence every window and command uses for it.
QString OverflowSentence(const PageOverflow& overflow);
