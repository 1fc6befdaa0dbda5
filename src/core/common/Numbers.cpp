#include "common/Numbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Parses [sign] digits [. digits] [E|e|D|d [sign] digits] from the start of
// text into an ASCII buffer that std::from_chars accepts. Returns the number of
// characters used (0 when no digit was found).
qsizetype ScanNumber(QStringView text, std::string& out, bool allowBareExponent) {
    out.clear();
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') out.push_back('-');
        ++i;
    }
    int mantissaDigits = 0;
    while (i < n && IsDigit(text[i].unicode())) {
        out.push_back(char(text[i].unicode()));
        ++i;
        ++mantissaDigits;
    }
    if (i < n && text[i] == u'.') {
        out.push_back('.');
        ++i;
        while (i < n && IsDigit(text[i].unicode())) {
            out.push_back(char(text[i].unicode()));
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) {
        out.clear();
        return 0;
    }
    if (i < n) {
        const char16_t e = text[i].unicode();
        if (e == u'E' || e == u'e' || e == u'D' || e == u'd') {
            qsizetype j = i + 1;
            std::string expo = "e";
            if (j < n && (text[j] == u'+' || text[j] == u'-')) {
                if (text[j] == u'-') expo.push_back('-');
                ++j;
            }
            int expDigits = 0;
            while (j < n && IsDigit(text[j].unicode())) {
                expo.push_back(char(text[j].unicode()));
                ++j;
                ++expDigits;
            }
            if (expDigits > 0) {
                out += expo;
                i = j;
            } else if (allowBareExponent) {
                i = j; // "1E" reads as 1, as the leading-number rule does
            }
        }
    }
    return i;
}

template <typename T> std::optional<T> ParseStrict(QStringView text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    const QStringView core = text.mid(begin, end - begin);
    if (core.isEmpty()) return std::nullopt;
    std::string buffer;
    const qsizetype used = ScanNumber(core, buffer, false);
    if (used != core.size()) return std::nullopt;
    T value{};
    const auto result = std::from_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value + T(0); // -0 becomes 0
}

// Decimal digits of a value: value = 0.digits × 10^intLen, i.e. intLen digits
// stand before the decimal point (intLen may be negative or beyond the digits).
struct DecimalDigits {
    std::string digits;
    int intLen = 0;
    bool negative = false;
};

DecimalDigits FromScientific(const char* begin, const char* end) {
    DecimalDigits d;
    const char* p = begin;
    if (p < end && *p == '-') {
        d.negative = true;
        ++p;
    }
    int exponent = 0;
    for (; p < end; ++p) {
        if (*p >= '0' && *p <= '9')
            d.digits.push_back(*p);
        else if (*p == 'e' || *p == 'E') {
            std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
            break;
        }
    }
    d.intLen = exponent + 1;
    // Leading zeros only occur for zero itself; trailing zeros carry nothing.
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) d.intLen = 0;
    return d;
}

// The digits of the value with at most `precision` significant digits
// (0: the shortest that reads back to the same value).
template <typename T> DecimalDigits DigitsOf(T value, int precision) {
    char buf[64];
    std::to_chars_result r =
        precision > 0 ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                                      precision - 1)
                      : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return FromScientific(buf, r.ptr);
}

// The decimal digits a value is shown with: 15 significant digits, as the
// program has always shown doubles; but a value that is exactly a single (the
// measured values are kept as singles) shows the digits of that single, so a
// stored 2.675 still rounds to 2.68 rather than 2.67 on its binary tail.
DecimalDigits DisplayDigits(double value) {
    const float single = float(value);
    if (value != 0 && std::isfinite(single) && double(single) == value) return DigitsOf(single, 0);
    return DigitsOf(value, 15);
}

// Rounds half away from zero to `keep` digits (counted from the first digit).
void RoundDigits(DecimalDigits& d, int keep) {
    if (keep >= int(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        d.intLen = 0;
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0)
            ++d.digits[i];
        else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.intLen;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) d.intLen = 0;
}

char DigitAt(const DecimalDigits& d, int i) {
    return i >= 0 && i < int(d.digits.size()) ? d.digits[i] : '0';
}

QString ExponentText(int exponent, bool alwaysSign, int minDigits) {
    QString s;
    if (exponent < 0)
        s += u'-';
    else if (alwaysSign)
        s += u'+';
    QString digits = QString::number(std::abs(exponent));
    while (digits.size() < minDigits)
        digits.prepend(u'0');
    return s + digits;
}

QString ShortDigitsText(const DecimalDigits& d, int plainLimit) {
    if (d.digits.empty()) return QStringLiteral("0");
    QString s;
    if (d.negative) s += u'-';
    const int exponent = d.intLen - 1;
    if (exponent >= plainLimit || exponent < -3) {
        s += QLatin1Char(d.digits[0]);
        if (d.digits.size() > 1) {
            s += u'.';
            s += QString::fromLatin1(d.digits.data() + 1, qsizetype(d.digits.size() - 1));
        }
        s += u'E';
        s += ExponentText(exponent, true, 2);
        return s;
    }
    const int len = int(d.digits.size());
    for (int k = 0; k < d.intLen; ++k)
        s += QLatin1Char(DigitAt(d, k));
    if (len > d.intLen) {
        s += u'.';
        for (int k = d.intLen; k < len; ++k)
            s += QLatin1Char(DigitAt(d, k));
    }
    return s;
}

} // namespace

double ValueOf(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && (IsBlank(text[i]) || text[i] == u'\n' || text[i] == u'\r'))
        ++i;
    std::string buffer;
    if (ScanNumber(text.mid(i), buffer, true) == 0) return 0;
    double value = 0;
    const auto result = std::from_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value)) return 0;
    return value + 0.0;
}

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff > 0.5) return lower + 1;
    if (diff < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

std::optional<double> ParseNumber(QStringView text) {
    return ParseStrict<double>(text);
}

std::optional<float> ParseSingle(QStringView text) {
    return ParseStrict<float>(text);
}

QString FormatNumber(double value, QStringView mask) {
    if (!std::isfinite(value)) value = 0;
    // Split the mask into a literal prefix, the digit section and a literal suffix.
    qsizetype i = 0;
    const qsizetype n = mask.size();
    QString prefix, suffix;
    while (i < n && mask[i] != u'0' && mask[i] != u'#' && mask[i] != u'.')
        prefix += mask[i++];
    int intZeros = 0, intPlaces = 0, decZeros = 0, decHashes = 0, expDigits = 0;
    bool point = false, grouping = false, exponent = false, expPlus = false;
    QChar expLetter = u'E';
    for (; i < n; ++i) {
        const QChar c = mask[i];
        if (c == u'0' || c == u'#') {
            if (point)
                (c == u'0' ? decZeros : decHashes)++;
            else {
                ++intPlaces;
                if (c == u'0') ++intZeros;
            }
        } else if (c == u'.' && !point)
            point = true;
        else if (c == u',' && !point)
            grouping = true;
        else if ((c == u'E' || c == u'e') && i + 1 < n &&
                 (mask[i + 1] == u'-' || mask[i + 1] == u'+')) {
            exponent = true;
            expLetter = c;
            expPlus = mask[i + 1] == u'+';
            i += 2;
            while (i < n && (mask[i] == u'0' || mask[i] == u'#')) {
                if (mask[i] == u'0') ++expDigits;
                ++i;
            }
            break;
        } else
            break;
    }
    suffix = mask.mid(i).toString();
    const int decimals = decZeros + decHashes;

    if (intPlaces == 0 && decimals == 0 && !exponent) {
        // A mask without digit places shows the number in its general form.
        QString general = ShortNumber(value).trimmed();
        if (general.startsWith(u'.'))
            general.prepend(u'0');
        else if (general.startsWith(u"-."))
            general.insert(1, u'0');
        return prefix + general + suffix;
    }
    // Rounding is done on the decimal text of the value, half away from zero,
    // so 0.25 shows as 0.3 with one decimal.
    DecimalDigits d = DisplayDigits(value);
    QString body;
    if (exponent) {
        const int mantInt = std::max(intPlaces, 1);
        int shownExp = 0;
        if (!d.digits.empty()) {
            RoundDigits(d, mantInt + decimals);
            shownExp = d.intLen - mantInt;
        }
        for (int k = 0; k < mantInt; ++k)
            body += QLatin1Char(DigitAt(d, k));
        QString frac;
        for (int k = 0; k < decimals; ++k)
            frac += QLatin1Char(DigitAt(d, mantInt + k));
        while (frac.size() > decZeros && frac.endsWith(u'0'))
            frac.chop(1);
        if (!frac.isEmpty()) body += u'.' + frac;
        body += expLetter;
        body += ExponentText(shownExp, expPlus, std::max(expDigits, 1));
    } else {
        RoundDigits(d, d.intLen + decimals);
        QString whole;
        for (int k = 0; k < d.intLen; ++k)
            whole += QLatin1Char(DigitAt(d, k));
        while (whole.size() < intZeros)
            whole.prepend(u'0');
        if (grouping) {
            for (qsizetype k = whole.size() - 3; k > 0; k -= 3)
                whole.insert(k, u',');
        }
        QString frac;
        for (int k = 0; k < decimals; ++k)
            frac += QLatin1Char(DigitAt(d, d.intLen + k));
        while (frac.size() > decZeros && frac.endsWith(u'0'))
            frac.chop(1);
        body = whole;
        if (!frac.isEmpty()) body += u'.' + frac;
        if (body.isEmpty()) body = QStringLiteral("0");
    }
    // A value that rounds to zero shows no minus sign.
    const bool negative = d.negative && !d.digits.empty();
    return (negative ? QStringLiteral("-") : QString()) + prefix + body + suffix;
}

QString ShortNumber(double value) {
    if (!std::isfinite(value)) value = 0;
    DecimalDigits d = DisplayDigits(value);
    const QString text = ShortDigitsText(d, 15);
    return d.negative && !d.digits.empty() ? text : u' ' + text;
}

QString InvariantNumber(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    return ShortDigitsText(DigitsOf(value, 0), 15);
}

QString InvariantSingle(float value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    // At most seven significant digits, as the files have always held them:
    // the shortest digits that read back to the same single when there are
    // seven or fewer (every value typed by a user), else the value rounded to
    // seven (computed values such as 2.3456789 are stored as 2.345679).
    DecimalDigits d = DigitsOf(value, 0);
    if (d.digits.size() > 7) d = DigitsOf(value, 7);
    return ShortDigitsText(d, 7);
}
