#include "FileNameBytes.h"

#include <QFile>

#ifdef Q_OS_WIN

QString FileNameFromBytes(QByteArrayView bytes) {
    return QFile::decodeName(bytes.toByteArray());
}

QByteArray FileNameToBytes(const QString& name) {
    return QFile::encodeName(name);
}

#else

namespace {

// The byte a lone low surrogate of the escape range stands for.
constexpr char16_t EscapeBase = 0xDC00;
bool IsEscape(char16_t c) {
    return c >= 0xDC80 && c <= 0xDCFF;
}

// The length of the valid UTF-8 sequence that starts at p (at most end - p
// bytes), or 0 when the bytes there are not one: overlong forms, encoded
// surrogates and code points above U+10FFFF are not valid.
int ValidSequenceAt(const unsigned char* p, const unsigned char* end, char32_t& code) {
    const unsigned char lead = p[0];
    int length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (end - p < length) return 0;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

void AppendUtf8(QByteArray& out, char32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

} // namespace

QString FileNameFromBytes(QByteArrayView bytes) {
    QString name;
    name.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        char32_t code = 0;
        const int length = ValidSequenceAt(p, end, code);
        if (length == 0) {
            // Only bytes 0x80..0xFF can fail, so the escapes stay within
            // U+DC80..U+DCFF, which valid UTF-8 never yields on its own.
            name += QChar(char16_t(EscapeBase + *p));
            ++p;
            continue;
        }
        name += QString::fromUcs4(&code, 1);
        p += length;
    }
    return name;
}

QByteArray FileNameToBytes(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size() * 3);
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() &&
            QChar::isLowSurrogate(name[i + 1].unicode())) {
            AppendUtf8(bytes, QChar::surrogateToUcs4(c, name[i + 1].unicode()));
            ++i;
        } else if (IsEscape(c)) {
            bytes += char(c - EscapeBase);
        } else if (QChar::isSurrogate(c)) {
            // No file system name maps to any other lone surrogate.
            AppendUtf8(bytes, 0xFFFD);
        } else {
            AppendUtf8(bytes, c);
        }
    }
    return bytes;
}

#endif
