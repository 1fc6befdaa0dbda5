// The gauge plot settings as the settings window shows them: every field as
// text (lists as indices), filled from the state with the opening defaults,
// checked and stored back on OK.
#pragma once

#include "gauge/GaugePlotSettings.h"
#include "common/RowStyle.h"

#include <QString>
#include <array>
#include <optional>

struct CommonState;

// One style row: line style and colour as list indices (-1 when the stored
// value is not offered by the list; OK then keeps it), the mark as its text
// (empty keeps the stored mark).
struct GaugeRowFields {
    int LineStyle = -1;
    int ColorIndex = -1;
    QString Width;
    QString Mark;
    QString MarkSize;
    bool Draw = false;
};

struct GaugeSettingsFields {
    std::array<QString, 3> DateNumber; // reference, first and last drawn
    std::array<QString, 3> DateText;   // "yyyy/m/d" of those measurements
    std::array<QString, 2> FrameYear;  // start, end
    std::array<QString, 2> FrameMonth;
    QString EveryNth;
    QString DepthScale;
    QString ChangeScale; // mm per 1000 μ-strain or per 10 mm of displacement
    QString MmPerDay;
    QString LeftMargin;
    QString BottomMargin;
    std::array<QString, 2> Depth; // top, bottom
    std::array<QString, 3> Ticks;
    std::array<GaugeRowFields, 6> Rows;
    std::array<QString, 2> Emphasis;
    QString SeriesFile;
    bool SeriesDraw = false;
    QString RainFile;
    bool RainDraw = false;
    QString StratumFile;
    bool StratumDraw = false;
    QString FigureName; // line breaks as "\n"
    bool FigureNameAbove = true;
};

// What the window opened with: its fields, and the stored settings and rows
// 0 to 6 with the opening defaults applied (the values kept for fields OK
// finds unchanged).
struct GaugeSettingsOpening {
    GaugeSettingsFields Fields;
    GaugePlotSettings Plot;
    std::array<RowStyle, 7> Rows;
};

// The fields for the open gauge data set. Reads the state only.
GaugeSettingsOpening OpenGaugeSettings(const CommonState& state);

// The unit factor of the change axis for the current gauge job: 1 for the
// pipe strain gauge, 100 for the inclinometer.
double ChangeUnitFactor(const CommonState& state);

// A field whose value the figure cannot be drawn with.
struct GaugeSettingsFault {
    enum class Field { DepthScale, ChangeScale, Tick };
    Field Which;
    int Index = 0; // tick box 0 to 2
    QString Message;
};
// The first such field in the window's order; nothing when all can be stored.
std::optional<GaugeSettingsFault> CheckGaugeSettings(const GaugeSettingsFields& fields,
                                                     int instrument);

// Stores the fields into GaugePlotSettings and rows 0 to 6 of the state (OK).
// A real-valued field whose number is still the one it opened with keeps the
// value it opened with, so that the rounding of the shown text changes
// nothing. Call only when CheckGaugeSettings found no fault.
void StoreGaugeSettings(const GaugeSettingsOpening& opened, const GaugeSettingsFields& fields,
                        CommonState& state);
