// pelvaro-cli checks, faces, bias and assess run as a process on the samples
// (made with a slip surface at 12 m) and on small files: their columns, the
// numbers that must agree with calc and with each other, the PDF pages, and
// bias --apply, which never touches its input.
#include "cli/CliProcess.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <map>

namespace {

// An unopenable file gives an empty array, so a missing output compares unequal to any real
// content.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The rows of a CSV written by these jobs (UTF-8 without a byte-order mark),
// each as its header's names to its values.
struct Csv {
    // Header keeps the column order for the exact header check. Rows map each name to its value,
    // for lookup by column.
    QStringList Header;
    std::vector<std::map<QString, QString>> Rows;
};

// Lines are split on LF with empty ones dropped, so a trailing newline adds no row. Fields are
// split on every comma with no quoting. A row with the wrong field count is reported: extra fields
// are dropped and missing ones are absent from its map.
Csv ReadPlainCsv(const QString& path) {
    const QByteArray bytes = Bytes(path);
    // These jobs write UTF-8 with no byte-order mark, unlike the report CSVs that ReadCsv expects.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts);
    Csv csv;
    if (lines.isEmpty()) return csv;
    csv.Header = lines[0].split(u',');
    for (qsizetype k = 1; k < lines.size(); ++k) {
        const QStringList f = lines[k].split(u',');
        EXPECT_EQ(f.size(), csv.Header.size()) << lines[k].toStdString();
        std::map<QString, QString> row;
        for (qsizetype c = 0; c < f.size() && c < csv.Header.size(); ++c)
            row[csv.Header[c]] = f[c];
        csv.Rows.push_back(row);
    }
    return csv;
}

double Num(const std::map<QString, QString>& row, const char* column) {
    bool ok = false;
    const double v = row.at(QString::fromLatin1(column)).toDouble(&ok);
    EXPECT_TRUE(ok) << column;
    return v;
}

// pdftotext with -layout writes to standard output ("-"). If the tool is missing or fails, the
// result is empty, so the text checks fail.
QString PdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class EvaluationCli : public CliFiles {
protected:
    // Appends -o with a file in the temporary folder. Requires status 0 and a silent standard
    // error, then parses the written CSV.
    Csv Run(const QStringList& args, const QString& out) {
        const CliRun r = Cli(args + QStringList{"-o", Path(out)});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        return ReadPlainCsv(Path(out));
    }
};

// checks gives one row per date and direction (24 × 2 = 48). faces gives one row per date, depth
// and direction (24 × 32 × 2). bias leaves out the reference date (23 × 2 = 46). assess gives one
// row per depth and direction (30 × 2 = 60 for BV-1, 32 × 2 = 64 for BV-2).
TEST_F(EvaluationCli, ColumnsAndRowsOfEveryJobOnBothSamples) {
    const struct {
        const char* job;
        const char* sample;
        const char* header;
        int rows; // BV-1: 24 dates, 30 depths; BV-2: 24 dates, 32 depths
    } cases[] = {
        {"checks", "BV-1.STE", "date_index,date,direction,mean,std,mean_change,worst_depth,flag",
         48},
        {"checks", "BV-2.TLE", "date_index,date,direction,mean,std,mean_change,worst_depth,flag",
         48},
        {"faces", "BV-2.TLE",
         "date_index,date,depth_index,depth,direction,face0,face180,combined", 24 * 32 * 2},
        {"bias", "BV-1.STE",
         "date_index,date,direction,bias,correction_now,correction_proposed,zone_before,"
         "zone_after,zone_rms",
         46},
        {"bias", "BV-2.TLE",
         "date_index,date,direction,bias,correction_now,correction_proposed,zone_before,"
         "zone_after,zone_rms",
         46},
        {"assess", "BV-1.STE", "direction,depth_index,depth,change,rate_per_30d,class,slip_candidate",
         60},
        {"assess", "BV-2.TLE", "direction,depth_index,depth,change,rate_per_30d,class,slip_candidate",
         64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.job) + " " + c.sample);
        const Csv csv = Run({QString::fromLatin1(c.job), Sample(c.sample)}, "out.csv");
        EXPECT_EQ(csv.Header.join(u','), QLatin1String(c.header));
        ASSERT_EQ(int(csv.Rows.size()), c.rows);
        const auto& first = csv.Rows.front();
        // assess rows have no date column, so only the other jobs are checked here.
        if (first.count(QStringLiteral("date"))) {
            // bias starts at date 2 because date 1 is the reference.
            const QString expected = QLatin1String(c.job) == u"bias"
                                         ? QStringLiteral("2023-05-15T10:00:00") // date 2
                                         : QStringLiteral("2023-04-15T10:00:00");
            EXPECT_EQ(first.at(QStringLiteral("date")), expected) << "dates as calc writes them";
        }
        for (const auto& row : csv.Rows) {
            const QString& direction = row.at(QStringLiteral("direction"));
            EXPECT_TRUE(direction == u"A" || direction == u"B");
        }
    }
}

TEST_F(EvaluationCli, FacesCombineToCalcsDisplacementAndBiasProposesItsCorrection) {
    const CliRun calc = Cli({"calc", Sample("BV-2.TLE")});
    ASSERT_EQ(calc.status, 0);
    std::map<QString, QString> displacement; // date, depth, direction -> text
    // Calc rows with 11 fields are keyed by fields 0, 2 and 4 (date index, depth index,
    // direction), with field 10 the displacement text. The header line is skipped.
    for (const QString& line : calc.out.split(u'\n', Qt::SkipEmptyParts).mid(1)) {
        const QStringList f = line.split(u',');
        if (f.size() == 11) displacement[f[0] + u' ' + f[2] + u' ' + f[4]] = f[10];
    }
    const Csv faces = Run({"faces", Sample("BV-2.TLE")}, "faces.csv");
    // faces must give one row for every calc displacement, no more and no fewer.
    ASSERT_EQ(faces.Rows.size(), displacement.size());
    for (const auto& row : faces.Rows) {
        const QString key = row.at("date_index") + u' ' + row.at("depth_index") + u' ' +
                            row.at("direction");
        EXPECT_EQ(row.at("combined"), displacement[key]) << key.toStdString();
        // combined must be the mean of the two faces within 1e-4, as well as equal to calc's text.
        EXPECT_NEAR((Num(row, "face0") + Num(row, "face180")) / 2, Num(row, "combined"), 1e-4);
    }
    // --date 24 keeps only the last date: 32 depths × 2 directions = 64 rows.
    const Csv one = Run({"faces", Sample("BV-2.TLE"), "--date", "24"}, "one.csv");
    ASSERT_EQ(one.Rows.size(), 64u);
    EXPECT_EQ(one.Rows.front().at("date_index"), QStringLiteral("24"));

    // With the stable zone from 13 m, each proposed correction must be the present one minus the
    // bias, and zone_after must be 0 on every row.
    for (const char* sample : {"BV-1.STE", "BV-2.TLE"}) {
        const Csv bias = Run({"bias", Sample(sample), "--stable-from", "13"}, "bias.csv");
        for (const auto& row : bias.Rows) {
            EXPECT_NE(row.at("date_index"), QStringLiteral("1")); // the reference
            EXPECT_NEAR(Num(row, "correction_proposed"),
                        Num(row, "correction_now") - Num(row, "bias"), 1e-4);
            EXPECT_EQ(row.at("zone_after"), QStringLiteral("0"));
        }
    }
}

// At most one row per direction may have slip_candidate 1, and every other row must have 0. Both
// directions must name depth 12.
TEST_F(EvaluationCli, AssessNamesTheSlipSurfaceOfTheSamples) {
    for (const char* sample : {"BV-1.STE", "BV-2.TLE"}) {
        SCOPED_TRACE(sample);
        const Csv csv = Run({"assess", Sample(sample)}, "assess.csv");
        std::map<QString, QString> candidate;
        for (const auto& row : csv.Rows) {
            if (row.at("slip_candidate") == u"1") {
                EXPECT_FALSE(candidate.count(row.at("direction"))) << "one per direction";
                candidate[row.at("direction")] = row.at("depth");
            } else {
                EXPECT_EQ(row.at("slip_candidate"), QStringLiteral("0"));
            }
        }
        // operator[] gives an empty string for a direction with no candidate, which fails this
        // check.
        EXPECT_EQ(candidate[QStringLiteral("A")], QStringLiteral("12"));
        EXPECT_EQ(candidate[QStringLiteral("B")], QStringLiteral("12"));
    }
}

// Each PDF must contain its job's title, a line specific to the case, and the heading 〇〇地区地すべり調査.
// The case-specific lines are a date, a zone summary of 16.00 m and 7 points, a rate class, and a
// threshold text on A3 landscape.
TEST_F(EvaluationCli, PdfPagesOfEveryJob) {
    const struct {
        QStringList args;
        const char* title;
        const char* says;
    } cases[] = {
        {{"checks", Sample("BV-1.STE")}, "チェック値の統計", "測線方向"},
        {{"faces", Sample("BV-2.TLE"), "--date", "24"}, "面ごとの変位", "2025/3/15"},
        {{"bias", Sample("BV-2.TLE"), "--stable-from", "13"}, "ゼロ補正値の提案",
         "16.00 m (7 点)"},
        {{"assess", Sample("BV-2.TLE")}, "変動の評価", "極めて遅い"},
        {{"assess", Sample("BV-1.STE"), "--paper", "A3", "--landscape"}, "変動の評価",
         "確定 5000 以上"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const CliRun r = Cli(c.args + QStringList{"-o", Path("out.pdf")});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const QString text = PdfText(Path("out.pdf"));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.title))) << text.left(400).toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << text.left(800).toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("〇〇地区地すべり調査")));
        // The PDF is removed so the next case cannot pass on a file left by this one.
        QFile::remove(Path("out.pdf"));
    }
}

// The input is a copy in the temporary folder, so its bytes and modification time can be compared
// after bias --apply writes fixed.TLE.
TEST_F(EvaluationCli, ApplyWritesTheCorrectionsElsewhereAndNeverOverTheInput) {
    QFile::copy(Sample("BV-2.TLE"), Path("BV-2.TLE"));
    const QString input = Path("BV-2.TLE");
    const QByteArray original = Bytes(input);
    const QDateTime touched = QFileInfo(input).lastModified();

    const Csv proposed =
        Run({"bias", input, "--stable-from", "13", "--apply", Path("fixed.TLE")}, "bias.csv");
    EXPECT_EQ(Bytes(input), original);
    EXPECT_EQ(QFileInfo(input).lastModified(), touched);
    // Only the date lines differ, and only in their corrections.
    const QStringList before = Read("BV-2.TLE").split(QStringLiteral("\r\n"));
    const QStringList after = Read("fixed.TLE").split(QStringLiteral("\r\n"));
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (qsizetype k = 0; k < before.size(); ++k) {
        if (before[k] == after[k]) continue;
        ++changed;
        const QStringList b = before[k].split(u','), a = after[k].split(u',');
        // A changed line must be a date line of four fields; with the date and draw flag
        // unchanged, only fields 1 and 2 may differ.
        ASSERT_EQ(a.size(), 4) << after[k].toStdString();
        EXPECT_EQ(a[0], b[0]); // the date
        EXPECT_EQ(a[3], b[3]); // the draw flag
    }
    EXPECT_EQ(changed, 23); // every date but the reference
    // The corrected file has nothing left to correct.
    const Csv again = Run({"bias", Path("fixed.TLE"), "--stable-from", "13"}, "again.csv");
    ASSERT_EQ(again.Rows.size(), proposed.Rows.size());
    // Rows match by position: the correction now in the fixed file must be what the first run
    // proposed.
    for (std::size_t k = 0; k < again.Rows.size(); ++k) {
        EXPECT_NEAR(Num(again.Rows[k], "bias"), 0, 1e-4);
        EXPECT_NEAR(Num(again.Rows[k], "correction_now"),
                    Num(proposed.Rows[k], "correction_proposed"), 1e-4);
    }

    // Over the input, by any spelling of its path: refused, nothing written.
    const QString roundabout = dir.path() + QStringLiteral("/./sub/../BV-2.TLE");
    // sub must exist for the path through sub/.. to resolve to the input.
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    for (const QString& target : {input, roundabout}) {
        // Both the direct path and the roundabout one are refused with status 2 and "上書きしません".
        const CliRun r = Cli({"bias", input, "--apply", target, "-o", Path("no.csv")});
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.err.contains(QStringLiteral("上書きしません"))) << r.err.toStdString();
    }
    // A strain file's corrections do not go into an inclinometer file.
    const CliRun wrongKind =
        Cli({"bias", Sample("BV-1.STE"), "--apply", Path("x.TLE"), "-o", Path("no.csv")});
    EXPECT_EQ(wrongKind.status, 1);
    EXPECT_TRUE(wrongKind.err.contains(QStringLiteral(".STE"))) << wrongKind.err.toStdString();
    // Nor is a set cut at a limit written again: what was cut would be lost.
    const CliRun cut = Cli({"bias", input, "--max-dates", "10", "--apply", Path("cut.TLE"), "-o",
                            Path("no.csv")});
    EXPECT_EQ(cut.status, 1);
    EXPECT_TRUE(cut.err.contains(QStringLiteral("上限で切れた"))) << cut.err.toStdString();
    // After all the refused runs the input is still unchanged, and none of their outputs exist.
    EXPECT_EQ(Bytes(input), original);
    EXPECT_FALSE(QFile::exists(Path("no.csv")));
    EXPECT_FALSE(QFile::exists(Path("x.TLE")));
    EXPECT_FALSE(QFile::exists(Path("cut.TLE")));
}

// Each case must exit with its status and a single line on standard error starting "pelvaro-cli:
// ". Status 1 is for data the job cannot use and status 2 for a bad option. No out.csv may be
// left.
TEST_F(EvaluationCli, BadInputGivesOneLineAndNoOutput) {
    // single has one date and five depths, so there is nothing besides the reference. shallow has
    // three dates over depths 1 and 2, for which bias asks for the stable range.
    const QString single = Put("single.STE", Gauge(1, 5));
    const QString shallow = Put("shallow.STE", Gauge(3, 2));
    const struct {
        QStringList args;
        int status;
        const char* says;
    } cases[] = {
        {{"faces", Sample("BV-1.STE")}, 1, "孔内傾斜計のデータでしか"},
        {{"bias", single}, 1, "基準日のほかに測定がありません"},
        {{"assess", single}, 1, "基準日のほかに測定がありません"},
        {{"bias", shallow}, 1, "不動層の範囲 (m) を指定してください"},
        {{"bias", Sample("BV-2.TLE"), "--stable-from", "15.2"}, 1, "3 点以上"},
        {{"faces", Sample("BV-2.TLE"), "--date", "25"}, 1, "1～24 の外"},
        {{"checks", Sample("BV-2.TLE"), "--ref", "30"}, 1, "基準日の番号 30"},
        {{"checks", Put("w.WLE", WaterLevel(3))}, 1, "水位データファイルです"},
        {{"checks", Path("missing.STE")}, 1, "見つかりません"},
        {{"bias", Sample("BV-2.TLE"), "--stable-from", "deep"}, 2, "--stable-from"},
        {{"faces", Sample("BV-2.TLE"), "--date"}, 2, "--date"},
        {{"assess", Sample("BV-2.TLE"), "--date", "3"}, 2, "--date"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = Cli(c.args + QStringList{"-o", Path("out.csv")});
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("pelvaro-cli: "))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
        EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(Path("out.csv")));
    }
    // checks refuses an output ending in .txt with status 2.
    const CliRun noOutput = Cli({"checks", Sample("BV-2.TLE"), "-o", Path("out.txt")});
    EXPECT_EQ(noOutput.status, 2);
    for (const char* job : {"checks", "faces", "bias", "assess"}) {
        const CliRun help = Cli({QString::fromLatin1(job), "--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("使い方: pelvaro-cli ") + job));
    }
    EXPECT_TRUE(Cli({"--help"}).out.contains(QStringLiteral("--stable-from")));
}

} // namespace
