// No job of pelvaro-cli writes over a file it reads or over another of its own
// outputs, by any spelling of the name (directly, through a link, through
// "dir/.."); a job with two outputs whose second cannot be saved writes
// neither; and file names are bytes: an output named with bytes that are no
// UTF-8 is saved under those bytes, an input named in CP932 is found.
#include "cli/CliProcess.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

// Every entry under the folder, links not followed, with what it holds: a
// file's bytes (by their hash), a link's target or the entry's kind. Names are the bytes on disk.
std::map<std::string, std::string> Snapshot(const QString& folder) {
    std::map<std::string, std::string> entries;
    const fs::path root = folder.toStdString();
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path& path = it->path();
        const fs::file_status status = it->symlink_status();
        std::string what;
        if (fs::is_symlink(status)) {
            what = "link to " + fs::read_symlink(path).string();
        } else if (fs::is_regular_file(status)) {
            QFile file(QString::fromStdString(path.string()));
            what =
                file.open(QIODevice::ReadOnly)
                    ? "file " + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                    .toHex()
                                    .toStdString()
                    : "unreadable";
        } else {
            what = fs::is_directory(status) ? "folder" : "other";
        }
        entries[path.lexically_relative(root).string()] = what;
    }
    return entries;
}

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void PutBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A folder holding a copy of every sample, so that the files a figure names
// beside it are found there too.
class JobFilesCli : public CliFiles {
protected:
    void SetUp() override {
        for (const QString& name :
             QDir(QStringLiteral(PELVARO_SOURCE_DIR "/samples")).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(Sample(name.toLatin1().constData()), Path(name)));
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    }
    void Link(const QString& target, const QString& name) const {
        ASSERT_TRUE(QFile::link(target, Path(name)));
    }
};

// One job, its arguments with IN where its input goes and OUT where the
// output goes; the sample it reads and the extension of its output.
struct JobCase {
    QStringList args;
    const char* sample;
    const char* outExt;
};

const std::vector<JobCase>& EveryJob() {
    static const std::vector<JobCase> jobs = {
        {{"calc", "IN", "-o", "OUT"}, "BV-1.STE", "xlsx"},
        {{"convert", "IN", "OUT"}, "BV-1.STE", "STE"},
        {{"convert", "IN", "OUT"}, "BV-1.WLE", "WLE"},
        {{"merge", "IN", "BV-1.WLE", "-o", "OUT"}, "BV-1.WLE", "WLE"},
        {{"merge", "BV-1.WLE", "IN", "-o", "OUT"}, "BV-1.WLE", "WLE"},
        {{"render", "IN", "-o", "OUT"}, "BV-1.STE", "pdf"},
        {{"render", "IN", "--dpi", "30", "-o", "OUT"}, "BV-1.OGF", "png"},
        {{"table", "IN", "-o", "OUT"}, "BV-1.STE", "csv"},
        {{"records", "IN", "-o", "OUT"}, "BV-1.RDF", "xlsx"},
        {{"annual", "IN", "--from", "2023", "--to", "2024", "-o", "OUT"}, "BV-1.RDF", "pdf"},
        {{"datalist", "IN", "-o", "OUT"}, "BV-1.OGF", "csv"},
        {{"checks", "IN", "-o", "OUT"}, "BV-2.TLE", "csv"},
        {{"faces", "IN", "-o", "OUT"}, "BV-2.TLE", "pdf"},
        {{"bias", "IN", "-o", "OUT"}, "BV-2.TLE", "pdf"},
        {{"bias", "IN", "-o", "report.csv", "--apply", "OUT"}, "BV-2.TLE", "TLE"},
        {{"assess", "IN", "-o", "OUT"}, "BV-2.TLE", "csv"},
    };
    return jobs;
}

// The arguments with IN and OUT, and every other name, made paths in folder.
QStringList ArgsOf(const JobCase& c, const QString& folder, const QString& in, const QString& out) {
    QStringList args;
    for (const QString& a : c.args) {
        if (a == u"IN")
            args << QDir(folder).filePath(in);
        else if (a == u"OUT")
            args << QDir(folder).filePath(out);
        else if (a.contains(u'.') && !a.startsWith(u'-'))
            args << QDir(folder).filePath(a);
        else
            args << a;
    }
    return args;
}

TEST_F(JobFilesCli, NoJobWritesOverItsInputByAnySpellingOfItsName) {
    for (const JobCase& c : EveryJob()) {
        SCOPED_TRACE(c.args.join(u' ').toStdString() + " on " + c.sample);
        const QString ext = QString::fromLatin1(c.outExt);
        const QString sample = QString::fromLatin1(c.sample);
        // The job works when its output is a file of its own.
        const QString fresh = QStringLiteral("fresh.") + ext;
        const CliRun works = Cli(ArgsOf(c, dir.path(), sample, fresh));
        ASSERT_EQ(works.status, 0) << works.err.toStdString();
        ASSERT_TRUE(QFile::remove(Path(fresh)));
        QFile::remove(Path(QStringLiteral("report.csv")));

        // The input under the output's own extension, a link with that
        // extension to the input, and the input's name by way of a folder.
        const QString same = QStringLiteral("same.") + ext;
        ASSERT_TRUE(QFile::copy(Path(sample), Path(same)));
        const QString link = QStringLiteral("link.") + ext;
        Link(Path(sample), link);
        const struct {
            QString in, out;
        } spellings[] = {
            {same, same},
            {sample, link},
            {same, QStringLiteral("sub/../") + same},
            {sample, QStringLiteral("./sub/../") + sample},
        };
        for (const auto& s : spellings) {
            if (s.out.endsWith(sample) && !sample.endsWith(ext)) continue; // not this job's output
            SCOPED_TRACE(s.out.toStdString());
            const auto before = Snapshot(dir.path());
            const CliRun r = Cli(ArgsOf(c, dir.path(), s.in, s.out));
            EXPECT_NE(r.status, 0);
            EXPECT_EQ(r.status, 2) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(Path(s.in))) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(u"上書きしません")) << r.err.toStdString();
            EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
            EXPECT_EQ(Snapshot(dir.path()), before);
        }
        QFile::remove(Path(same));
        QFile::remove(Path(link));
    }
}

TEST_F(JobFilesCli, FilesAFigureNamesAreInputsToo) {
    const struct {
        QStringList args;
        const char* named; // a file the input names beside it
    } cases[] = {
        {{"render", "BV-1.STE"}, "BV-1.CLM"},   // its stratum file
        {{"render", "BV-1.OGF"}, "BV-1.WLE"},   // a series of the figure
        {{"render", "SHEET.ITG"}, "BV-2.TLE"},  // a figure of the sheet
        {{"datalist", "BV-1.OGF"}, "BV-1.RDF"}, // the rain of the figure
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const QString out =
            c.args[0] == u"datalist" ? QStringLiteral("over.csv") : QStringLiteral("over.pdf");
        Link(Path(QString::fromLatin1(c.named)), out);
        const auto before = Snapshot(dir.path());
        const CliRun r = Cli({c.args[0], Path(c.args[1]), "-o", Path(out)});
        EXPECT_EQ(r.status, 2) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(u"図が読むファイル")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.named))) << r.err.toStdString();
        EXPECT_EQ(Snapshot(dir.path()), before);
        QFile::remove(Path(out));
    }
}

TEST_F(JobFilesCli, TheTwoOutputsOfBiasAreNeverOneFile) {
    const QByteArray oldReport = "an older report";
    PutBytes(Path("r.csv"), oldReport);
    Link(Path("r.csv"), QStringLiteral("to-report.TLE"));
    Link(Path("none.csv"), QStringLiteral("to-nothing.TLE"));
    Link(Path("r.csv"), QStringLiteral("report-link.csv"));
    const struct {
        QString out, apply;
        int status;
    } cases[] = {
        {"r.csv", "r.csv", 2},                   // the same name: --apply takes no .csv
        {"r.csv", "to-report.TLE", 2},           // --apply through a link to the report
        {"report-link.csv", "to-report.TLE", 2}, // both through links
        {"none.csv", "to-nothing.TLE", 1},       // a link to where the report will go
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.out + u' ' + c.apply).toStdString());
        const auto before = Snapshot(dir.path());
        const CliRun r =
            Cli({"bias", Path("BV-2.TLE"), "-o", Path(c.out), "--apply", Path(c.apply)});
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(Path(c.apply))) << r.err.toStdString();
        EXPECT_EQ(Snapshot(dir.path()), before);
    }
    EXPECT_EQ(Bytes(Path("r.csv")), oldReport);
}

#ifdef Q_OS_UNIX
TEST_F(JobFilesCli, ASecondOutputThatCannotBeSavedLeavesTheFirstAsItWas) {
    const QByteArray oldReport = "an older report";
    PutBytes(Path("r.csv"), oldReport);
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo.TLE")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.TLE")));
    Link(Path("nothing.TLE"), QStringLiteral("dangling.TLE"));
    Link(Path("loop.TLE"), QStringLiteral("loop.TLE"));
    Link(QStringLiteral("/dev/null"), QStringLiteral("device.TLE"));
    // A socket of that name.
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(Path("socket.TLE"));
    ASSERT_LT(std::size_t(socketName.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketName.constData(), std::size_t(socketName.size()));
    ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const QString longName = QString(300, u'a') + QStringLiteral(".TLE");

    for (const QString& apply :
         {Path("fifo.TLE"), Path("folder.TLE"), Path("dangling.TLE"), Path("loop.TLE"),
          Path("device.TLE"), Path("socket.TLE"), Path("no-folder/x.TLE"), Path(longName)}) {
        SCOPED_TRACE(apply.toStdString());
        const auto before = Snapshot(dir.path());
        const CliRun r = Cli({"bias", Path("BV-2.TLE"), "-o", Path("r.csv"), "--apply", apply});
        EXPECT_EQ(r.status, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(apply)) << r.err.toStdString();
        EXPECT_EQ(Bytes(Path("r.csv")), oldReport);
        EXPECT_EQ(Snapshot(dir.path()), before);
    }
    ::close(s);
    // Both written when both may be.
    const CliRun r =
        Cli({"bias", Path("BV-2.TLE"), "-o", Path("r.csv"), "--apply", Path("fixed.TLE")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_NE(Bytes(Path("r.csv")), oldReport);
    EXPECT_TRUE(QFile::exists(Path("fixed.TLE")));
}

TEST_F(JobFilesCli, ATemporaryFileLeftLongAgoBesideTheOutputIsRemovedAndNamed) {
    PutBytes(Path("r.csv"), "an older report");
    PutBytes(Path("r.csv.Ab12Cd"), "left by a crash two days ago");
    PutBytes(Path("r.csv.Yz98Xw"), "left by a save still running");
    QFile old(Path("r.csv.Ab12Cd"));
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addDays(-2),
                                QFileDevice::FileModificationTime));
    old.close();

    const CliRun r = Cli({"checks", Path("BV-2.TLE"), "-o", Path("r.csv")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("r.csv.Ab12Cd"))) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("r.csv.Yz98Xw"))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("r.csv.Ab12Cd")));
    EXPECT_TRUE(QFile::exists(Path("r.csv.Yz98Xw")));
}

// pelvaro-cli run by the shell in folder with arguments that are bytes:
// QProcess hands a program text, and a name that is no UTF-8 is no text.
CliRun CliWithBytes(const QString& folder, const std::vector<QByteArray>& args) {
    QByteArray script = "exec \"$0\"";
    for (const QByteArray& a : args) {
        script += " \"$(printf '";
        for (const char c : a)
            script += '\\' + QByteArray::number(uchar(c), 8).rightJustified(3, '0');
        script += "')\"";
    }
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromLatin1(script),
                                        QStringLiteral(PELVARO_BINARY_DIR "/pelvaro-cli")});
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The names in the folder as bytes.
std::vector<std::string> NamesIn(const QString& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.toStdString()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A folder of its own per test, removed by the bytes of its names (Qt would
// not find a name that is no UTF-8 to remove it).
class FileNameBytesCli : public testing::Test {
protected:
    QTemporaryDir dir;
    void TearDown() override {
        std::error_code error;
        fs::remove_all(dir.path().toStdString(), error);
    }
};

TEST_F(FileNameBytesCli, AnOutputNamedWithBytesThatAreNoUtf8IsSavedUnderThoseBytes) {
    const struct {
        std::vector<QByteArray> args;
        std::vector<std::string> written;
    } cases[] = {
        {{"table", "BV-1.STE", "-o", "r\xE9.csv"}, {"r\xE9.csv"}},
        {{"render", "BV-1.STE", "-o", "r\xE9.pdf"}, {"r\xE9.pdf"}},
        {{"convert", "BV-1.STE", "r\xE9.STE"}, {"r\xE9.STE"}},
        {{"calc", "BV-1.STE", "-o", "\x8A\xCF\x91\xAA.xlsx"}, {"\x8A\xCF\x91\xAA.xlsx"}},
        {{"bias", "BV-2.TLE", "-o", "r\xE9.csv", "--apply", "r\xE9.TLE"},
         {"r\xE9.TLE", "r\xE9.csv"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0].toStdString());
        for (const fs::directory_entry& entry : fs::directory_iterator(dir.path().toStdString()))
            fs::remove(entry.path());
        ASSERT_TRUE(QFile::copy(Sample("BV-1.STE"), dir.filePath("BV-1.STE")));
        ASSERT_TRUE(QFile::copy(Sample("BV-2.TLE"), dir.filePath("BV-2.TLE")));
        const CliRun r = CliWithBytes(dir.path(), c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        std::vector<std::string> expected = c.written;
        expected.push_back("BV-1.STE");
        expected.push_back("BV-2.TLE");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(NamesIn(dir.path()), expected);
    }
}

TEST_F(FileNameBytesCli, AnInputNamedInCp932IsRead) {
    // "観測.STE" in CP932, as an older Japanese system names it.
    const QByteArray name = "\x8A\xCF\x91\xAA.STE";
    ASSERT_TRUE(QFile::copy(Sample("BV-1.STE"), dir.filePath("plain.STE")));
    ASSERT_EQ(::rename(QFile::encodeName(dir.filePath("plain.STE")).constData(),
                       (QFile::encodeName(dir.path()) + '/' + name).constData()),
              0);
    const CliRun calc = CliWithBytes(dir.path(), {"calc", name});
    EXPECT_EQ(calc.status, 0) << calc.err.toStdString();
    EXPECT_TRUE(calc.out.startsWith(u"date")) << calc.out.left(200).toStdString();
    const CliRun table = CliWithBytes(dir.path(), {"table", name, "-o", "t.csv"});
    EXPECT_EQ(table.status, 0) << table.err.toStdString();
    EXPECT_GT(Bytes(dir.filePath("t.csv")).size(), 100);
}

TEST_F(FileNameBytesCli, AMessageShowsTheBytesOfANameThatIsNoUtf8) {
    ASSERT_EQ(::mkdir((QFile::encodeName(dir.path()) + "/r\xE9.pdf").constData(), 0700), 0);
    const CliRun r =
        CliWithBytes(dir.path(), {"render", Sample("BV-1.STE").toUtf8(), "-o", "r\xE9.pdf"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(u"r\\xE9.pdf")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(u"フォルダー")) << r.err.toStdString();
}
#endif

} // namespace
