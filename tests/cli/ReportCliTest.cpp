// pelvaro-cli table, records, annual and datalist run as a process: every job
// writes PDF pages and CSV that carry the same numbers, and refuses bad input
// with one line, status 1 and no output.
#include "common/Cp932Codec.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

struct CliRun {
    int status = -1;
    QByteArray out, err;
};

CliRun Cli(const QStringList& args) {
    QProcess p;
    p.setProgram(QStringLiteral(PELVARO_BINARY_DIR "/pelvaro-cli"));
    p.setArguments(args);
    p.start();
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

QString Sample(const char* name) {
    return QStringLiteral(PELVARO_SOURCE_DIR "/samples/") + QString::fromLatin1(name);
}

// The text of a PDF, laid out as on the page.
QString PdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PdfPages(const QString& pdf) {
    return int(PdfText(pdf).count(u'\f'));
}

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

const QByteArray Utf8Mark("\xEF\xBB\xBF");

// The text of a CSV written as it is by default: UTF-8 after a byte-order mark.
QString FileText(const QString& path) {
    const QByteArray bytes = FileBytes(path);
    EXPECT_TRUE(bytes.startsWith(Utf8Mark)) << path.toStdString();
    return QString::fromUtf8(bytes.mid(Utf8Mark.size()));
}

// How often each decimal number occurs in a text.
std::map<QString, int> Decimals(const QString& text) {
    static const QRegularExpression number(QStringLiteral("-?\\d+\\.\\d+"));
    std::map<QString, int> counts;
    for (auto it = number.globalMatch(text); it.hasNext();)
        ++counts[it.next().captured()];
    return counts;
}

class ReportCli : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Out(const QString& name) const { return dir.filePath(name); }
    QString Fixture(const QString& name, const QString& text) {
        QByteArray bytes;
        EXPECT_FALSE(EncodeCp932(text, bytes));
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    // Runs the job to PDF and to CSV; both must succeed.
    std::pair<QString, QString> Both(QStringList args) {
        const QString pdf = Out("out.pdf"), csv = Out("out.csv");
        CliRun r = Cli(args + QStringList{"-o", pdf});
        EXPECT_EQ(r.status, 0) << r.err.constData();
        r = Cli(args + QStringList{"-o", csv});
        EXPECT_EQ(r.status, 0) << r.err.constData();
        return {PdfText(pdf), FileText(csv)};
    }
};

const char* const Wle = "\"WLF002\",\"水位\",\"W-1\"\r\n30,152.4\r\n3.5,2.5\r\n"
                        "#2004-02-28 12:00:00#,1.25,1\r\n#2004-02-29 09:00:00#,-0.35,1\r\n"
                        "#2004-02-29 13:00:00#,2.5,1\r\n#2004-03-01 12:00:00#,1.25,1\r\n"
                        "#2005-06-01 12:00:00#,3,1\r\n";

TEST_F(ReportCli, RecordsPdfAndCsvCarryTheSameNumbers) {
    const QString wle = Fixture("W.WLE", QString::fromUtf8(Wle));
    const auto [pdf, csv] = Both({"records", wle, "--from", "2004/2/1", "--to", "2004/12/31"});
    // The smallest level is the highest water: marked ▲, the largest ▼.
    EXPECT_TRUE(
        csv.startsWith(QStringLiteral("測定日時,水位(ｍ),印\n2004/2/28 12:00,1.250,\n"
                                      "2004/2/29 9:00,-0.350,▲\n2004/2/29 13:00,2.500,▼\n")))
        << csv.toStdString();
    EXPECT_TRUE(csv.contains(QStringLiteral("\nデータ総数,4\n")));
    EXPECT_FALSE(csv.contains(QStringLiteral("2005/6/1")));
    EXPECT_EQ(Decimals(pdf), Decimals(csv));
    EXPECT_TRUE(pdf.contains(QStringLiteral("孔内水位測定記録")));
    EXPECT_TRUE(pdf.contains(QRegularExpression(QStringLiteral("▲ +-0.350"))));
}

TEST_F(ReportCli, AnnualTablesOfAFiscalYearHoldTheLeapDay) {
    const QString wle = Fixture("W.WLE", QString::fromUtf8(Wle));
    const auto [pdf, csv] = Both({"annual", wle, "--from", "2002", "--to", "2005", "--fiscal"});
    // Only the fiscal years with data: 2003 (the leap day) and 2005.
    EXPECT_EQ(PdfPages(Out("out.pdf")), 2);
    EXPECT_TRUE(csv.contains(QStringLiteral("2003年度,29,,,,,,,,,,,2.500,\n")))
        << csv.toStdString();
    EXPECT_TRUE(csv.contains(QStringLiteral("2003年度,最高水位,+0.350,2004/2/29\n")));
    EXPECT_TRUE(pdf.contains(QRegularExpression(QStringLiteral("最高水位 +\\+0.350 ｍ"))));
    EXPECT_EQ(Decimals(pdf), Decimals(csv));
}

TEST_F(ReportCli, DataListOfTheSampleFigure) {
    const auto [pdf, csv] = Both({"datalist", Sample("BV-1.OGF")});
    EXPECT_TRUE(csv.startsWith(QStringLiteral("日付,BV-1 孔内水位(m)\n2023/4/1,5.962\n")))
        << csv.left(80).toStdString();
    EXPECT_TRUE(csv.contains(QStringLiteral("\n最大値,")));
    EXPECT_EQ(Decimals(pdf), Decimals(csv));
}

TEST_F(ReportCli, GaugeTableRowsMatchTheCsvRowForRow) {
    for (const char* sample : {"BV-1.STE", "BV-2.TLE"}) {
        SCOPED_TRACE(sample);
        const auto [pdf, csv] = Both({"table", Sample(sample)});
        // Every data row of the CSV once on the pages: depth, then for its
        // date the two readings, the indicated value and the two results.
        std::map<QString, int> fromCsv, fromPdf;
        const QStringList lines = csv.split(u'\n', Qt::SkipEmptyParts);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList f = lines[i].split(u',');
            ASSERT_EQ(f.size(), 10);
            ++fromCsv[QStringList{f[2], f[4], f[5], f[6], f[8], f[9]}.join(u' ')];
        }
        static const QRegularExpression depth(QStringLiteral("^\\d+\\.\\d\\d$"));
        for (const QString& line : pdf.split(u'\n')) {
            const QStringList t = line.split(u' ', Qt::SkipEmptyParts);
            if (t.size() < 7 || !depth.match(t[0]).hasMatch()) continue;
            for (qsizetype k = 2; k + 5 <= t.size(); k += 5)
                ++fromPdf[QStringList{t[0], t[k], t[k + 1], t[k + 2], t[k + 3], t[k + 4]}.join(
                    u' ')];
        }
        EXPECT_FALSE(fromCsv.empty());
        EXPECT_EQ(fromPdf, fromCsv);
    }
}

TEST_F(ReportCli, BadInputGivesOneLineStatusAndNoOutput) {
    const QString wle = Fixture("W.WLE", QString::fromUtf8(Wle));
    const QString broken = Fixture("B.STE", QStringLiteral("\"STR002\",\"x\"\r\n"));
    struct Case {
        QStringList args;
        int status;
    };
    const Case cases[] = {
        {{"records", wle, "--from", "2010/1/1"}, 1},            // an empty period
        {{"annual", wle, "--from", "2010", "--to", "2011"}, 1}, // years without data
        {{"table", broken}, 1},
        {{"table", Out("missing.STE")}, 1},
        {{"datalist", wle}, 1}, // not a plot file
        {{"records", wle, "--from", "yesterday"}, 2},
        {{"annual", wle, "--from", "2004"}, 2},
        {{"table"}, 2},
    };
    for (const Case& c : cases) {
        for (const char* out : {"x.pdf", "x.csv"}) {
            const CliRun r = Cli(c.args + QStringList{"-o", Out(out)});
            SCOPED_TRACE((c.args.join(u' ') + u' ' + out).toStdString());
            EXPECT_EQ(r.status, c.status);
            EXPECT_TRUE(r.err.startsWith("pelvaro-cli: ")) << r.err.constData();
            EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
            EXPECT_FALSE(QFileInfo::exists(Out(out)));
        }
    }
    EXPECT_EQ(Cli({"records", wle, "-o", Out("x.txt")}).status, 2);
}

// Spreadsheets on a Japanese system read UTF-8 only after a byte-order mark;
// --encoding gives plain UTF-8 or the Japanese code page instead.
TEST_F(ReportCli, CsvCarriesAByteOrderMarkOrTheEncodingAskedFor) {
    const QString wle = Fixture("W.WLE", QString::fromUtf8(Wle));
    const struct {
        QStringList args;
    } jobs[] = {
        {{"records", wle}},
        {{"annual", wle, "--from", "2004", "--to", "2005"}},
        {{"table", Sample("BV-1.STE")}},
        {{"datalist", Sample("BV-1.OGF")}},
    };
    for (const auto& job : jobs) {
        SCOPED_TRACE(job.args.join(u' ').toStdString());
        const QString csv = Out("e.csv");
        ASSERT_EQ(Cli(job.args + QStringList{"-o", csv}).status, 0);
        const QString text = FileText(csv);
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("[\\x{3000}-\\x{9fff}]"))));

        CliRun r = Cli(job.args + QStringList{"-o", csv, "--encoding", "utf-8"});
        ASSERT_EQ(r.status, 0) << r.err.constData();
        EXPECT_EQ(FileBytes(csv), text.toUtf8());

        r = Cli(job.args + QStringList{"--encoding", "cp932", "-o", csv});
        ASSERT_EQ(r.status, 0) << r.err.constData();
        QByteArray cp932;
        ASSERT_FALSE(EncodeCp932(text, cp932));
        EXPECT_EQ(FileBytes(csv), cp932);
    }
    const struct {
        QStringList args;
        const char* says;
    } refused[] = {
        {{"records", wle, "-o", Out("x.csv"), "--encoding", "latin1"}, "--encoding"},
        {{"records", wle, "-o", Out("x.pdf"), "--encoding", "cp932"}, ".csv"},
        {{"records", wle, "-o", Out("x.csv"), "--encoding"}, "--encoding"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(QString::fromUtf8(r.err).contains(QString::fromUtf8(c.says)));
        EXPECT_TRUE(r.err.endsWith("--help)\n")) << r.err.constData();
        EXPECT_FALSE(QFileInfo::exists(Out("x.csv")) || QFileInfo::exists(Out("x.pdf")));
    }
}

// On the command line --to DATE takes the whole day, as its help says; a time
// given with it is the last instant.
TEST_F(ReportCli, RecordsToADateIncludeTheWholeDay) {
    const QString wle = Fixture("W.WLE", QString::fromUtf8(Wle));
    const struct {
        QStringList period;
        int records;
    } cases[] = {
        {{"--to", "2004/2/29"}, 3},
        {{"--to", "2004/2/29 12:00"}, 2},
        {{"--to", "2004/2/29 13:00"}, 3},
        {{"--from", "2004/2/29", "--to", "2004/2/29"}, 2},
        {{"--from", "2004/2/29 10:00", "--to", "2004/3/1"}, 2},
        {{"--to", "2004/2/28"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period.join(u' ').toStdString());
        const CliRun r = Cli(QStringList{"records", wle, "-o", Out("p.csv")} + c.period);
        ASSERT_EQ(r.status, 0) << r.err.constData();
        EXPECT_TRUE(
            FileText(Out("p.csv")).contains(QStringLiteral("\nデータ総数,%1\n").arg(c.records)));
    }
    EXPECT_TRUE(
        QString::fromUtf8(Cli({"records", "--help"}).out).contains(QStringLiteral("その日の記録")));
}

} // namespace
