#include "gauge/GaugeSettingsRules.h"

#include "common/Dates.h"
#include "common/Numbers.h"
#include "gauge/GaugeSet.h"
#include "common/SettingsNumbers.h"

#include <cmath>

int CorrectFrameYear(double typed) {
    const int year = WholeNumberOf(typed);
    if (year < 90) return year + 2000;
    if (year <= 99) return year + 1900;
    return year;
}

int CorrectFrameMonth(double typed) {
    const int month = WholeNumberOf(typed);
    return month < 1 || month > 12 ? 1 : month;
}

double FrameStartOf(FrameMonth month) {
    return SerialFromParts(month.Year, month.Month, 1);
}

double FrameEndOf(FrameMonth month) {
    const QDate next = QDate(month.Year, month.Month, 1).addMonths(1);
    return SerialFromParts(next.year(), next.month(), 1);
}

FrameMonth ShownFrameStart(double frameStart) {
    const QDate d = DateFromSerial(frameStart);
    return {d.year(), d.month()};
}

FrameMonth ShownFrameEnd(double frameEnd) {
    const QDate d = DateFromSerial(frameEnd - 1);
    return {d.year(), d.month()};
}

double FrameDateOfFields(QStringView year, QStringView month, bool end) {
    if (year.trimmed().isEmpty()) return 0;
    const FrameMonth ym{CorrectFrameYear(ValueOf(year)), CorrectFrameMonth(ValueOf(month))};
    // Years the date type cannot hold leave the frame unset.
    if (ym.Year < 100 || ym.Year > 9998) return 0;
    return end ? FrameEndOf(ym) : FrameStartOf(ym);
}

std::optional<int> AcceptedEveryNth(QStringView text, int dateCount) {
    const int n = WholeNumberOf(ValueOf(text));
    if (n <= 0 || n > dateCount - 1) return std::nullopt;
    return n;
}

double ChangeScaleField(float changePer10mm, double unitFactor) {
    const double per10mm = changePer10mm == 0 ? 1000.0 : double(changePer10mm);
    return 10000.0 / (per10mm * unitFactor);
}

float ChangePer10mmOf(double field, double unitFactor) {
    return SingleOf(10000.0 / (field * unitFactor));
}

std::optional<double> DepthScaleOf(QStringView text) {
    if (!text.startsWith(u"1/")) return std::nullopt;
    const std::optional<double> n = ParseNumber(text.mid(2).trimmed());
    if (!n || !(*n > 0) || !std::isfinite(float(*n))) return std::nullopt;
    return *n;
}

BottomMarginCorrection CorrectBottomMargin(double typed) {
    BottomMarginCorrection c;
    c.Margin = WholeNumberOf(typed);
    if (c.Margin < 5) c.Margin = 5;
    c.NameAbove = c.Margin < NameBelowMargin;
    return c;
}

bool HasSecondDirection(const GaugeSet& gauge) {
    for (int j = 1; j <= gauge.DateCount; ++j)
        for (int i = 1; i <= gauge.DepthCount; ++i)
            if (gauge.Reading(j, i, 2) != 0 || gauge.Reading(j, i, 3) != 0) return true;
    return false;
}

void SwitchOnDefaultDrawRows(RowStyleTable& rows, bool secondDirection) {
    if (rows[0].Draw != 0 || rows[2].Draw != 0) return;
    rows[0].Draw = rows[2].Draw = 1;
    if (secondDirection) rows[1].Draw = rows[3].Draw = 1;
}

std::optional<int> DateNumberOfText(const GaugeSet& gauge, QStringView text) {
    for (int j = 1; j <= gauge.DateCount; ++j)
        if (IsDateSet(gauge.Date(j)) && FormatDate(gauge.Date(j), u"yyyy/m/d") == text) return j;
    return std::nullopt;
}

QString DateTextOfNumber(const GaugeSet& gauge, int number) {
    const int j = number == 0 ? gauge.DateCount : number;
    if (j < 1 || j > gauge.DateCount || !IsDateSet(gauge.Date(j))) return {};
    return FormatDate(gauge.Date(j), u"yyyy/m/d");
}
