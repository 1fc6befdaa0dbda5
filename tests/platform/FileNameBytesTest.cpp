// File names as bytes: every byte string without NUL survives the trip into a
// QString and back, valid UTF-8 reads as its text, and other bytes are kept as
// U+DC80 + byte.
#include "platform/FileNameBytes.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

#ifndef Q_OS_WIN

TEST(FileNameBytes, EveryByteStringRoundTrips) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text; // what the program holds
    };
    const QString e9 = QString(QChar(char16_t(0xDCE9)));
    const Case cases[] = {
        {"ASCII", "data.WLE", QStringLiteral("data.WLE")},
        {"UTF-8 Japanese", "\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF.csv",
         QStringLiteral("データ.csv")},
        {"Latin-1 e acute", "caf\xE9.csv", QStringLiteral("caf") + e9 + QStringLiteral(".csv")},
        {"CP932 data", "\x83\x66\x81\x5B\x83\x5E.STE",
         QString::fromUtf16(u"\xDC83"
                            u"f\xDC81[\xDC83^.STE")},
        {"four-byte character", "\xF0\x9F\x98\x80", QString::fromUtf16(u"\U0001F600")},
        {"overlong slash", "a\xC0\xAF", QString::fromUtf16(u"a\xDCC0\xDCAF")},
        {"encoded surrogate", "\xED\xA0\x80", QString::fromUtf16(u"\xDCED\xDCA0\xDC80")},
        {"above U+10FFFF", "\xF4\x90\x80\x80", QString::fromUtf16(u"\xDCF4\xDC90\xDC80\xDC80")},
        {"cut short at the end", "x\xE3\x81", QString::fromUtf16(u"x\xDCE3\xDC81")},
        {"cut short before ASCII", "\xE3\x81x", QString::fromUtf16(u"\xDCE3\xDC81x")},
        {"bytes that look like an escape", "\xED\xB3\xA9",
         QString::fromUtf16(u"\xDCED\xDCB3\xDCA9")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileNameFromBytes(c.bytes), c.text);
        EXPECT_EQ(FileNameToBytes(c.text), c.bytes);
    }

    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(FileNameToBytes(FileNameFromBytes(all)), all);

    QRandomGenerator random(20261213);
    for (int i = 0; i < 2000; ++i) {
        QByteArray bytes(int(random.bounded(1, 40)), '\0');
        for (char& b : bytes)
            // Mostly high bytes, where UTF-8 and its faults live.
            b = char(random.bounded(4) == 0 ? random.bounded(1, 0x80)
                                            : random.bounded(0x80, 0x100));
        ASSERT_EQ(FileNameToBytes(FileNameFromBytes(bytes)), bytes) << bytes.toHex().constData();
    }
}

TEST(FileNameBytes, ValidTextIsPlainUtf8AndStrayHalvesDoNotMeetAnEscape) {
    const QString text = QStringLiteral("観測点Ａ ～ ｱ \U0001F600.csv");
    EXPECT_EQ(FileNameToBytes(text), text.toUtf8());
    EXPECT_EQ(FileNameFromBytes(text.toUtf8()), text);
    // A lone surrogate outside the escapes names no file: it never turns into
    // a byte that would make another name.
    const QByteArray stray = FileNameToBytes(QString::fromUtf16(u"a\xD800"
                                                                u"b\xDC10"));
    EXPECT_EQ(stray, "a\xEF\xBF\xBD"
                     "b\xEF\xBF\xBD");
}

#endif

} // namespace
