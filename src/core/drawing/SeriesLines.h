// The curves of the time-series panel: the records of each drawn row's file
// (read before drawing) inside the time frame become marks and lines.
#pragma once

#include "drawing/FigureContext.h"
#include "drawing/SeriesAxis.h"

#include <QString>
#include <vector>

struct SeriesSet;
struct SeriesPlotRow;

// The part of a path after its last point, in capitals; empty without a point.
QString FileExtension(const QString& path);

// Whether row k asks to be drawn: a data file other than "" or "0", Draw set.
bool SeriesRowWanted(const SeriesPlotRow& row);

// Whether the file of a wanted row is drawn: a water level (an extension that
// begins with "WL") or an other series ("TD"). A row of another kind of file
// is left out; drawing it would repeat the records of the row read before it.
bool SeriesRowDrawable(const SeriesPlotRow& row);

// Marks and lines of the records of the set for row k, and the row's point
// name at the end of its last segment.
void DrawSeriesCurve(FigureContext& ctx, const SeriesYScale& scale, const SeriesSet& set,
                     const SeriesPlotRow& row, const QString& pointName);
