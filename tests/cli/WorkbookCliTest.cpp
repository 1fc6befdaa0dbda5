// The reports and calc as workbooks, read back by an independent reader: each
// job writes the same numbers and dates as its CSV, as number and date cells
// in the formats the printed table uses, with a sheet per direction or year,
// the title lines of the page on top and the heads frozen.
#include "cli/CliProcess.h"
#include "common/Cp932Codec.h"
#include "common/Dates.h"
#include "common/Numbers.h"
#include "support/WorkbookReader.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// The numbers of a table, each as the shortest text of its value, and its dates.
struct Values {
    std::map<QString, int> numbers;
    std::map<QString, int> dates; // "yyyy-MM-ddTHH:mm:ss"
};

QString Key(double value) {
    return QString::number(value, 'g', 15);
}

// Every field of the CSV lines but the header and the last `tail` lines. The
// highest water above the ground is printed with a plus sign for the depth
// below it that is negative.
Values CsvValues(const QString& csv, int tail) {
    Values v;
    QStringList lines = csv.split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size() - tail; ++i)
        for (const QString& field : lines[i].split(u',')) {
            const bool plus = field.startsWith(u'+');
            if (const std::optional<double> number = ParseNumber(plus ? field.mid(1) : field)) {
                ++v.numbers[Key(plus ? -*number : *number)];
                continue;
            }
            QDateTime iso = QDateTime::fromString(field, Qt::ISODate);
            if (!iso.isValid())
                if (const std::optional<double> serial = ParseDateText(field);
                    serial && IsDateSet(*serial) && field.contains(u'/'))
                    iso = DateTimeFromSerial(*serial);
            if (iso.isValid()) ++v.dates[iso.toString(Qt::ISODate)];
        }
    return v;
}

int FrozenRows(const ReadSheet& sheet) {
    return sheet.freeze.isEmpty() ? 0 : sheet.freeze.mid(1).toInt() - 1;
}

// The cells below the frozen heads of every sheet; their number formats and
// the numbers written as text are collected on the way.
Values BookValues(const std::vector<ReadSheet>& sheets, std::set<QString>& formats,
                  QStringList& numbersAsText) {
    Values v;
    for (const ReadSheet& sheet : sheets)
        for (std::size_t r = std::size_t(FrozenRows(sheet)); r < sheet.rows.size(); ++r)
            for (std::size_t c = 0; c < sheet.rows[r].size(); ++c) {
                const ReadCell* cell = sheet.At(r, c);
                if (!cell) continue;
                if (cell->type == u'n') {
                    ++v.numbers[Key(cell->value.toDouble())];
                    formats.insert(cell->format);
                } else if (cell->type == u'd') {
                    ++v.dates[cell->value.toString()];
                } else if (ParseNumber(cell->value.toString())) {
                    numbersAsText << cell->value.toString();
                }
            }
    return v;
}

const char* const Wle = "\"WLF002\",\"水位\",\"W-1\"\r\n30,152.4\r\n3.5,2.5\r\n"
                        "#2004-02-28 12:00:00#,1.25,1\r\n#2004-02-29 09:00:00#,-0.35,1\r\n"
                        "#2004-02-29 13:00:00#,2.5,1\r\n#2004-03-01 12:00:00#,1.25,1\r\n"
                        "#2005-06-01 12:00:00#,3,1\r\n";

class WorkbookCli : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Out(const QString& name) const { return dir.filePath(name); }
    QString Fixture(const QString& name, const char* text) {
        QByteArray bytes;
        EXPECT_FALSE(EncodeCp932(QString::fromUtf8(text), bytes));
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
};

// A table of jobs and samples: what the workbook of each must hold.
TEST_F(WorkbookCli, EveryNumberAndDateIsTheCsvsInThePrintedFormat) {
    const QString wle = Fixture("W.WLE", Wle);
    const QString gauge = QStringLiteral("ＭＳ Ｐゴシック"), series = QStringLiteral("ＭＳ ゴシック");
    const struct Case {
        QStringList args;
        int csvTail; // CSV lines the workbook shows above its heads
        QStringList sheets;
        QString freeze;
        QString font;
        std::set<QString> formats; // of the numbers below the heads
        QStringList top;           // texts of the lines above the heads, title first
    } cases[] = {
        {{"table", Sample("BV-1.STE")}, 0, {"測線方向", "横断方向"}, "A6", gauge, {"0", "0.00"},
         {"パイプ歪計測定記録", "件　名", "〇〇地区地すべり調査", "番  号", "BV-1", "測線方向",
          "初期値"}},
        {{"table", Sample("BV-2.TLE")}, 0, {"Ａ軸", "Ｂ軸"}, "A6", gauge, {"0", "0.00"},
         {"孔内傾斜計測定記録", "件　名", "番  号", "BV-2", "Ａ軸"}},
        {{"calc", Sample("BV-1.STE")}, 1, {"測線方向", "横断方向"}, "A6", gauge, {"0", "0.00"},
         {"パイプ歪計測定記録", "件　名", "番  号", "BV-1", "最大値", "最小値"}},
        {{"calc", Sample("BV-2.TLE")}, 1, {"Ａ軸", "Ｂ軸"}, "A6", gauge, {"0", "0.00"},
         {"孔内傾斜計測定記録", "番  号", "BV-2", "最大値"}},
        {{"records", wle, "--from", "2004/2/1", "--to", "2004/12/31"}, 0, {"孔内水位測定記録"}, "A4",
         series, {"0", "0.000"}, {"孔内水位測定記録", "名　称：", "W-1", "水位(ｍ)"}},
        {{"records", Sample("BV-1.RDF")}, 0, {"降水量測定記録"}, "A4", series, {"0", "0.0"},
         {"降水量測定記録", "名　称：", "BV-1 雨量計"}},
        {{"records", Sample("EX-1.TDE")}, 0, {"伸縮計測定記録"}, "A4", series,
         {"0", "0.00", "General"}, {"伸縮計測定記録", "EX-1 伸縮計"}},
        {{"annual", wle, "--from", "2002", "--to", "2005", "--fiscal"}, 0, {"2003年度", "2005年度"},
         "B4", series, {"0", "0.000", "0.000;\"+\"0.000"},
         {"孔内水位測定記録", "名　称：", "W-1", "2003年度", "日", "4月", "3月"}},
        {{"annual", Sample("BV-1.RDF"), "--from", "2023", "--to", "2024"}, 0, {"2023年", "2024年"},
         "B4", series, {"0", "0.0"}, {"地域降水量年表", "BV-1 雨量計", "2023年", "1月"}},
        {{"datalist", Sample("BV-1.OGF")}, 0, {"測定データ一覧表"}, "B4", series, {"0.000"},
         {"測定データ一覧表", "番　号", "BV-1 孔内水位", "単　位", "(m)"}},
        {{"datalist", Sample("EX-1.OGF")}, 0, {"測定データ一覧表"}, "B4", series, {"0.00"},
         {"測定データ一覧表", "単　位"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const bool calc = c.args[0] == u"calc";
        const QString csvPath = Out("t.csv"), book = Out("t.xlsx");
        CliRun r = Cli(c.args + QStringList{"-o", book});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        QString csv;
        if (calc) {
            r = Cli(c.args);
            csv = r.out;
        } else {
            r = Cli(c.args + QStringList{"-o", csvPath, "--encoding", "utf-8"});
            QFile f(csvPath);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            csv = QString::fromUtf8(f.readAll());
        }
        ASSERT_EQ(r.status, 0) << r.err.toStdString();

        QString why;
        const std::optional<std::vector<ReadSheet>> sheets = ReadWorkbook(book, why);
        ASSERT_TRUE(sheets) << why.toStdString();
        QStringList names;
        for (const ReadSheet& sheet : *sheets)
            names << sheet.name;
        EXPECT_EQ(names, c.sheets);

        std::set<QString> formats;
        QStringList numbersAsText;
        const Values fromBook = BookValues(*sheets, formats, numbersAsText);
        const Values fromCsv = CsvValues(csv, c.csvTail);
        EXPECT_FALSE(fromCsv.numbers.empty());
        EXPECT_EQ(fromBook.numbers, fromCsv.numbers);
        EXPECT_EQ(fromBook.dates, fromCsv.dates);
        EXPECT_EQ(formats, c.formats);
        EXPECT_TRUE(numbersAsText.isEmpty()) << numbersAsText.join(u' ').toStdString();

        for (const ReadSheet& sheet : *sheets) {
            SCOPED_TRACE(sheet.name.toStdString());
            EXPECT_EQ(sheet.freeze, c.freeze);
            QStringList top;
            for (std::size_t row = 0; row < std::size_t(FrozenRows(sheet)); ++row)
                for (std::size_t col = 0; col < 14; ++col)
                    if (const ReadCell* cell = sheet.At(row, col); cell && cell->type == u's')
                        top << cell->value.toString();
            ASSERT_FALSE(top.isEmpty());
            EXPECT_EQ(top.front(), c.top.front()); // the title
            if (&sheet == &sheets->front()) {
                for (const QString& text : c.top)
                    EXPECT_TRUE(top.contains(text)) << text.toStdString();
            }
            // Every cell in the printed table's font, dates with a date format.
            for (std::size_t row = 0; row < sheet.rows.size(); ++row)
                for (std::size_t col = 0; col < sheet.rows[row].size(); ++col)
                    if (const ReadCell* cell = sheet.At(row, col)) {
                        ASSERT_EQ(cell->font, c.font) << row << ',' << col;
                        if (cell->type == u'd') {
                            ASSERT_TRUE(cell->format.startsWith(u"yyyy/m/d"));
                        }
                    }
        }
    }
}

// A workbook that cannot be written says why in one line, exits 1 and leaves
// what was there; an output calc cannot write is a usage error.
TEST_F(WorkbookCli, AFailedSaveIsOneLineAndChangesNothing) {
    const QString folder = Out("folder.xlsx");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString missing = Out("missing/out.xlsx");
    for (const QStringList& args :
         {QStringList{"table", Sample("BV-1.STE"), "-o", folder},
          QStringList{"calc", Sample("BV-1.STE"), "-o", folder},
          QStringList{"datalist", Sample("BV-1.OGF"), "-o", missing}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun r = Cli(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.startsWith(u"pelvaro-cli: ")) << r.err.toStdString();
        EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_FALSE(QFileInfo::exists(missing));
    }
    const CliRun r = Cli({"calc", Sample("BV-1.STE"), "-o", Out("calc.csv")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral(".xlsx"))) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Out("calc.csv")));
}

} // namespace
