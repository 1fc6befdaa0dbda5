// The stratum file a gauge file names, through the program: the jobs that do
// not draw it never read it, a figure that draws it warns and goes on, and no
// message shows a line of it.
#include "cli/CliProcess.h"

namespace {

class NamedFilesCli : public CliFiles {
protected:
    // BV-1.STE beside its series files, its stratum slot naming `stratum`.
    QString GaugeNaming(const QString& stratum) {
        for (const char* name : {"BV-1.WLE", "BV-1.RDF"})
            QFile::copy(Sample(name), Path(QLatin1String(name)));
        QString text;
        EXPECT_FALSE(ReadCp932File(Sample("BV-1.STE"), text));
        text.replace(QStringLiteral("\"BV-1.CLM\""), u'"' + stratum + u'"');
        return Put(QStringLiteral("g.STE"), text);
    }
};

TEST_F(NamedFilesCli, AStratumFileOfAnotherKindOrDamagedStopsNoJob) {
    const QString secret = QStringLiteral("SECRET-TOKEN-123");
    const struct {
        const char* what;
        const char* name;
        QString text;
    } stratumFiles[] = {
        {"a file of a secret", "secret.CLM", "api_key=" + secret + "\r\n"},
        {"a damaged stratum file", "bad.CLM", "1.5,\"表土\"\r\n" + secret + ",\"粘土\"\r\n"},
    };
    for (const auto& s : stratumFiles) {
        SCOPED_TRACE(s.what);
        const QString stratum = Put(QLatin1String(s.name), s.text);
        const QString gauge = GaugeNaming(QLatin1String(s.name));
        for (const char* job : {"calc", "checks", "assess", "bias", "faces", "table"}) {
            SCOPED_TRACE(job);
            QStringList args{QLatin1String(job), gauge};
            if (QLatin1String(job) != u"calc") args << "-o" << Path("out.csv"); // calc: stdout
            const CliRun r = Cli(args);
            EXPECT_EQ(r.status, 0) << r.err.toStdString();
            EXPECT_FALSE(r.err.contains(s.name)) << "never read: " << r.err.toStdString();
        }
        // The figure draws the column: a warning naming the file, and the figure.
        const CliRun render = Cli({"render", gauge, "-o", Path("out.png"), "--dpi", "30"});
        EXPECT_EQ(render.status, 0) << render.err.toStdString();
        EXPECT_TRUE(render.err.contains(QStringLiteral("警告"))) << render.err.toStdString();
        EXPECT_TRUE(render.err.contains(stratum)) << render.err.toStdString();
        EXPECT_FALSE(render.err.contains(secret)) << render.err.toStdString();
        EXPECT_TRUE(QFile::exists(Path("out.png")));
        QFile::remove(Path("out.png"));
    }
}

} // namespace
