// The change-over-days diagram: for every depth a curve of its change along
// the time axis around the depth's base line, with the legend of the two
// directions, and the emphasised depths with their depth labels.
#pragma once

#include "drawing/FigureContext.h"

#include <QPointF>

// The whole diagram: the curves of all depths in range (rows 2 and 3), the
// legend over them, the emphasised depths (rows 4 and 5) and their depth
// labels on top of everything.
void DrawDaysDiagram(FigureContext& ctx);

// How a curve ended: whether the last measurement was drawn on it (it was
// selected and the curve was not cut before it) and the curve's last point.
struct DaysCurveEnd {
    bool LastDrawn = false;
    QPointF LastPoint;
};
// The curve of depth point i, direction d, in the style of row `row`.
DaysCurveEnd DrawDaysCurve(FigureContext& ctx, int i, int d, int row);
