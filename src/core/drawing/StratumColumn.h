// The stratum column beside the depth axis: layer boundaries and layer names
// in the 10 mm column X0-X1 of each titled depth panel.
#pragma once

#include "drawing/FigureContext.h"
#include "plotsettings/StratumTable.h"

// Draws the column of the figure's stratum table, when its data hold one (the
// file is named, drawn and present, or the table was edited).
void DrawStratumColumn(FigureContext& ctx);
// The column of a stratum table, without reading. The table is not changed:
// layers below DepthBottom are drawn at DepthBottom.
void DrawStratumTable(FigureContext& ctx, const StratumTable& table);
