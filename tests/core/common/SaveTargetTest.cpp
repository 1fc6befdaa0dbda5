// What a save may write, asked before any byte is written, and which paths
// name one file.
#include "common/AtomicSave.h"
#include "support/FullDisk.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

TEST(SaveTarget, RefusalsAreFoundBeforeWritingAndTheSaveSaysTheSame) {
    QTemporaryDir dir;
    const auto at = [&](const QString& name) { return dir.filePath(name); };
    const auto bytes = [&](const QString& name) { return QFile::encodeName(at(name)); };
    ASSERT_TRUE(PutFile(at("file.csv"), "old"));
    ASSERT_TRUE(PutFile(at("readonly.csv"), "old"));
    ASSERT_EQ(::chmod(bytes("readonly.csv").constData(), 0444), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_EQ(::mkfifo(bytes("fifo").constData(), 0600), 0);
    ASSERT_EQ(::symlink("missing.csv", bytes("dangling").constData()), 0);
    ASSERT_EQ(::symlink("loop-b", bytes("loop-a").constData()), 0);
    ASSERT_EQ(::symlink("loop-a", bytes("loop-b").constData()), 0);
    ASSERT_EQ(::symlink("folder", bytes("to-folder").constData()), 0);
    ASSERT_EQ(::symlink("file.csv", bytes("to-file").constData()), 0);
    // A socket's path must fit in sockaddr_un; a short relative one does.
    const QString socketPath = at("sock");
    bool socketMade = false;
    if (QFile::encodeName(socketPath).size() < 100) {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, QFile::encodeName(socketPath).constData());
        socketMade = ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(s);
    }

    struct Case {
        QString name;
        const char16_t* says; // nullptr: allowed
    };
    std::vector<Case> cases = {
        {"folder", u"フォルダーがある"},
        {"fifo", u"通常のファイルではない"},
        {"dangling", u"リンク先のファイルがない"},
        {"loop-a", u"輪になっている"},
        {"to-folder", u"リンク先が通常のファイルではない"},
        {"missing/new.csv", u"フォルダーがない"},
        {"file.csv/new.csv", u"フォルダーがない"},
        {QString(256, u'n'), u"ファイル名が長すぎる"},
        {QString(86, u'名'), u"ファイル名が長すぎる"},
        {"readonly.csv", u"読み取り専用"},
        {"new.csv", nullptr},
        {"file.csv", nullptr},
        {"to-file", nullptr},
        {QString(255, u'n'), nullptr},
        {QString(85, u'名'), nullptr},
    };
    if (socketMade) cases.push_back({"sock", u"通常のファイルではない"});
    const QStringList before = FolderEntries(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.left(20).toStdString());
        const std::optional<QString> refusal = SaveRefusal(at(c.name));
        if (!c.says) {
            EXPECT_FALSE(refusal.has_value()) << refusal.value_or(QString()).toStdString();
            continue;
        }
        ASSERT_TRUE(refusal.has_value());
        EXPECT_TRUE(refusal->contains(QString::fromUtf16(c.says))) << refusal->toStdString();
        const MaybeFileError error = SaveFileAtomically(at(c.name), "new");
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->text, *refusal);
        EXPECT_EQ(FolderEntries(dir.path()), before);
    }
    EXPECT_EQ(FileBytes(at("readonly.csv")), "old");

    // A path longer than the system takes.
    QString deep = dir.path();
    while (QFile::encodeName(deep).size() < 4200)
        deep += QStringLiteral("/folder");
    const std::optional<QString> tooLong = SaveRefusal(deep + QStringLiteral("/x.csv"));
    ASSERT_TRUE(tooLong.has_value());
    EXPECT_TRUE(tooLong->contains(u"パスが長すぎる")) << tooLong->toStdString();
}

TEST(SaveTarget, NoRightToWriteTheFolderIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write every folder";
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath("locked")).constData(), 0555), 0);
    const std::optional<QString> refusal = SaveRefusal(dir.filePath("locked/new.csv"));
    ::chmod(QFile::encodeName(dir.filePath("locked")).constData(), 0755);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_TRUE(refusal->contains(u"書き込む権限がない")) << refusal->toStdString();
}

TEST(SaveTarget, SameFileThroughLinksAndDotDot) {
    QTemporaryDir dir;
    ASSERT_TRUE(PutFile(dir.filePath("a.csv"), "a"));
    ASSERT_TRUE(PutFile(dir.filePath("b.csv"), "a"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    ASSERT_TRUE(QFile::link(dir.filePath("a.csv"), dir.filePath("link.csv")));
    ASSERT_TRUE(QFile::link(dir.filePath("sub"), dir.filePath("sublink")));
    ASSERT_EQ(::link(QFile::encodeName(dir.filePath("a.csv")).constData(),
                     QFile::encodeName(dir.filePath("hard.csv")).constData()),
              0);
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"a.csv", "a.csv", true},        {"a.csv", "link.csv", true},
        {"a.csv", "sub/../a.csv", true}, {"a.csv", "sublink/../a.csv", true},
        {"a.csv", "hard.csv", true},     {"a.csv", "b.csv", false},
        {"a.csv", "missing.csv", false}, {"missing.csv", "missing.csv", false},
        {"sub", "sublink", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b);
        EXPECT_EQ(IsSameFile(dir.filePath(c.a), dir.filePath(c.b)), c.same);
    }
}

} // namespace
#endif
