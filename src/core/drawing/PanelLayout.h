// Which blocks a figure has (the panel mask) and where they lie: the levels
// Y0-Y7 for every mask, the columns X0-X7, and the panel heights.
#pragma once

#include "drawing/FigureContext.h"
#include "drawing/FigureLayout.h"
#include "common/RowStyle.h"

#include <QString>

// 1 cumulative column diagram, + 2 change-over-days, + 4 time-series panel,
// + 8 rain panel, from the row draw flags and the rain settings in force.
int PanelMaskOf(const FigureContext& ctx);
int PanelMaskOf(const RowStyleTable& rows, int rainDraw, const QString& rainFile);

// Levels and depth/title panel ranges for a mask, from the panel heights held
// in the layout (H DepthPanelHeight, S SeriesPanelHeight, B SeriesDateBand,
// R RainPanelHeight). Masks 4, 8 and 12 keep the depth panel range as it was.
void LayOutLevels(FigureLayout& layout, int mask);

// Columns X0-X7 from the time frame in force: stratum column X0-X1, label
// column X1-X2, plotting area X2-X6.
void LayOutColumns(FigureContext& ctx);

// Panel heights: the depth panel from the depth range and the last depth
// step, the time-series panel from the Y axis, the date band and rain panel.
void ComputePanelHeights(FigureContext& ctx);
