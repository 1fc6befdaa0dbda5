// The figure settings carried with a gauge data set: chosen dates, depth and
// time frames, scales, grid steps, figure name, emphasised depths and the
// attached series, rain and stratum files. Stored in the gauge file.
#pragma once

#include <QString>
#include <array>

struct GaugePlotSettings {
    // 1-based date indices: reference (基準日), first drawn (作図始), last drawn
    // (作図終); a last index of 0 means up to the date count.
    std::array<int, 3> DateNo{0, 0, 0};
    // 1 when the last index was left 0; DateNo[2] then holds the date count only
    // while a calculation, figure or table is produced.
    int EndIsLatest = 0;
    int DaysDiagramOn = 0; // any of style rows 2 to 5 drawn (not stored in the file)

    float DepthTop = 0; // drawn depth range, m
    float DepthBottom = 0;
    double FrameStart = 0; // time frame (作図枠); 0 = taken from the chosen dates
    double FrameEnd = 0;
    int EveryNth = 1; // draw every n-th date

    QString DepthScaleText = QStringLiteral("1/200");
    float DepthScale = 200;                  // number after "1/": depth m × 1000 / DepthScale = mm
    float ChangePer10mm = 0;                 // change drawn 10 mm long; 1000 when 0
    float MmPerDay = 0;                      // mm of paper per day; 1 when 0
    int LeftMargin = 0;                      // mm; 30 when 0
    int BottomMargin = 0;                    // mm; 20 when 0
    std::array<int, 3> DepthTicks{10, 1, 5}; // major, minor, label step, m

    QString FigureName;      // may hold line breaks
    int FigureNameAbove = 1; // 1 above the figure, 0 below

    // Comma-separated 1-based depth numbers emphasised in the change-over-days
    // diagram, for direction A (0) and B (1), as typed.
    std::array<QString, 2> EmphasisDepths;

    QString SeriesSettingsFile; // .OGF; its draw flag is RowStyles[SeriesPanelRow].Draw
    QString RainFile;           // .RDF drawn as bars
    int RainDraw = 0;
    QString StratumFile; // .CLM / .GAN; empty or "0" = none
    int StratumDraw = 0;

    // The effective values the figure uses when a stored value is 0.
    float ChangePer10mmOrDefault() const { return ChangePer10mm == 0 ? 1000.0f : ChangePer10mm; }
    float MmPerDayOrDefault() const { return MmPerDay == 0 ? 1.0f : MmPerDay; }
    int LeftMarginOrDefault() const { return LeftMargin == 0 ? 30 : LeftMargin; }
    int BottomMarginOrDefault() const { return BottomMargin == 0 ? 20 : BottomMargin; }

    friend bool operator==(const GaugePlotSettings&, const GaugePlotSettings&) = default;
};
