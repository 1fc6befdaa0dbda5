// What every job of pelvaro-cli shares: help, exit status, messages, limits,
// file families, failing standard output; and merge, which joins two files.
#include "cli/CliProcess.h"
#include "common/Cp932Codec.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

// Every job, given --help or -h, must exit 0, print usage starting "使い方: pelvaro-cli <job>" on
// standard output, and write nothing to standard error.
TEST(CliConventions, EveryJobAnswersHelpWithItsUsage) {
    for (const char* job : {"calc", "series", "convert", "merge", "render", "table", "records",
                            "annual", "datalist", "print", "printers"})
        for (const char* flag : {"--help", "-h"}) {
            SCOPED_TRACE(std::string(job) + " " + flag);
            const CliRun r = Cli({QString::fromLatin1(job), QString::fromLatin1(flag)});
            EXPECT_EQ(r.status, 0);
            EXPECT_TRUE(r.out.startsWith(QStringLiteral("使い方: pelvaro-cli ") + job))
                << r.out.toStdString();
            EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        }
    // The bare --help overview must mention A4, 300 dpi, 倍率 100, the merge job and the exit codes
    // (終了コード).
    const CliRun overview = Cli({"--help"});
    EXPECT_EQ(overview.status, 0);
    for (const char* named : {"A4", "300 dpi", "倍率 100", "merge", "終了コード"})
        EXPECT_TRUE(overview.out.contains(QString::fromUtf8(named))) << named;
    // render's own usage must also list --fit.
    EXPECT_TRUE(Cli({"render", "--help"}).out.contains(QStringLiteral("--fit")));
}

// Status 2 covers a wrong command line: an unknown job, no job, a missing FILE, OUT or -o, an
// option without its value or with a bad one, an unknown option, or --fit together with --zoom.
// Status 1 covers an input that is not there. Either way the message starts with "pelvaro-cli: "
// and contains the listed fragment, and standard output stays empty.
TEST_F(CliFiles, UsageErrorsGiveTwoAndFileFaultsOneInOneLanguage) {
    const QString wle = Put("a.WLE", WaterLevel(2));
    const QString ste = Put("a.STE", Gauge(2));
    const struct {
        QStringList args;
        int status;
        const char* says; // UTF-8, part of the message
    } cases[] = {
        {{"frobnicate"}, 2, "ジョブ"},
        {{}, 2, "使い方"},
        {{"calc"}, 2, "FILE"},
        {{"calc", ste, "--ref"}, 2, "--ref"},
        {{"calc", ste, "--bogus"}, 2, "--bogus"},
        {{"series", wle, "--kind", "lava"}, 2, "--kind"},
        {{"convert", ste}, 2, "OUT"},
        {{"convert", ste, Path("b.STE"), "--max-dates", "0"}, 2, "--max-dates"},
        {{"merge", ste, ste}, 2, "-o"},
        {{"render", ste, "-o", Path("x.pdf"), "--fit", "--zoom", "50"}, 2, "--fit"},
        {{"calc", Path("missing.STE")}, 1, "見つかりません"},
        {{"series", Path("missing.WLE")}, 1, "見つかりません"},
        {{"convert", Path("missing.STE"), Path("b.STE")}, 1, "見つかりません"},
        {{"render", Path("missing.STE"), "-o", Path("x.pdf")}, 1, "見つかりません"},
        {{"merge", ste, Path("missing.STE"), "-o", Path("m.STE")}, 1, "見つかりません"},
    };
    for (const auto& c : cases) {
        // The trace carries the whole command line, so a failing case names itself.
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("pelvaro-cli: "))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    // No case may leave an output file, not even those whose output path was valid.
    EXPECT_FALSE(QFile::exists(Path("b.STE")));
    EXPECT_FALSE(QFile::exists(Path("m.STE")));
    EXPECT_FALSE(QFile::exists(Path("x.pdf")));
}

// A file of the other family is named for what it is: a water-level file, or a gauge or
// inclinometer file. For convert, the message names the extensions the output may have. The run
// exits 1 with a single line that never suggests --kind.
TEST_F(CliFiles, AFileOfTheWrongKindIsNamedForWhatItIs) {
    const QString wle = Put("w.WLE", WaterLevel(2));
    const QString ste = Put("g.STE", Gauge(2));
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"calc", wle}, "水位データファイルです"},
        {{"series", ste}, "パイプ歪計・孔内傾斜計のデータファイルです"},
        {{"convert", wle, Path("out.STE")}, ".STE は"},
        {{"convert", wle, Path("out.RDF")}, ".RDF は"},
        {{"convert", ste, Path("out.WLE")}, ".STE、.TLE、.txt"},
        {{"merge", ste, wle, "-o", Path("out.STE")}, "水位データファイルです"},
        {{"render", wle, "-o", Path("out.pdf")}, "水位データファイルです"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("--kind"))) << r.err.toStdString();
        // Exactly one newline means the message is one line.
        EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
    }
    // The pattern covers every output name used in the cases above, so nothing was written by any
    // of them.
    EXPECT_TRUE(QDir(dir.path()).entryList({"out.*"}, QDir::Files).isEmpty());
}

// Each limit is set below what the input holds: 12 records or dates, and 3 depths against
// --max-depths 2. Without --truncate, convert refuses with status 1, names the matching setting
// and --truncate, and writes nothing. With --truncate it writes the cut file, exits 0 and starts
// standard error with a warning.
TEST_F(CliFiles, ACutReadWarnsAndConvertWritesItOnlyWhenTold) {
    const QString wle = Put("long.WLE", WaterLevel(12));
    const QString ste = Put("long.STE", Gauge(12, 3));
    const struct {
        QStringList limits;
        QString in, out;
        const char* setting;
    } cases[] = {
        {{"--max-records", "10"}, wle, Path("cut.WLE"), "MaxWLdata"},
        {{"--max-dates", "10"}, ste, Path("cut.STE"), "MaxFiles"},
        {{"--max-depths", "2"}, ste, Path("cut2.STE"), "MaxDepth"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        CliRun r = Cli(QStringList{"convert", c.in, c.out} + c.limits);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains(QLatin1String(c.setting))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("--truncate"))) << r.err.toStdString();
        // The refused run must leave no file, so the existence check after the second run proves
        // that run wrote it.
        EXPECT_FALSE(QFile::exists(c.out));

        r = Cli(QStringList{"convert", c.in, c.out, "--truncate"} + c.limits);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("pelvaro-cli: 警告: "))) << r.err.toStdString();
        EXPECT_TRUE(QFile::exists(c.out));
    }
    // Within the limits nothing is said.
    const CliRun whole = Cli({"convert", wle, Path("whole.WLE")});
    EXPECT_EQ(whole.status, 0);
    EXPECT_TRUE(whole.err.isEmpty()) << whole.err.toStdString();
    // series and calc warn but go on.
    const CliRun series = Cli({"series", wle, "--max-records", "5"});
    EXPECT_EQ(series.status, 0);
    // The output has one header line plus the 5 records kept of the 12, while the run still exits
    // 0 with a MaxWLdata warning.
    EXPECT_EQ(series.out.count(u'\n'), 1 + 5);
    EXPECT_TRUE(series.err.contains(QStringLiteral("MaxWLdata")));
}

TEST_F(CliFiles, MergeAppendsTheOtherFileOfEitherKind) {
    // Gauge: the dates of OTHER behind those of BASE, readings by depth row.
    const QString base = Put("base.STE", Gauge(2, 2));
    // This is a text gauge file with one date and two depth rows. Merged behind the two dates of
    // base, its date becomes date 3.
    const QString other = Put("other.txt", "DST\r\n 2024/ 3/ 1\r\n1,7,8\r\n2,9,10\r\n");
    CliRun r = Cli({"merge", base, other, "-o", Path("joined.STE")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // Date 3 alone must show the appended date with the second depth row's readings, 9 and 10. The
    // date-only line comes out as noon.
    r = Cli({"calc", Path("joined.STE"), "--first", "3", "--last", "3"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("3,2024-03-01T12:00:00,2,2,A,9,10,")))
        << r.out.toStdString();

    // Series: records of OTHER behind those of BASE; the header of BASE stays.
    Put("w1.WLE", WaterLevel(3));
    Put("w2.WLE",
        QString(WaterLevel(2, 10)).replace(QStringLiteral("\"W\""), QStringLiteral("\"X\"")));
    r = Cli({"merge", Path("w1.WLE"), Path("w2.WLE"), "-o", Path("w.WLE")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QString merged = Read("w.WLE");
    EXPECT_TRUE(merged.startsWith(QStringLiteral("\"WLF002\",\"水位\",\"W\"")));
    // Three header lines of w1, its three records and w2's two records make 8 line ends.
    EXPECT_EQ(merged.count(QStringLiteral("\r\n")), 3 + 3 + 2);
    // WaterLevel(2, 10) gives values 0 and 1 on days 10 and 11, so the merged file must end with
    // 2024-01-11 and value 1.
    EXPECT_TRUE(merged.endsWith(QStringLiteral("#2024-01-11#,1,1\r\n"))) << merged.toStdString();

    // Bad input and a merge past the limit write nothing.
    Put("bad.WLE", "\"WLF002\",\"a\",\"b\"\r\n1,2\r\n3,4\r\n#2003-04-01#,x,1\r\n");
    EXPECT_EQ(Cli({"merge", Path("w1.WLE"), Path("bad.WLE"), "-o", Path("no.WLE")}).status, 1);
    // 3 + 2 records exceed --max-records 4. Merging base with itself gives 2 + 2 dates against
    // --max-dates 3. Both runs exit 1.
    EXPECT_EQ(
        Cli({"merge", Path("w1.WLE"), Path("w2.WLE"), "-o", Path("no.WLE"), "--max-records", "4"})
            .status,
        1);
    EXPECT_EQ(Cli({"merge", base, base, "-o", Path("no.STE"), "--max-dates", "3"}).status, 1);
    EXPECT_FALSE(QFile::exists(Path("no.WLE")));
    EXPECT_FALSE(QFile::exists(Path("no.STE")));
}

// Converting BV-1.STE, which has BV-1.CLM beside it, must put only copy.STE in the out folder and
// leave the CLM file byte for byte as it was.
TEST_F(CliFiles, ConvertingASampleWritesNoStratumFile) {
    QFile::copy(Sample("BV-1.STE"), Path("BV-1.STE"));
    QFile::copy(Sample("BV-1.CLM"), Path("BV-1.CLM"));
    // The CLM bytes are read before the run so they can be compared afterwards.
    const QByteArray clm = [&] {
        QFile f(Path("BV-1.CLM"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    QDir(dir.path()).mkdir("out");
    ASSERT_EQ(Cli({"convert", Path("BV-1.STE"), Path("out/copy.STE")}).status, 0);
    EXPECT_EQ(QDir(Path("out")).entryList(QDir::Files), QStringList{"copy.STE"});
    QFile f(Path("BV-1.CLM"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), clm);
}

TEST_F(CliFiles, FailingStandardOutputIsAFailure) {
    // /dev/full accepts the open but fails every write. A job whose standard output goes there
    // must exit 1 and name 標準出力 on standard error, and --help output counts too.
    if (!QFile::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const QString ste = Put("a.STE", Gauge(2));
    const QString wle = Put("a.WLE", WaterLevel(2));
    for (const QStringList& args :
         {QStringList{"calc", ste}, QStringList{"series", wle}, QStringList{"calc", "--help"}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun r = Cli(args, QStringLiteral("/dev/full"));
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral("標準出力"))) << r.err.toStdString();
    }
}

TEST_F(CliFiles, CsvNumbersCarryNoSinglePrecisionNoise) {
    // Converted other series: 0.15 - 0.1 is 0.050000004 as a single; the
    // column shows the seven digits its values have.
    const QString tde = Put("n.TDE", "\"TDF002\",\"k\",\"p\"\r\n0,0\r\n1,-0.1\r\n\"v\",\"u\",2\r\n"
                                     "#2024-01-01#,0.15,1\r\n#2024-01-02#,1.35,1\r\n"
                                     "#2024-01-03#,0.1,1\r\n");
    const CliRun r = Cli({"series", tde});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // Date-only records print at midnight. Each value is printed with just the digits it needs:
    // 0.05, 1.25 and 0.
    EXPECT_EQ(r.out, "date,value,line_flag\n2024-01-01T00:00:00,0.05,1\n"
                     "2024-01-02T00:00:00,1.25,1\n2024-01-03T00:00:00,0,1\n");
}

// At zoom 200 the BV-1 drawing does not fit the page. The run still exits 0 but warns, giving the
// overflow in mm and pointing to --fit. With --fit the warning is gone.
TEST_F(CliFiles, RenderWarnsOfOverflowFitsAndCapsTheImageSize) {
    const QString ste = Sample("BV-1.STE");
    CliRun r = Cli({"render", ste, "-o", Path("big.pdf"), "--zoom", "200"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("はみ出しています"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("mm"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("--fit"))) << r.err.toStdString();

    r = Cli({"render", ste, "-o", Path("fit.pdf"), "--fit"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("はみ出しています"))) << r.err.toStdString();

    // A3 at 2400 dpi would need more than 1 GiB of pixels: refused, naming the dpi that fits.
    r = Cli({"render", ste, "-o", Path("huge.png"), "--paper", "A3", "--dpi", "2400"});
    // The refusal exits 2, like a usage error, and the message suggests a --dpi value. No file is
    // left.
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("--dpi "))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("huge.png")));
    // PDF is not an image: any dpi is drawn.
    if (!QStandardPaths::findExecutable("pdfinfo").isEmpty()) {
        QProcess info;
        info.start("pdfinfo", {Path("fit.pdf")});
        info.waitForFinished();
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(text.contains(QStringLiteral("パイプ歪計変動図"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Creator:"))) << text.toStdString();
    }
    r = Cli({"render", ste, "-o", Path("f.svg")});
    ASSERT_EQ(r.status, 0);
    QString svg;
    QFile f(Path("f.svg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    svg = QString::fromUtf8(f.readAll());
    // The closing quote after sans-serif shows it ends a font-family value in the SVG.
    EXPECT_TRUE(svg.contains(QStringLiteral("sans-serif\""))) << "a fallback family";
}

} // namespace
