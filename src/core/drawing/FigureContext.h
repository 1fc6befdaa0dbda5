// What the blocks of one figure share while DrawFigure draws it: the settings
// and data it is drawn from, the files read for it, the surface, the layout
// values and the settings in force for this drawing
// (for a time-series figure the series values replace the gauge ones here,
// without touching the gauge settings it was given).
#pragma once

#include "drawing/DrawingSurface.h"
#include "drawing/FigureData.h"
#include "drawing/FigureInput.h"
#include "drawing/FigureLayout.h"

#include "common/FileError.h"

#include <QString>
#include <cmath>
#include <vector>

struct FigureContext {
    FigureInput In;
    // The files of the figure, read before drawing; none when not given.
    const FigureData* Data = nullptr;
    DrawingSurface& Surface;
    FigureLayout& Layout;

    // Settings in force while the figure is drawn.
    bool GaugeFigure = true; // DrawKind 0 or 1; otherwise a time-series figure
    double FrameStart = 0;   // first day of the time frame
    double FrameEnd = 0;     // first day after the time frame
    double MmPerDay = 1;     // mm of paper per day
    double DayDrawWidth = 4; // the settings value, 0 taken as 4
    QString RainFile;        // precipitation file drawn as bars
    int RainDraw = 0;
    int FigureNameAbove = 1;
    QString FigureName;
    double FigureNameSize = 20; // points, when the name is printed below the figure

    FigureContext(const FigureInput& in, DrawingSurface& surface, FigureLayout& layout)
        : In(in), Surface(surface), Layout(layout) {}

    double X(int i) const { return Layout.ColumnX[std::size_t(i)]; }
    double Y(int i) const { return Layout.LevelY[std::size_t(i)]; }
    // Whether the day row of a date band carries calendar days.
    bool DailyAxis() const { return MmPerDay >= DayDrawWidth; }

    // x of a date (day count with fraction) on the time axis.
    double TimeX(double date) const { return X(2) + (date - FrameStart) * MmPerDay; }
    // The depth scale denominator in force (a scale that is not positive is
    // taken as 1/200 rather than dividing by it).
    double DepthScale() const {
        const double scale = In.GaugePlot.DepthScale;
        return scale > 0 && std::isfinite(scale) ? scale : 200.0;
    }
    // y of a depth in depth panel k (0 change-over-days, 1 cumulative column).
    double DepthY(double depth, int panel) const {
        return Y(4 * panel + 1) - (depth - In.GaugePlot.DepthTop) * 1000.0 / DepthScale();
    }
};
