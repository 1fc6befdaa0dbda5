// The rules of the gauge plot settings window's single fields: corrections
// made when a field is left, the time frame's year/month boxes, the change
// scale as shown, the depth scale text and the default draw rows.
#pragma once

#include "common/RowStyle.h"

#include <QString>
#include <QStringView>
#include <optional>

struct GaugeSet;

// A frame year as typed: below 90 is 20xx, 90 to 99 is 19xx, others stay.
int CorrectFrameYear(double typed);
// A frame month as typed: outside 1 to 12 becomes 1.
int CorrectFrameMonth(double typed);

// A year and a month of the gauge figure's frame (0 where not set); the
// time-series settings have their own YearMonth with other defaults.
struct FrameMonth {
    int Year = 0;
    int Month = 0;
};
// The first day of the month, and the first day of the month after it (the
// stored end of a frame whose last month is year/month).
double FrameStartOf(FrameMonth month);
double FrameEndOf(FrameMonth month);
// The months a stored frame shows: the month of the start, and the month of
// the day before the stored end.
FrameMonth ShownFrameStart(double frameStart);
FrameMonth ShownFrameEnd(double frameEnd);
// The frame date of a year box and a month box, both corrected as on leaving;
// 0 (not set) when the year box is empty.
double FrameDateOfFields(QStringView year, QStringView month, bool end);

// The interval of "選択作図 … 回毎" as typed: its rounded value, or nothing when
// that is not between 1 and count - 1 (the box then becomes "1").
std::optional<int> AcceptedEveryNth(QStringView text, int dateCount);

// Change scale field (mm of paper per 1000 μ-strain or per 10 mm of
// displacement) and ChangePer10mm, with the job's unit factor (1 or 100).
double ChangeScaleField(float changePer10mm, double unitFactor);
float ChangePer10mmOf(double field, double unitFactor);

// The denominator of a depth scale text "1/n"; nothing unless the text is
// "1/" followed by a number above 0.
std::optional<double> DepthScaleOf(QStringView text);

// The bottom margin left with its value: at least 5 mm; below 13 mm the
// figure name must stand above the figure.
struct BottomMarginCorrection {
    int Margin = 0;
    bool NameAbove = false; // the name-above box is to be checked
};
BottomMarginCorrection CorrectBottomMargin(double typed);
// The room the figure name needs below the figure.
inline constexpr int NameBelowMargin = 13;

// True when any measurement 1 to count has a nonzero reading of the second
// direction at a depth in use.
bool HasSecondDirection(const GaugeSet& gauge);
// Rows 0 and 2 (and 1 and 3 with a second direction) are switched on when
// neither row 0 nor row 2 is drawn.
void SwitchOnDefaultDrawRows(RowStyleTable& rows, bool secondDirection);

// The first measurement 1 to count whose date shown as "yyyy/m/d" is text;
// nothing when none is.
std::optional<int> DateNumberOfText(const GaugeSet& gauge, QStringView text);
// The date a number box stands for, as "yyyy/m/d": number 0 is the latest
// measurement; empty when the number has no date.
QString DateTextOfNumber(const GaugeSet& gauge, int number);
