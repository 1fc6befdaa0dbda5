// The stratum file a gauge file names, through the program: the jobs that do
// not draw it never read it, a figure that draws it warns and goes on, and no
// message shows a line of it.
#include "cli/CliProcess.h"

#include <QFileInfo>

namespace {

class NamedFilesCli : public CliFiles {
protected:
    // A gauge sample beside its series files, its stratum slot naming `stratum`.
    QString GaugeNaming(const char* sample, const QString& stratum) {
        for (const char* name : {"BV-1.WLE", "BV-1.RDF"})
            QFile::copy(Sample(name), Path(QLatin1String(name)));
        QString text;
        EXPECT_FALSE(ReadCp932File(Sample(sample), text));
        text.replace(QStringLiteral("\"BV-1.CLM\""), u'"' + stratum + u'"');
        return Put(QStringLiteral("g.") + QFileInfo(QLatin1String(sample)).suffix(), text);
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
        const QString gauge = GaugeNaming("BV-1.STE", QLatin1String(s.name));
        const QString inclinometer = GaugeNaming("BV-2.TLE", QLatin1String(s.name));
        for (const char* job : {"calc", "checks", "assess", "bias", "faces", "table"}) {
            SCOPED_TRACE(job);
            // Faces are those of an inclinometer's probe.
            QStringList args{QLatin1String(job),
                             QLatin1String(job) == u"faces" ? inclinometer : gauge};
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
