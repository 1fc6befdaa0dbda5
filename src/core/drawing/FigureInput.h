// The settings and data a figure is drawn from, seen by the drawing blocks as
// read-only references: the gauge set and its figure settings, the
// time-series figure settings, the row and frame styles, the direction and
// caption texts, the point names of the series rows and the kind being drawn.
// Whoever owns these values builds one for each drawing.
#pragma once

#include "common/PlotDefaults.h"
#include "common/RowStyle.h"
#include "common/StyleTables.h"
#include "gauge/GaugePlotSettings.h"
#include "gauge/GaugeSet.h"
#include "plotsettings/SeriesPlotSettings.h"

#include <QString>
#include <array>

struct FigureInput {
    // 0 pipe strain gauge, 1 inclinometer (a gauge figure); otherwise a
    // time-series figure.
    const int& DrawKind;
    const GaugePlotSettings& GaugePlot;
    const GaugeSet& GaugeData;
    const PlotDefaults& Defaults;
    const RowStyleTable& RowStyles;
    const SeriesPlotSettings& SeriesPlot;
    const StyleTables& Styles;
    // Point names of the files of the time-series graph rows.
    const std::array<QString, 20>& RowPointName;
};
