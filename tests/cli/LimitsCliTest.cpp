// pelvaro-cli given too much: data past the limits is told, never cut
// silently, in every job; a merge never loses dates without a word; files
// larger than their form can hold are refused before they are read; page
// images have a pixel cap; every message is one line that says what to do.
#include "cli/CliProcess.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <set>

namespace {

// An environment whose per-user data folder holds the STRSET.INI of the test
// (none unless settings are given).
QProcessEnvironment WithSettings(const QTemporaryDir& dir, const QString& settings) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    const QString folder = dir.filePath(QStringLiteral("data/Pelvaro"));
    QDir().mkpath(folder);
    if (!settings.isEmpty()) {
        EXPECT_FALSE(SaveCp932File(folder + QStringLiteral("/STRSET.INI"), settings));
    }
    return env;
}

bool SettingsBesideTheProgram() {
    return QFile::exists(QStringLiteral(PELVARO_BINARY_DIR "/STRSET.INI"));
}

// A time-series plot file whose first row draws `series`.
QString PlotFileOf(const QString& series) {
    QString text = QStringLiteral("\"OBS001\"\r\n\"area\"\r\n0,0,\"水位\",\"m\"\r\n10,0,10\r\n"
                                  "1,1,1\r\n\"0.0\"\r\n#2024-01-01#,#2024-03-01#,2\r\n20,20\r\n"
                                  "1,1\r\n\"\",0\r\n\"fig\",1,5\r\n");
    text += QStringLiteral("\"%1\",0,1,1,1,\"○\",2\r\n").arg(series);
    for (int r = 1; r < 20; ++r)
        text += QStringLiteral("\"\",0,1,1,0,\"○\",2\r\n");
    return text;
}

// The report jobs read with the limits of calc: STRSET.INI and --max-*; a
// cut read is told with the message of the other jobs, and the report is
// made of what was read.
TEST_F(CliFiles, ReportsTellWhenTheLimitsCutTheirData) {
    if (SettingsBesideTheProgram()) GTEST_SKIP() << "STRSET.INI beside the program";
    const QString ste = Put("long.STE", Gauge(12, 3));
    const QString wle = Put("long.WLE", WaterLevel(12));
    const QString ogf = Put("long.OGF", PlotFileOf(wle));
    const QString csv = Path("out.csv");
    const struct {
        QStringList args;
        QString settings;    // STRSET.INI, empty: none
        const char* setting; // the limit named in the warning; null: no warning
        int dates;           // distinct dates in the CSV; -1: not counted
        int depths;          // table: distinct depths
    } cases[] = {
        {{"table", ste}, {}, nullptr, 12, 3},
        {{"table", ste, "--max-dates", "10"}, {}, "MaxFiles", 10, 3},
        {{"table", ste, "--max-depths", "2"}, {}, "MaxDepth", 12, 2},
        {{"table", ste}, "MaxFiles=10\r\n", "MaxFiles", 10, 3},
        {{"table", ste, "--max-dates", "12"}, "MaxFiles=10\r\n", nullptr, 12, 3},
        {{"records", wle}, {}, nullptr, 12, -1},
        {{"records", wle, "--max-records", "10"}, {}, "MaxWLdata", 10, -1},
        {{"records", wle}, "MaxWLdata=10\r\n", "MaxWLdata", 10, -1},
        {{"annual", wle, "--from", "2024", "--to", "2024"}, {}, nullptr, -1, -1},
        {{"annual", wle, "--from", "2024", "--to", "2024", "--max-records", "10"},
         {},
         "MaxWLdata",
         -1,
         -1},
        {{"datalist", ogf}, {}, nullptr, 12, -1},
        {{"datalist", ogf, "--max-records", "10"}, {}, "MaxWLdata", 10, -1},
        {{"datalist", ogf}, "MaxWLdata=10\r\n", "MaxWLdata", 10, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.args.join(u' ') + u' ' + c.settings).toStdString());
        QTemporaryDir home;
        const CliRun r = Cli(c.args + QStringList{"-o", csv}, {}, WithSettings(home, c.settings));
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        if (c.setting) {
            EXPECT_TRUE(r.err.startsWith(QStringLiteral("pelvaro-cli: 警告: ")))
                << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(QLatin1String(c.setting))) << r.err.toStdString();
            EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
        } else {
            EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        }
        const QString text = ReadCsv(QStringLiteral("out.csv"));
        std::set<QString> dates, depths;
        for (const QString& line : text.split(u'\n')) {
            const QStringList fields = line.split(u',');
            if (!fields[0].contains(QStringLiteral("2024/1/"))) continue;
            dates.insert(fields[0]);
            if (fields.size() > 2) depths.insert(fields[2]);
        }
        if (c.dates >= 0) { EXPECT_EQ(int(dates.size()), c.dates) << text.toStdString(); }
        if (c.depths >= 0) { EXPECT_EQ(int(depths.size()), c.depths) << text.toStdString(); }
    }
    // The limits keep to the 16-bit counts of the files.
    const CliRun r = Cli({"records", wle, "-o", csv, "--max-records", "40000"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.endsWith(QStringLiteral("(使い方は pelvaro-cli records --help)\n")))
        << r.err.toStdString();
}

// Records past the built-in 5000 were once cut at a fixed 100,000 of the
// report jobs' own; now the built-in limit applies and says so, and a limit
// raised in STRSET.INI takes them all.
TEST_F(CliFiles, RecordsFollowTheLimitOfTheSettingsFile) {
    if (SettingsBesideTheProgram()) GTEST_SKIP() << "STRSET.INI beside the program";
    const QString wle = Put("many.WLE", WaterLevel(6000));
    const QString csv = Path("r.csv");
    QTemporaryDir none, raised;
    CliRun r = Cli({"records", wle, "-o", csv}, {}, WithSettings(none, {}));
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("5000"))) << r.err.toStdString();
    EXPECT_TRUE(ReadCsv("r.csv").contains(QStringLiteral("\nデータ総数,5000\n")));

    r = Cli({"records", wle, "-o", csv}, {}, WithSettings(raised, "MaxWLdata=8000\r\n"));
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    EXPECT_TRUE(ReadCsv("r.csv").contains(QStringLiteral("\nデータ総数,6000\n")));
}

// A date of OTHER that cannot be read would leave an empty date slot that
// ends the data set there: the merge refuses the file and writes nothing.
TEST_F(CliFiles, AGaugeMergeWithAnUnreadableDateWritesNothing) {
    const QString base = Put("base.STE", Gauge(24, 2));
    QString text = Gauge(24, 2);
    text.replace(QStringLiteral("#2024-01-13#"), QStringLiteral("#2024-13-13#"));
    const QString other = Put("other.STE", text);
    const QString out = Path("joined.STE");
    const CliRun r = Cli({"merge", base, other, "-o", out});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("pelvaro-cli: ") + other)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("13 番目の日付"))) << r.err.toStdString();
    EXPECT_EQ(r.err.count(u'\n'), 1);
    EXPECT_FALSE(QFile::exists(out));
    // Whole, the same file merges: 24 + 24 dates.
    ASSERT_EQ(Cli({"merge", base, Put("good.STE", Gauge(24, 2)), "-o", out}).status, 0);
    EXPECT_TRUE(Cli({"calc", out, "--first", "48", "--last", "48"})
                    .out.contains(QStringLiteral("\n48,2024-01-24T00:00:00,1,")));
}

// A sparse file of `bytes` bytes: reading it would take seconds and
// gigabytes; its size alone refuses it.
QString Huge(const QString& path, qint64 bytes, const QByteArray& head = {}) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(head);
    EXPECT_TRUE(f.resize(bytes));
    return path;
}

// Files larger than their form can hold are refused before they are read,
// whether named on the command line or inside another file.
TEST_F(CliFiles, FilesLargerThanTheirFormCanHoldAreRefusedUnread) {
    constexpr qint64 MB300 = 300LL * 1024 * 1024;
    const QString ste = Huge(Path("huge.STE"), MB300, "\"STR002\",");
    const QString wle = Huge(Path("huge.WLE"), MB300, "\"WLF002\",");
    const QString ogf = Huge(Path("huge.OGF"), MB300, "\"OBS001\",");
    const QString itg = Huge(Path("huge.ITG"), MB300);
    Huge(Path("huge.CLM"), MB300);
    Huge(Path("named.WLE"), MB300, "\"WLF002\",");
    QString withStratum = Gauge(2, 2);
    withStratum.replace(QStringLiteral("\"\",0\r\n0,0,0,0,0"),
                        QStringLiteral("\"huge.CLM\",1\r\n0,0,0,0,0"));
    const QString named = Put("stratum.STE", withStratum);
    const QString namingOgf = Put("named.OGF", PlotFileOf(Path("named.WLE")));
    const QString sheet = Put("s.ITG", QStringLiteral("10,10,\"%1\"\r\n").arg(ste) +
                                           QStringLiteral("0,0,\"\"\r\n").repeated(7));
    const QString small = Put("small.WLE", WaterLevel(3));
    const QString pdf = Path("x.pdf");
    const struct {
        QStringList args;
        int status;
        QString file; // the file named in the message
    } cases[] = {
        {{"calc", ste}, 1, ste},
        {{"table", ste, "-o", Path("x.csv")}, 1, ste},
        {{"convert", ste, Path("x.STE")}, 1, ste},
        {{"merge", Put("b.STE", Gauge(2)), ste, "-o", Path("x.STE")}, 1, ste},
        {{"render", ste, "-o", pdf}, 1, ste},
        {{"series", wle}, 1, wle},
        {{"records", wle, "-o", Path("x.csv")}, 1, wle},
        {{"annual", wle, "--from", "2024", "--to", "2024", "-o", Path("x.csv")}, 1, wle},
        {{"merge", small, wle, "-o", Path("x.WLE")}, 1, wle},
        {{"render", ogf, "-o", pdf}, 1, ogf},
        {{"datalist", ogf, "-o", Path("x.csv")}, 1, ogf},
        {{"render", itg, "-o", pdf}, 1, itg},
        // Inside a gauge file, a plot file or a layout a file too large is a
        // warning where it is drawn; what else can be drawn is drawn (a job
        // that does not draw the stratum never reads it).
        {{"render", named, "-o", pdf}, 0, Path("huge.CLM")},
        {{"render", sheet, "-o", pdf}, 0, ste},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.file + QStringLiteral(": ファイルが大きすぎます")))
            << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("pelvaro-cli: "))) << r.err.toStdString();
        QFile::remove(pdf);
    }
    for (const char* out : {"x.csv", "x.STE", "x.WLE"})
        EXPECT_FALSE(QFile::exists(Path(QLatin1String(out))));
    // calc never draws the stratum: it never meets the file.
    const CliRun calc = Cli({"calc", named});
    EXPECT_EQ(calc.status, 0) << calc.err.toStdString();
    EXPECT_FALSE(calc.err.contains(QStringLiteral("huge.CLM"))) << calc.err.toStdString();
    // A plot file whose only series is too large has nothing to draw.
    const CliRun r = Cli({"datalist", namingOgf, "-o", Path("x.csv")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(Path("named.WLE") + QStringLiteral(": ファイルが大きすぎます")))
        << r.err.toStdString();
}

// STRSET.INI holds a few dozen lines: a huge one is refused unread with a
// warning, and the job goes on with the built-in limits.
TEST_F(CliFiles, AHugeSettingsFileIsRefusedUnread) {
    if (SettingsBesideTheProgram()) GTEST_SKIP() << "STRSET.INI beside the program";
    QTemporaryDir home;
    const QProcessEnvironment env = WithSettings(home, {});
    const QString ini = home.filePath(QStringLiteral("data/Pelvaro/STRSET.INI"));
    Huge(ini, 512LL * 1024 * 1024, "MaxWLdata=2\r\n");
    const CliRun r = Cli({"series", Put("w.WLE", WaterLevel(3))}, {}, env);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.count(u'\n'), 1 + 3) << "the built-in limit, not the file's";
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("pelvaro-cli: 警告: ") + ini +
                                 QStringLiteral(": ファイルが大きすぎます")))
        << r.err.toStdString();
}

// Page images are capped by pixels: over the cap the message names the
// largest dpi of the paper, and one more is over it too.
TEST_F(CliFiles, ImagesOverThePixelCapAreRefusedWithTheLargestDpi) {
    const QString ste = Sample("BV-1.STE");
    const struct {
        QStringList paper;
        const char* dpi;
    } cases[] = {{{"--paper", "A4"}, "1600"}, {{"--paper", "A3", "--landscape"}, "2400"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paper.join(u' ').toStdString());
        CliRun r = Cli(QStringList{"render", ste, "-o", Path("p.png"), "--dpi", c.dpi} + c.paper);
        EXPECT_EQ(r.status, 2);
        static const QRegularExpression largest(QStringLiteral("--dpi (\\d+) までです"));
        const QRegularExpressionMatch m = largest.match(r.err);
        ASSERT_TRUE(m.hasMatch()) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("0.5 億画素"))) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith(QStringLiteral("--help)\n"))) << r.err.toStdString();
        const int fits = m.captured(1).toInt();
        EXPECT_GT(fits, 300);
        r = Cli(
            QStringList{"render", ste, "-o", Path("p.bmp"), "--dpi", QString::number(fits + 1)} +
            c.paper);
        EXPECT_EQ(r.status, 2) << "one dpi more is over the cap";
        EXPECT_FALSE(QFile::exists(Path("p.png")) || QFile::exists(Path("p.bmp")));
    }
}

// Every job's errors are one line; usage errors point to the job's help; a
// folder is named as one; every option of a job's usage is explained in its help.
TEST_F(CliFiles, MessagesSayWhatIsWrongAndHelpExplainsEveryOption) {
    const QString folder = Path("folder.STE");
    QDir().mkpath(folder);
    const QString wle = Put("w.WLE", WaterLevel(3));
    const struct {
        QStringList args;
        int status;
        const char* says;
    } cases[] = {
        {{"render", folder, "-o", Path("x.pdf")}, 1, "フォルダー"},
        {{"table", folder, "-o", Path("x.pdf")}, 1, "フォルダー"},
        {{"records", Path("folder.STE"), "-o", Path("x.csv")}, 1, "フォルダー"},
        {{"table", wle, "-o", Path("x.pdf"), "--paper", "Z9"}, 2, "Z9"},
        {{"records", wle, "-o", Path("x.pdf"), "--bogus"}, 2, "--bogus"},
        {{"records", wle, "-o", Path("x.pdf"), "--max-dates", "3"}, 2, "--max-dates"},
        {{"annual", wle, "-o", Path("x.pdf"), "--from", "2024"}, 2, "--to"},
        {{"datalist", "-o"}, 2, "-o"},
        {{"records", wle, "-o", Path("x.txt")}, 2, ".pdf"},
        {{"records", wle, "--to", "someday", "-o", Path("x.pdf")}, 2, "someday"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("pelvaro-cli: "))) << r.err.toStdString();
        EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
        if (c.status == 2) {
            EXPECT_TRUE(
                r.err.endsWith(QStringLiteral("(使い方は pelvaro-cli %1 --help)\n").arg(c.args[0])))
                << r.err.toStdString();
        }
    }
    for (const char* job : {"calc", "series", "convert", "merge", "render", "table", "records",
                            "annual", "datalist", "print", "printers"}) {
        SCOPED_TRACE(job);
        const CliRun help = Cli({QLatin1String(job), "--help"});
        const QStringList lines = help.out.split(u'\n');
        ASSERT_FALSE(lines.isEmpty());
        const QString usage = lines[0];
        const QString explained = lines.mid(1).join(u'\n');
        static const QRegularExpression option(QStringLiteral("(?<![\\w-])(--?[a-z][a-z-]*)"));
        for (auto it = option.globalMatch(usage); it.hasNext();) {
            const QString name = it.next().captured(1);
            EXPECT_TRUE(explained.contains(QRegularExpression(
                QStringLiteral("^  (-\\w, )?%1[ ,]").arg(QRegularExpression::escape(name)),
                QRegularExpression::MultilineOption)))
                << name.toStdString() << " in\n"
                << help.out.toStdString();
        }
    }
}

} // namespace
