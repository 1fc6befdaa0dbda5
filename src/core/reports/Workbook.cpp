/*
 * Makes the typed cells and names of a workbook. TextCell, NumberCell, DateCell and DateTextCell
 * turn the program's texts and day counts into cells. NumberCell keeps an unparsable text as text.
 * WorkbookNumberFormat carries a plain mask over unchanged, or reduces it to its decimals.
 * WorkbookSheetName strips the characters a sheet name may not hold, truncates to 31 characters
 * and numbers duplicates against the names already taken.
 */
#include "reports/Workbook.h"

#include "common/Dates.h"
#include "common/Numbers.h"

WorkbookCell TextCell(const QString& text, WorkbookCell::Look look) {
    WorkbookCell cell;
    // An empty text gives an Empty cell with the Body look, whatever look was asked for.
    if (text.isEmpty()) return cell;
    cell.kind = WorkbookCell::Kind::Text;
    cell.look = look;
    cell.text = text;
    return cell;
}

WorkbookCell NumberCell(const QString& text, const QString& mask, bool bold) {
    const QString shown = text.trimmed();
    // The cell starts as text, so a text that does not parse stays text while keeping its bold.
    WorkbookCell cell = TextCell(shown);
    cell.bold = bold;
    if (shown.isEmpty()) return cell;
    QString digits = shown;
    // Grouping commas are dropped before parsing, so "1,234.5" reads as 1234.5.
    digits.remove(u',');
    const std::optional<double> value = ParseNumber(digits);
    if (!value) return cell;
    cell.kind = WorkbookCell::Kind::Number;
    cell.value = *value;
    cell.format = WorkbookNumberFormat(mask);
    return cell;
}

WorkbookCell DateCell(double serial, const QString& format) {
    WorkbookCell cell;
    if (!IsDateSet(serial)) return cell;
    cell.kind = WorkbookCell::Kind::Date;
    cell.value = serial;
    cell.format = format;
    return cell;
}

WorkbookCell DateTextCell(const QString& text) {
    const std::optional<double> serial = ParseDateText(text);
    // Texts that do not parse to a set date stay text cells.
    if (!serial || !IsDateSet(*serial)) return TextCell(text);
    // The workbook's minutes are "mm" after an hour; the program writes "nn".
    return DateCell(*serial, text.contains(u':') ? QStringLiteral("yyyy/m/d h:mm")
                                                 : QStringLiteral("yyyy/m/d"));
}

namespace {

// Whether a mask is only digits, grouping, point and exponent
// ([#0]*(,[#0]+)*(\.[#0]*)?([Ee][-+]0+)?), as both the program and the
// workbook write them. Asked once per cell: no regular expression.
bool IsPlainMask(QStringView mask) {
    qsizetype i = 0;
    const qsizetype n = mask.size();
    auto digit = [&](qsizetype k) { return k < n && (mask[k] == u'#' || mask[k] == u'0'); };
    // For example, "#,##0.00" and "0.0E-00" pass. "0.0E0" fails because the exponent needs a sign,
    // and "0," fails because a comma must be followed by a digit.
    while (digit(i))
        ++i;
    while (i < n && mask[i] == u',') {
        if (!digit(++i)) return false;
        while (digit(i))
            ++i;
    }
    if (i < n && mask[i] == u'.') {
        ++i;
        while (digit(i))
            ++i;
    }
    if (i < n && (mask[i] == u'E' || mask[i] == u'e')) {
        if (++i >= n || (mask[i] != u'-' && mask[i] != u'+')) return false;
        if (++i >= n || mask[i] != u'0') return false;
        while (i < n && mask[i] == u'0')
            ++i;
    }
    return i == n;
}

} // namespace

QString WorkbookNumberFormat(const QString& mask) {
    // An empty mask falls through to the decimals count and gives "0".
    if (mask == u"General" || (!mask.isEmpty() && IsPlainMask(mask))) return mask;
    // The decimals the mask shows after its point.
    const qsizetype point = mask.indexOf(u'.');
    int decimals = 0;
    // For example, "0.00%" is not plain, so its two decimals give "0.00".
    for (qsizetype i = point + 1; point >= 0 && i < mask.size() &&
                                  (mask[i] == u'0' || mask[i] == u'#');
         ++i)
        ++decimals;
    return decimals > 0 ? QStringLiteral("0.") + QString(decimals, u'0') : QStringLiteral("0");
}

QString WorkbookSheetName(const QString& text, const std::vector<QString>& taken,
                          const QString& fallback) {
    QString name;
    for (const QChar c : text)
        if (!QStringView(u"[]:*?/\\").contains(c) && c.isPrint()) name += c;
    name = name.trimmed();
    // A name may not begin or end with an apostrophe.
    while (name.startsWith(u'\'')) name.remove(0, 1);
    while (name.endsWith(u'\'')) name.chop(1);
    if (name.isEmpty()) name = fallback;
    name = name.left(31);
    auto isTaken = [&](const QString& candidate) {
        for (const QString& t : taken)
            if (t.compare(candidate, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    const QString stem = name;
    // Taken names are compared ignoring case. The stem is shortened so that the stem and " (n)"
    // stay within 31 characters, and n counts up from 2 until the name is free.
    for (int n = 2; isTaken(name); ++n) {
        const QString tail = QStringLiteral(" (%1)").arg(n);
        name = stem.left(31 - tail.size()) + tail;
    }
    return name;
}
