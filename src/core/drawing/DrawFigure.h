// The one routine that draws a whole figure (gauge figure, time-series figure
// and rain panel in any combination) on a drawing surface, from the files read
// for it beforehand.
#pragma once

#include "drawing/DrawingSurface.h"
#include "drawing/FigureData.h"
#include "drawing/FigureInput.h"
#include "drawing/FigureLayout.h"

#include <QString>

// Which files the figure shows, by the panels it draws: the
// water-level line of the column diagram, the stratum column of the gauge
// block, the rows of the time-series panel, the rain panel's file.
struct FigureFiles {
    bool WaterLevel = false;
    bool Stratum = false;
    bool SeriesRows = false;
    bool Rain = false;
    QString RainFile;
};
FigureFiles FilesOfFigure(const FigureInput& in);

// Whether the figure has the gauge block (depth panels, date band, stratum
// column), whose values the gauge calculation must have made beforehand.
bool DrawsGaugeBlock(const FigureInput& in);

// Draws the figure with the files read for it on the surface. The gauge data
// are drawn as given: the date count, the results of the gauge calculation and
// the last date index in force are made ready beforehand. The layout keeps
// the working values of this drawing afterwards (levels, columns, mask).
// Nothing is drawn when the panel mask is 0.
void DrawLoadedFigure(const FigureInput& in, const FigureData& data, DrawingSurface& surface,
                      FigureLayout& layout);
