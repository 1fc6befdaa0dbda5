// Reading and writing comma-delimited records, and the round trip between them.
#include "common/Dates.h"
#include "common/RecordReader.h"
#include "common/RecordWriter.h"
#include "common/TextFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>

namespace {

TEST(RecordReader, ReadsItemsAcrossLineEnds) {
    RecordReader r(QStringLiteral("\"STR002\",\"a,b\",\"line1\r\nline2\" , 12 \r\n"
                                  "#2003-04-01 12:00:00#,#2003-04-01#, #12:00:00# \n"
                                  ".5,-.25,1E-04,,  7 \r"
                                  "\"x\",2.5,3.5,-32768,32767,\r\n"
                                  "\r\n  \r\n"
                                  "  plain text  ,\"\",#TRUE#"));
    EXPECT_EQ(r.ReadText(), "STR002");
    EXPECT_EQ(r.ReadText(), "a,b");
    EXPECT_EQ(r.ReadText(), "line1\r\nline2");
    EXPECT_EQ(r.ReadNumber(), 12);
    EXPECT_EQ(r.LineNumber(), 3);
    EXPECT_EQ(r.ReadDate(), 37712.5);
    EXPECT_EQ(r.ReadDate(), 37712);
    EXPECT_EQ(r.ReadDate(), 0.5);
    EXPECT_EQ(r.ReadNumber(), 0.5);
    EXPECT_EQ(r.ReadSingle(), -0.25f);
    EXPECT_EQ(r.ReadNumber(), 1e-4);
    EXPECT_EQ(r.ReadNumber(), 0); // empty item
    EXPECT_EQ(r.ReadInt(), 7);
    EXPECT_EQ(r.LineNumber(), 5);
    EXPECT_EQ(r.ReadText(), "x");
    EXPECT_EQ(r.ReadInt(), 2); // halves to even
    EXPECT_EQ(r.ReadInt(), 4);
    EXPECT_EQ(r.ReadInt(), -32768);
    EXPECT_EQ(r.ReadInt(), 32767);
    EXPECT_EQ(r.ReadText(), ""); // after the trailing comma; blank lines carry no item
    EXPECT_FALSE(r.AtEnd());
    EXPECT_EQ(r.LineNumber(), 8);
    EXPECT_EQ(r.ReadText(), "plain text");
    EXPECT_EQ(r.ReadText(), "");
    EXPECT_EQ(r.ReadInt(), -1);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_THROW(r.ReadText(), RecordFormatError);
}

TEST(RecordReader, DateItemsMayBePlainDateTexts) {
    RecordReader r(QStringLiteral("2003/4/1 12:00,\"2003-04-01\",,#1899-12-30#"));
    EXPECT_EQ(r.ReadDate(), 37712.5);
    EXPECT_EQ(r.ReadDate(), 37712);
    EXPECT_EQ(r.ReadDate(), 0);
    EXPECT_EQ(r.ReadDate(), 0);
}

TEST(RecordReader, ReadLineReturnsTheRestOfTheLine) {
    RecordReader r(QStringLiteral("DST\r\n 2003/ 5/ 12\r\n\r\n1,2,3\nlast"));
    EXPECT_EQ(r.ReadText(), "DST");
    EXPECT_EQ(r.ReadLine(), " 2003/ 5/ 12");
    EXPECT_EQ(r.ReadLine(), ""); // a blank line is a line of its own here
    EXPECT_EQ(r.ReadNumber(), 1);
    EXPECT_EQ(r.ReadLine(), "2,3");
    EXPECT_EQ(r.ReadLine(), "last");
    EXPECT_THROW(r.ReadLine(), RecordFormatError);
}

TEST(RecordReader, ErrorsNameTheLineAndTheItem) {
    using Read = std::function<void(RecordReader&)>;
    const auto numbers = [](int count) {
        return Read([count](RecordReader& r) {
            for (int i = 0; i < count; ++i)
                r.ReadNumber();
        });
    };
    const struct {
        const char* name;
        QString text;
        Read read;
        int line, item;
        QString message;
    } cases[] = {
        {"text in a number item", "1,2\r\n3,abc,5", numbers(4), 2, 2,
         "2 行目の 2 番目の項目: 数値にできません: abc"},
        {"past the end", "1,2\r\n", numbers(3), 2, 1,
         "2 行目の 1 番目の項目: ファイルの終わりを越えて読もうとしました"},
        {"unterminated quote", "1\r\n\"abc,\r\ndef",
         [](RecordReader& r) {
             r.ReadNumber();
             r.ReadText();
         },
         2, 1, "2 行目の 1 番目の項目: 閉じる \" がないままファイルが終わっています"},
        {"integer out of range", "40000", [](RecordReader& r) { r.ReadInt(); }, 1, 1,
         "1 行目の 1 番目の項目: 整数の範囲を超えています: 40000"},
        {"not a date", "#2003-02-30#", [](RecordReader& r) { r.ReadDate(); }, 1, 1,
         "1 行目の 1 番目の項目: 日付にできません: 2003-02-30"},
        {"hash without its end", "#2003-02-01\r\n1", [](RecordReader& r) { r.ReadDate(); }, 1, 1,
         "1 行目の 1 番目の項目: 閉じる # がありません"},
        {"single out of range", "1E39", [](RecordReader& r) { r.ReadSingle(); }, 1, 1,
         "1 行目の 1 番目の項目: 単精度の範囲を超えています: 1E39"},
        {"item after a text with line breaks", "\"a\r\nb\",x",
         [](RecordReader& r) {
             r.ReadText();
             r.ReadNumber();
         },
         2, 2, "2 行目の 2 番目の項目: 数値にできません: x"},
    };
    for (const auto& c : cases) {
        RecordReader r(c.text);
        try {
            c.read(r);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const RecordFormatError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.name;
            EXPECT_EQ(e.Item(), c.item) << c.name;
            EXPECT_EQ(e.Text(), c.message) << c.name;
        }
    }
}

TEST(RecordReader, QuietErrorsNameTheLineAndTheItemButNotTheText) {
    using Read = std::function<void(RecordReader&)>;
    const struct {
        const char* name;
        QString text;
        Read read;
        QString quiet;
    } cases[] = {
        {"number", "1,api_key=SECRET-TOKEN-123",
         [](RecordReader& r) { r.ReadNumber(), r.ReadNumber(); },
         "1 行目の 2 番目の項目: 数値にできません"},
        {"single", "SECRET-TOKEN-123", [](RecordReader& r) { r.ReadSingle(); },
         "1 行目の 1 番目の項目: 数値にできません"},
        {"integer", "\r\n99999SECRET-TOKEN-123", [](RecordReader& r) { r.ReadInt(); },
         "2 行目の 1 番目の項目: 数値にできません"},
        {"date", "#SECRET-TOKEN-123#", [](RecordReader& r) { r.ReadDate(); },
         "1 行目の 1 番目の項目: 日付にできません"},
        {"hashed number", "#SECRET-TOKEN-123#", [](RecordReader& r) { r.ReadNumber(); },
         "1 行目の 1 番目の項目: 数値にできません"},
    };
    for (const auto& c : cases) {
        RecordReader r(c.text);
        try {
            c.read(r);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const RecordFormatError& e) {
            EXPECT_EQ(e.Text(ContentQuoting::Quiet), c.quiet) << c.name;
            EXPECT_FALSE(QString::fromUtf8(e.what()).contains(u"SECRET")) << c.name;
            EXPECT_TRUE(e.Text().contains(u"SECRET-TOKEN-123"))
                << c.name << ": the user's own file";
        }
    }
}

TEST(RecordReader, OnlyAMarkAtTheVeryEndIsTheEndOfTheFile) {
    const struct {
        QString text, kept;
    } cases[] = {
        {"1,2\r\n\x1A", "1,2\r\n"},
        {"1,2\x1A", "1,2"},
        {"1,2\r\n\x1A\r\n", "1,2\r\n"},
        {"\x1A", ""},
        {"1,2\r\n\x1A\r\n3\r\n", "1,2\r\n\x1A\r\n3\r\n"}, // in the middle: stays
        {"1,\x1A"
         "2",
         "1,\x1A"
         "2"},
        {"1,2\r\n\x1A \r\n", "1,2\r\n\x1A \r\n"}, // only line ends may follow
    };
    for (const auto& c : cases) {
        QString text = c.text;
        DropEndOfFileMark(text);
        EXPECT_EQ(text, c.kept) << c.text.toStdString();
    }
    QString middle = QStringLiteral("1,2\r\n\x1A\r\n3\r\n");
    DropEndOfFileMark(middle);
    RecordReader r(middle);
    r.ReadNumber();
    r.ReadNumber();
    EXPECT_THROW(r.ReadNumber(), RecordFormatError);
}

TEST(RecordReader, HostileInputEndsInAnErrorOrAtTheEnd) {
    // Random runs of the characters that steer the reader, read with random
    // item types: every read either succeeds and moves on or throws.
    const QString alphabet = QStringLiteral(",\"#\r\n \t0123456789.E-+:/aあ");
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        const int length = int(random() % 40);
        for (int i = 0; i < length; ++i)
            text += alphabet[int(random() % alphabet.size())];
        RecordReader r(text);
        int reads = 0;
        try {
            for (; reads <= length + 1; ++reads) {
                switch (random() % 6) {
                case 0:
                    r.ReadText();
                    break;
                case 1:
                    r.ReadNumber();
                    break;
                case 2:
                    r.ReadSingle();
                    break;
                case 3:
                    r.ReadInt();
                    break;
                case 4:
                    r.ReadDate();
                    break;
                default:
                    r.ReadLine();
                    break;
                }
            }
            ADD_FAILURE() << "more reads than characters: " << text.toStdString();
        } catch (const RecordFormatError& e) {
            EXPECT_GE(e.Line(), 1);
            EXPECT_GE(e.Item(), 1);
        }
    }
}

TEST(RecordWriter, WritesTheStoredForms) {
    RecordWriter w;
    w.WriteText(u"STR002");
    w.WriteNumber(0.5);
    w.WriteNumber(-0.25);
    w.WriteNumber(1e-4);
    w.WriteSingle(2.345f);
    w.WriteInt(1);
    w.EndLine();
    w.WriteDate(37712.5);
    w.WriteDate(37712);
    w.WriteDate(0.5);
    w.WriteDate(0);
    w.WriteDate(SerialFromParts(2003, 4, 1, 0, 0, 1));
    w.EndLine();
    w.WriteText(u"say \"hi\"\r\nbye");
    w.WriteLine(u"WAT");
    EXPECT_EQ(w.Text(), QStringLiteral("\"STR002\",.5,-.25,1E-04,2.345,1\r\n"
                                       "#2003-04-01 12:00:00#,#2003-04-01#,#12:00:00#,#1899-12-30#,"
                                       "#2003-04-01 00:00:01#\r\n"
                                       "\"say \"hi\"\r\nbye\"\r\nWAT\r\n"));

    // A quote inside a text cannot be read back, so the save is refused and
    // the old file stays.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quoted.txt"));
    ASSERT_FALSE(SaveCp932File(path, u"old"));
    const MaybeFileError error = w.Save(path);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->text.contains(QStringLiteral("say \"hi\""))) << error->text.toStdString();
    QString kept;
    ASSERT_FALSE(ReadCp932File(path, kept));
    EXPECT_EQ(kept, QStringLiteral("old"));
}

TEST(RecordWriter, RoundTripsRandomValues) {
    std::mt19937_64 random(20030401);
    std::vector<float> singles;
    std::vector<double> doubles, dates;
    while (singles.size() < 3000) {
        const std::uint32_t bits = std::uint32_t(random());
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (std::isfinite(f)) singles.push_back(f);
    }
    while (doubles.size() < 3000) {
        const std::uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) doubles.push_back(d);
    }
    // Ordinary measured values as well as the extremes of the bit patterns.
    std::uniform_real_distribution<double> ordinary(-1000, 1000);
    for (int i = 0; i < 1000; ++i) {
        singles.push_back(float(ordinary(random)));
        doubles.push_back(ordinary(random));
    }
    // Values as typed (three decimals) come back exactly; the others within
    // the seven significant digits a single is stored with.
    const size_t typedFrom = singles.size();
    for (int i = 0; i < 1000; ++i) {
        singles.push_back(float(std::round(ordinary(random) * 1000) / 1000));
        doubles.push_back(ordinary(random));
    }
    std::uniform_int_distribution<int> day(-600000, 2958465), second(0, 86399);
    for (int i = 0; i < 3000; ++i) {
        const int s = i % 3 == 0 ? 0 : second(random);
        const int d = i % 7 == 0 ? 0 : day(random);
        dates.push_back(SerialFromParts(1899, 12, 30 + 0, s / 3600, s / 60 % 60, s % 60) + d);
    }

    RecordWriter w;
    for (size_t i = 0; i < singles.size(); ++i) {
        w.WriteSingle(singles[i]);
        w.WriteNumber(doubles[i]);
        if (i < dates.size()) w.WriteDate(dates[i]);
        if (i % 5 == 4) w.EndLine();
    }
    RecordReader r(w.Text());
    for (size_t i = 0; i < singles.size(); ++i) {
        const float back = r.ReadSingle();
        if (i >= typedFrom)
            ASSERT_EQ(back, singles[i]) << i;
        else
            ASSERT_LE(
                std::fabs(back - singles[i]),
                std::max(1e-6f * std::fabs(singles[i]), std::numeric_limits<float>::denorm_min()))
                << i << " " << singles[i] << " " << back;
        ASSERT_EQ(r.ReadNumber(), doubles[i]) << i;
        if (i < dates.size()) { ASSERT_EQ(r.ReadDate(), dates[i]) << i; }
    }
    EXPECT_TRUE(r.AtEnd());
}

} // namespace
