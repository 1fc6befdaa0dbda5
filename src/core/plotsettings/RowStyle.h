// One drawing style row shared by the gauge figure, the time-series figure
// and the settings file: rows 0-5 the gauge diagrams, 6 the attached
// time-series panel (draw flag only), 8 the water-level line, 9 the rain bars.
#pragma once

#include <QString>
#include <array>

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

// Colours of the six gauge rows, given at start-up and to new gauge data.
inline constexpr std::array<int, 6> GaugeRowColors = {12, 10, 4, 3, 12, 10};
