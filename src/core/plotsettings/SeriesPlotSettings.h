// The definition of a time-series figure: axes, time frame, legend, rain
// bars, figure name and up to twenty series file rows (kept in the .OGF file).
#pragma once

#include <QString>
#include <array>

// One series file of the figure and how its curve is drawn.
struct SeriesPlotRow {
    QString DataFile;                      // path; empty = row not used
    int LineStyle = 0;                     // 0-5 (StyleTables line styles)
    int ColorIndex = 1;                    // 0-14
    int Width = 1;                         // device pixels
    int Draw = 0;                          // 1 = drawn
    QString Mark = QStringLiteral("なし"); // the mark character, or "なし"
    float MarkSize = 3;                    // points

    friend bool operator==(const SeriesPlotRow&, const SeriesPlotRow&) = default;
};

struct SeriesPlotSettings {
    QString AreaName;
    int LogAxis = 0;     // 0 arithmetic, 1 logarithmic
    int ZeroPresent = 0; // the data hold zeros (logarithmic axis only)
    QString YName;
    QString YUnit;
    float YTop = 0;
    float YBottom = 0;
    float YMmPerUnit = 10;                 // mm per unit, or per decade on a log axis
    std::array<float, 3> YTicks{10, 1, 5}; // major grid, minor grid, tick values
    QString YFormat = QStringLiteral("0"); // number format of the tick values
    double FrameStart = 36526;             // 2000-01-01: first day of the first month
    double FrameEnd = 36586;               // 2000-03-01: first day after the last month
    float MmPerDay = 1;
    int LeftMargin = 30;   // mm
    int BottomMargin = 20; // mm
    int LegendPos = 3;     // 0 top left, 1 top right, 2 bottom left, 3 bottom right, 4 none
    int LegendInRow = 0;   // entries side by side
    QString RainFile;
    int RainDraw = 0;
    QString FigureName; // may hold line breaks
    int FigureNameAbove = 1;
    float FigureNameSize = 20; // points
    std::array<SeriesPlotRow, 20> SeriesRow = DefaultRows();

    static std::array<SeriesPlotRow, 20> DefaultRows() {
        std::array<SeriesPlotRow, 20> rows;
        for (int k = 0; k < 20; ++k)
            rows[k].ColorIndex = 1 + k % 10;
        return rows;
    }

    friend bool operator==(const SeriesPlotSettings&, const SeriesPlotSettings&) = default;
};
