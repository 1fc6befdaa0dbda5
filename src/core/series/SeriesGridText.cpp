#include "series/SeriesGridText.h"

#include "common/Numbers.h"

#include <QStringList>
#include <cmath>

QString DateBoxText(int number) {
    return number == 0 ? QString() : QString::number(number);
}

std::optional<int> ParseDateBox(QStringView text, GridColumn column) {
    const QStringView t = text.trimmed();
    if (t.isEmpty()) return 0;
    const auto number = ParseNumber(t);
    if (!number || !std::isfinite(*number)) return std::nullopt;
    const double rounded = RoundHalfEven(*number);
    const int largest = column == GridColumn::Year ? 9999 : column == GridColumn::Month ? 12 : 31;
    if (rounded < 0 || rounded > largest) return std::nullopt;
    return static_cast<int>(rounded);
}

ValueBoxInput ParseValueBox(QStringView text) {
    const QStringView t = text.trimmed();
    if (t.isEmpty()) return {};
    const auto number = ParseSingle(t);
    // Values at the bottom of the single range are the empty mark; they and
    // infinities cannot be stored as measurements.
    if (!number || !std::isfinite(*number) || IsMissingValue(*number) ||
        std::fabs(*number) >= -MissingBelow)
        return {ValueBoxInput::Invalid, NoValue};
    return {ValueBoxInput::Number, *number};
}

QString TimeBoxText(int seconds) {
    const int minutes = seconds / 60;
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString FixedTimeText(int hour) {
    return QString::number(hour) + QStringLiteral(":00");
}

namespace {

bool PartValue(const QString& part, int largest, int& value) {
    const QString t = part.trimmed();
    if (t.isEmpty() || t.size() > 2) return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    value = t.toInt();
    return value <= largest;
}

} // namespace

int ParseTimeBox(QStringView text, int fixedHour) {
    QString t = text.toString();
    while (t.split(u':').size() < 3)
        t += QStringLiteral(":00");
    const QStringList parts = t.split(u':');
    int h = 0, n = 0, s = 0;
    if (parts.size() == 3 && PartValue(parts[0], 23, h) && PartValue(parts[1], 59, n) &&
        PartValue(parts[2], 59, s))
        return h * 3600 + n * 60 + s;
    return fixedHour * 3600;
}
