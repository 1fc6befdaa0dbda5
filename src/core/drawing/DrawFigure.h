// The one routine that draws a whole figure (gauge figure, time-series figure
// and rain panel in any combination) on a drawing surface, from the files read
// for it beforehand.
#pragma once

#include "state/CommonState.h"
#include "drawing/DrawingSurface.h"
#include "drawing/FigureData.h"
#include "drawing/FigureLayout.h"

#include <QString>

// Which files the figure of the state shows, by the panels it draws: the
// water-level line of the column diagram, the stratum column of the gauge
// block, the rows of the time-series panel, the rain panel's file.
struct FigureFiles {
    bool WaterLevel = false;
    bool Stratum = false;
    bool SeriesRows = false;
    bool Rain = false;
    QString RainFile;
};
FigureFiles FilesOfFigure(const CommonState& state);

// Draws the figure of the state with the files read for it on the surface. The
// layout keeps the working values of this drawing afterwards (levels,
// columns, mask). Nothing is drawn when the panel mask is 0.
void DrawLoadedFigure(CommonState& state, const FigureData& data, DrawingSurface& surface,
                      FigureLayout& layout);
