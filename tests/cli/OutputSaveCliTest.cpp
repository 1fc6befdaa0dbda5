// Every output of pelvaro-cli is saved whole or not at all: on a disk that
// fills up (a real small tmpfs where one may be mounted, and everywhere a
// process whose files may not grow past some bytes), status 1, one Japanese
// line naming the file, the old file byte for byte and nothing beside it; and
// outputs that are not regular files are refused, links to files written through.
#include "support/FullDisk.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace {

struct CliResult {
    int status = -1;
    QString err;
};

// pelvaro-cli with its arguments; with fileLimit > 0 the process may not
// write a file past that many bytes (the writes beyond are refused, as on a
// full disk), which needs neither root nor a disk of its own.
CliResult RunCli(const QStringList& args, qint64 fileLimit = 0) {
    QProcess p;
#ifdef Q_OS_UNIX
    if (fileLimit > 0)
        p.setChildProcessModifier([fileLimit] {
            std::signal(SIGXFSZ, SIG_IGN); // a refused write, not a killed process
            const rlimit limit{rlim_t(fileLimit), rlim_t(fileLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
#endif
    p.setWorkingDirectory(QStringLiteral(PELVARO_SOURCE_DIR));
    p.start(QStringLiteral(PELVARO_BINARY_DIR "/pelvaro-cli"), args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
}

// Every kind of output file the jobs write, as (job arguments before -o, file name).
struct Output {
    QStringList args;
    const char* file;
};
const std::vector<Output>& Outputs() {
    static const std::vector<Output> outputs = {
        {{"render", "samples/BV-1.STE"}, "figure.pdf"},
        {{"render", "samples/BV-1.STE", "--dpi", "60"}, "figure.png"},
        {{"render", "samples/BV-1.STE", "--dpi", "60"}, "figure.bmp"},
        {{"render", "samples/BV-1.STE"}, "figure.svg"},
        {{"render", "samples/BV-1.OGF"}, "series.pdf"},
        {{"render", "samples/SHEET.ITG"}, "sheet.pdf"},
        {{"table", "samples/BV-1.STE"}, "table.pdf"},
        {{"table", "samples/BV-1.STE"}, "table.csv"},
        {{"records", "samples/BV-1.RDF"}, "records.pdf"},
        {{"records", "samples/BV-1.RDF"}, "records.csv"},
        {{"annual", "samples/BV-1.RDF", "--from", "2023", "--to", "2024"}, "annual.pdf"},
        {{"annual", "samples/BV-1.RDF", "--from", "2023", "--to", "2024"}, "annual.csv"},
        {{"datalist", "samples/BV-1.OGF"}, "datalist.pdf"},
        {{"merge", "samples/BV-1.WLE", "samples/BV-1.WLE"}, "merged.WLE"},
    };
    return outputs;
}

const QByteArray OldBytes = "the older file, kept byte for byte";

QStringList ArgsFor(const Output& o, const QString& path) {
    return o.args + QStringList{QStringLiteral("-o"), path};
}

void ExpectRefusedAndKept(const Output& o, const CliResult& r, const QString& folder,
                          const QStringList& before, const char16_t* says) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(o.file));
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    // One line about the file (warnings about the figure may come before it).
    const QStringList lines = r.err.trimmed().split(u'\n');
    EXPECT_TRUE(lines.last().startsWith(u"pelvaro-cli: ")) << r.err.toStdString();
    EXPECT_TRUE(lines.last().contains(path)) << r.err.toStdString();
    EXPECT_TRUE(lines.last().contains(QString::fromUtf16(says))) << r.err.toStdString();
    EXPECT_TRUE(lines.last().contains(u"元のファイルは変更していません")) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(u"Unknown error"));
    EXPECT_EQ(FileBytes(path), OldBytes);
    EXPECT_EQ(FolderEntries(folder), before);
}

TEST(OutputSaveCli, WithRoomEveryOutputIsWritten) {
    QTemporaryDir dir;
    for (const Output& o : Outputs()) {
        SCOPED_TRACE(o.file);
        const QString path = dir.filePath(QString::fromLatin1(o.file));
        ASSERT_TRUE(PutFile(path, OldBytes));
        const CliResult r = RunCli(ArgsFor(o, path));
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_GT(FileBytes(path).size(), OldBytes.size());
    }
    EXPECT_EQ(FolderEntries(dir.path()).size(), qsizetype(Outputs().size()));
}

#ifdef Q_OS_UNIX
TEST(OutputSaveCli, FilesThatMayNotGrowKeepTheOldFileForEveryOutput) {
    for (const Output& o : Outputs()) {
        SCOPED_TRACE(o.file);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(o.file));
        ASSERT_TRUE(PutFile(path, OldBytes));
        const QStringList before = FolderEntries(dir.path());
        ExpectRefusedAndKept(o, RunCli(ArgsFor(o, path), 100), dir.path(), before,
                             u"大きすぎて保存できません");
    }
}
#endif

TEST(OutputSaveCli, AFullDiskKeepsTheOldFileForEveryOutput) {
    SmallTmpfs disk;
    if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs may be mounted here (needs root)";
    for (const Output& o : Outputs())
        ASSERT_TRUE(PutFile(disk.FilePath(QString::fromLatin1(o.file)), OldBytes));
    ASSERT_TRUE(disk.LeaveFree(0));
    const QStringList before = FolderEntries(disk.Path());
    for (const Output& o : Outputs()) {
        SCOPED_TRACE(o.file);
        ExpectRefusedAndKept(o, RunCli(ArgsFor(o, disk.FilePath(QString::fromLatin1(o.file)))),
                             disk.Path(), before, u"ディスクがいっぱいで保存できません");
    }
}

#ifdef Q_OS_UNIX
TEST(OutputSaveCli, OutputsThatAreNotRegularFilesAreRefused) {
    QTemporaryDir dir;
    const auto at = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    ASSERT_TRUE(PutFile(at("real.pdf"), OldBytes));
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("fifo.csv")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/null", at("device.pdf")));
    ASSERT_TRUE(QFile::link(at("nothing.pdf"), at("dangling.pdf")));
    ASSERT_TRUE(QFile::link(at("real.pdf"), at("link.pdf")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.WLE"));
    // A device node of our own where we may make one (root): the null device.
    const bool node =
        ::mknod(QFile::encodeName(at("null.WLE")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;

    struct Case {
        QStringList args;
        const char* out;
        const char16_t* says;
    };
    std::vector<Case> cases = {
        {{"records", "samples/BV-1.RDF"}, "fifo.csv", u"通常のファイルではない"},
        {{"render", "samples/BV-1.STE"}, "device.pdf", u"リンク先が通常のファイルではない"},
        {{"render", "samples/BV-1.STE"}, "dangling.pdf", u"リンク先のファイルがない"},
        {{"merge", "samples/BV-1.WLE", "samples/BV-1.WLE"}, "folder.WLE", u"フォルダー"},
    };
    if (node)
        cases.push_back({{"merge", "samples/BV-1.WLE", "samples/BV-1.WLE"},
                         "null.WLE",
                         u"通常のファイルではない"});
    const QStringList before = FolderEntries(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        const CliResult r = RunCli(c.args + QStringList{"-o", at(c.out)});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.trimmed().split(u'\n').last().contains(QString::fromUtf16(c.says)))
            << r.err.toStdString();
        EXPECT_EQ(FolderEntries(dir.path()), before);
    }
    EXPECT_FALSE(QFileInfo(at("fifo.csv")).isFile());
    EXPECT_FALSE(QFileInfo::exists(at("nothing.pdf")));
    if (node) {
        struct stat s {};
        ASSERT_EQ(::lstat(QFile::encodeName(at("null.WLE")).constData(), &s), 0);
        EXPECT_TRUE(S_ISCHR(s.st_mode));
    }

    // A link to a regular file: the file is replaced, the link stays.
    const CliResult r = RunCli({"render", "samples/BV-1.STE", "-o", at("link.pdf")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo(at("link.pdf")).isSymLink());
    EXPECT_TRUE(FileBytes(at("real.pdf")).startsWith("%PDF-"));
    EXPECT_EQ(FolderEntries(dir.path()), before);
}
#endif

} // namespace
