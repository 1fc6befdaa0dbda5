// One drawing style row shared by the gauge figure, the time-series figure
// and the settings file: rows 0-5 the gauge diagrams, 6 the attached
// time-series panel (draw flag only), 8 the water-level line, 9 the rain bars.
#pragma once

#include <QString>
#include <array>
#include <cstddef>

struct RowStyle {
    int LineStyle = 0;  // 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot, 5 none
    int ColorIndex = 0; // 0-14 into the palette
    int Width = 1;      // device pixels
    QString Mark = QStringLiteral("●"); // the mark character, or "なし"
    float MarkSize = 5;                  // points
    int Draw = 0;                        // 1 = drawn

    friend bool operator==(const RowStyle&, const RowStyle&) = default;
};

using RowStyleTable = std::array<RowStyle, 10>;

// The rows of the table with a meaning of their own (rows 0-5 are the gauge
// diagrams'; row 7 is unused).
enum StyleRow : std::size_t {
    SeriesPanelRow = 6, // the time-series panel of a gauge figure: its draw flag only
    WaterLevelRow = 8,  // the water-level line
    RainBarRow = 9,     // the rain bars
};

// Colours of the six gauge rows, given at start-up and to new gauge data.
inline constexpr std::array<int, 6> GaugeRowColors = {12, 10, 4, 3, 12, 10};
