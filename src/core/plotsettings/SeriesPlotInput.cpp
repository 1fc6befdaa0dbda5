/*
 * Applies the settings window's field rules to plain texts and values, without widgets. Each
 * correction reads the box text with ValueOf, rounds where a whole number is wanted, and formats
 * the result back with FormatNumber. The frame functions build on the year and month corrections
 * to turn the boxes into serial day numbers, and to turn serial day numbers back into box values.
 * CheckDrawable and FirstRowToDraw decide whether, and from which row, the figure can be drawn.
 */
#include "plotsettings/SeriesPlotInput.h"

#include "common/Dates.h"
#include "common/Numbers.h"

#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace SeriesPlotInput {

namespace {

double WholeValueOf(QStringView text) {
    // Rounding is half to even, so 2.5 becomes 2 and 3.5 becomes 4.
    return RoundHalfEven(ValueOf(text));
}

// The years a date of the program can hold.
int DateYear(double year) {
    // Clamps rather than refuses, so a corrected year of 50000 becomes 9999.
    return int(std::clamp(year, 100.0, 9999.0));
}

QDate FirstOfMonth(QStringView year, QStringView month) {
    // Both boxes go through the same corrections as when they are left, so a month of 13 gives
    // January.
    return QDate(DateYear(ValueOf(CorrectFrameYear(year))), int(ValueOf(CorrectFrameMonth(month))),
                 1);
}

} // namespace

QString CorrectFrameYear(QStringView text) {
    double year = WholeValueOf(text);
    // Example: 5 becomes 2005, 95 becomes 1995 and 123 stays 123; a negative year also gets 2000
    // added.
    if (year < 90)
        year += 2000;
    else if (year < 100)
        year += 1900;
    return FormatNumber(year, u"0");
}

QString CorrectFrameMonth(QStringView text) {
    double month = WholeValueOf(text);
    // Example: a month of 0 and a month of 13 both become 1.
    if (month < 1 || month > 12) month = 1;
    return FormatNumber(month, u"0");
}

QString CorrectBottomMargin(QStringView text) {
    // Example: 7.6 rounds to 8 and is then raised to 10, while 12.5 rounds to 12.
    return FormatNumber(std::max(WholeValueOf(text), 10.0), u"0");
}

QString FormatWhole(QStringView text) {
    return FormatNumber(ValueOf(text), u"0");
}

QString FormatMarkSize(QStringView text) {
    return FormatNumber(ValueOf(text), u"0.0");
}

QString FormatMmPerDay(QStringView text) {
    return FormatNumber(ValueOf(text), u"0.00");
}

QString PlainNumber(float value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    char buffer[32];
    // Adding 0.0f turns -0 into 0, so the box never shows "-0". to_chars without a format gives
    // the shortest text that reads back to the same float.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value + 0.0f);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

LogRange CorrectLogRange(const QString& top, const QString& bottom, RangeBox left) {
    LogRange range{top, bottom, std::nullopt};
    QString& leftBox = left == RangeBox::Top ? range.Top : range.Bottom;
    // A box that does not read as a positive value is emptied, and the other box is left as it
    // was.
    if (ValueOf(leftBox) <= 0) {
        leftBox.clear();
        return range;
    }
    const QString& otherBox = left == RangeBox::Top ? range.Bottom : range.Top;
    // With the other box empty there is nothing to compare.
    if (otherBox.trimmed().isEmpty()) return range;
    // Example: with top 10 and bottom 100 after leaving the top box, the bottom box is emptied and
    // takes the focus, so the value just entered is kept.
    if (ValueOf(range.Bottom) > ValueOf(range.Top)) {
        const RangeBox other = left == RangeBox::Top ? RangeBox::Bottom : RangeBox::Top;
        (other == RangeBox::Top ? range.Top : range.Bottom).clear();
        range.Focus = other;
    }
    return range;
}

double FrameStartOf(QStringView year, QStringView month) {
    return SerialFromDate(FirstOfMonth(year, month));
}

double FrameEndOf(QStringView year, QStringView month) {
    // Adding one month to the first of the month gives the first day after the last month, so a
    // December frame ends on the first of January of the next year.
    return SerialFromDate(FirstOfMonth(year, month).addMonths(1));
}

YearMonth FirstMonthOf(double frameStart) {
    const QDate date = DateFromSerial(frameStart);
    return {date.year(), date.month()};
}

YearMonth LastMonthOf(double frameEnd) {
    // Stepping back one day from the exclusive end finds the last month shown.
    const QDate date = DateFromSerial(frameEnd).addDays(-1);
    return {date.year(), date.month()};
}

int LineStyleOf(QStringView listText) {
    // Only the first character is read, so a list text beginning with "3" gives line style 3.
    return listText.isEmpty() ? 0 : int(ValueOf(listText.left(1)));
}

int ColorIndexOf(QStringView listText) {
    // Two characters are read so that colours 10 to 14 come through, as in a text starting "12",
    // which gives 12.
    return int(ValueOf(listText.left(2)));
}

AxisCaptions AxisCaptionsFor(bool logAxis, const QString& unit) {
    if (logAxis) return {QStringLiteral("対数１ｻｲｸﾙ ＝"), QStringLiteral("×10~ 毎"), true};
    return {QStringLiteral("作図値１") + unit + QStringLiteral(" ＝"), unit + QStringLiteral("毎"),
            false};
}

std::optional<Refusal> CheckDrawable(const SeriesPlotSettings& plot) {
    if (plot.LogAxis != 0) {
        const QString message =
            QStringLiteral("対数目盛では上端と下端の値を０より大きくしてください。");
        // The !(x > 0) form refuses NaN as well as 0 and negative values; the same form is used
        // for each check below.
        if (!(plot.YTop > 0)) return Refusal{Field::YTop, message};
        if (!(plot.YBottom > 0)) return Refusal{Field::YBottom, message};
    }
    if (!(plot.YMmPerUnit > 0))
        return Refusal{Field::YScale, QStringLiteral("図上の長さは０より大きくしてください。")};
    constexpr Field ticks[] = {Field::Tick0, Field::Tick1, Field::Tick2};
    for (int i = 0; i < 3; ++i)
        if (!(plot.YTicks[std::size_t(i)] >= 1))
            return Refusal{ticks[i], QStringLiteral("目盛間隔は１以上にしてください。")};
    if (!(plot.FrameEnd > plot.FrameStart))
        return Refusal{Field::FrameEnd,
                       QStringLiteral("作図枠の終わりを始めと同じ月かそれより後にしてください。")};
    if (!(plot.MmPerDay > 0))
        return Refusal{Field::MmPerDay,
                       QStringLiteral("日付１日の長さは０より大きくしてください。")};
    return std::nullopt;
}

std::optional<int> FirstRowToDraw(const SeriesPlotSettings& plot) {
    for (int k = 0; k < int(plot.SeriesRow.size()); ++k) {
        const SeriesPlotRow& row = plot.SeriesRow[std::size_t(k)];
        // The file's existence is checked on disk at each call, so a row marked for drawing whose
        // file has gone missing is passed over.
        if (row.Draw == 1 && !row.DataFile.isEmpty() && QFileInfo(row.DataFile).isFile()) return k;
    }
    return std::nullopt;
}

} // namespace SeriesPlotInput
