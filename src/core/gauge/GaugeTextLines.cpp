#include "gauge/GaugeTextLines.h"

#include "common/Dates.h"
#include "common/Numbers.h"
#include "common/RecordReader.h"

QStringList SplitTextLines(const QString& text) {
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = normal.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QString LineFault(int line, const QString& reason) {
    return QStringLiteral("%1 行目: %2").arg(line).arg(reason);
}

std::optional<float> ExportNumberOrNothing(const QStringList& items, int k) {
    if (k >= items.size()) return std::nullopt;
    const QString item = items[k].trimmed();
    if (item.isEmpty()) return 0.0f;
    const std::optional<double> v = ParseNumber(item);
    if (!v) return std::nullopt;
    return float(*v);
}

float ExportNumber(const QStringList& items, int k, int line) {
    if (const std::optional<float> v = ExportNumberOrNothing(items, k)) return *v;
    if (k >= items.size()) throw RecordFormatError(line, k + 1, QStringLiteral("項目がありません"));
    throw RecordFormatError(line, k + 1, QStringLiteral("数値ではありません"), items[k].trimmed());
}

std::optional<double> ExportDate(const QString& item) {
    QStringList parts = item.split(u'/');
    if (parts.size() != 3) return std::nullopt;
    for (QString& part : parts)
        part = part.trimmed();
    const std::optional<double> date = ParseDateText(parts.join(u'/'));
    if (!date || !IsDateSet(*date)) return std::nullopt;
    return date;
}

std::optional<double> OldLayoutDate(int year, int month, int day) {
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0')); };
    const std::optional<double> date =
        ParseDateText(two(year) + u'/' + two(month) + u'/' + two(day) + QStringLiteral(" 12:00"));
    if (!date || !IsDateSet(*date)) return std::nullopt;
    return date;
}
