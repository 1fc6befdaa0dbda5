// The field rules of the time-series plot settings window without widgets:
// the corrections made when a field is left, the texts a stored value is shown
// with, the time frame of the year and month boxes, and the settings that
// cannot be drawn and are therefore refused.
#pragma once

#include "plotsettings/SeriesPlotSettings.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace SeriesPlotInput {

// Frame year: below 90 is 20xx, 90 to 99 is 19xx; a whole number.
QString CorrectFrameYear(QStringView text);
// Frame month: below 1 or above 12 becomes 1; a whole number.
QString CorrectFrameMonth(QStringView text);
// Bottom margin: a whole number of at least 10 mm.
QString CorrectBottomMargin(QStringView text);
// Left margin and line widths: a whole number.
QString FormatWhole(QStringView text);
// Mark sizes: one decimal.
QString FormatMarkSize(QStringView text);
// Millimetres per day: two decimals.
QString FormatMmPerDay(QStringView text);

// A number as the window shows a stored value: the shortest plain decimal
// text that reads back to the same single ("0.1", "-12.25", "3").
QString PlainNumber(float value);

// The top and bottom value boxes of a logarithmic axis after one of them was
// left: a value of 0 or less empties the box left; when both boxes then hold
// values and the bottom one is above the top one, the other box is emptied
// and takes the focus. An empty box holds no value and is never compared.
enum class RangeBox { Top, Bottom };
struct LogRange {
    QString Top;
    QString Bottom;
    std::optional<RangeBox> Focus; // the box that takes the focus, if any
};
LogRange CorrectLogRange(const QString& top, const QString& bottom, RangeBox left);

// The time frame of the year and month boxes (corrected as on leaving them):
// the first day of the first month, and the first day after the last month.
double FrameStartOf(QStringView year, QStringView month);
double FrameEndOf(QStringView year, QStringView month);
// The year and month the boxes show for a stored frame: those of FrameStart,
// and those of the day before FrameEnd.
struct YearMonth {
    int Year = 2000;
    int Month = 1;
};
YearMonth FirstMonthOf(double frameStart);
YearMonth LastMonthOf(double frameEnd);

// The line style of a line style list text (its leading digit) and the colour
// of a colour list text (the number its first two characters form).
int LineStyleOf(QStringView listText);
int ColorIndexOf(QStringView listText);

// The captions that follow the unit: the scale line before "図上", the three
// tick interval units, and whether the zero-values box is offered.
struct AxisCaptions {
    QString ScaleLine;
    QString TickUnit;
    bool ZeroBoxEnabled = false;
};
AxisCaptions AxisCaptionsFor(bool logAxis, const QString& unit);

// A setting the graph cannot be drawn with, and the field that holds it.
enum class Field { YTop, YBottom, YScale, Tick0, Tick1, Tick2, FrameEnd, MmPerDay };
struct Refusal {
    Field Where;
    QString Message;
};
// The first setting, in the order of the window, that the graph cannot be
// drawn with: a logarithmic axis end of 0 or less, a Y scale of 0 or less, a
// tick interval below 1, a time frame that ends before it starts, and 0 or
// less mm per day. nullopt when the figure can be drawn.
std::optional<Refusal> CheckDrawable(const SeriesPlotSettings& plot);

// The first row whose file exists and that is to be drawn.
std::optional<int> FirstRowToDraw(const SeriesPlotSettings& plot);

} // namespace SeriesPlotInput
