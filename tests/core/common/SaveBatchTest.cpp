// Several files saved as one: all are written or none is, even when the last
// replacement fails after the first file was already replaced.
#include "common/AtomicSave.h"
#include "support/FullDisk.h"
#include "support/HookDisk.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>

namespace {

SaveContent Text(const QByteArray& bytes) {
    return [bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); };
}

ino_t InodeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

TEST(SaveBatch, AllFilesAreSavedTogether) {
    QTemporaryDir dir;
    const QString first = dir.filePath("a.STE");
    const QString second = dir.filePath("b.WLE");
    ASSERT_TRUE(PutFile(first, "old a"));
    ASSERT_TRUE(QFile::setPermissions(first, QFile::ReadOwner | QFile::WriteOwner));
    SaveBatch batch;
    batch.Add(first, Text("new a"));
    batch.Add(second, Text("new b"));
    ASSERT_FALSE(batch.Commit().has_value());
    EXPECT_EQ(FileBytes(first), "new a");
    EXPECT_EQ(FileBytes(second), "new b");
    EXPECT_EQ(QFileInfo(first).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(FolderEntries(dir.path()), (QStringList{"a.STE", "b.WLE"}));
}

TEST(SaveBatch, NothingIsWrittenWhenAnyEntryCannotBe) {
    struct Case {
        const char* what;
        QString second;         // relative to the folder
        bool secondMade = true; // its contents can be made
        bool fullDisk = false;
        const char16_t* says;
    };
    const Case cases[] = {
        {"second's folder missing", "missing/b.WLE", true, false, u"フォルダーがない"},
        {"second is a folder", "sub", true, false, u"フォルダーがある"},
        {"second's contents fail", "b.WLE", false, false, u"内容を作れなかった"},
        {"disk full", "b.WLE", true, true, u"ディスクがいっぱい"},
        {"the same file twice", "a.STE", true, false, u"同じファイル"},
        {"the same file by another path", "sub/../a.STE", true, false, u"同じファイル"},
        {"the same new file twice", "sub/../new.csv", true, false, u"同じファイル"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
        const QString first =
            dir.filePath(c.second.endsWith(u"new.csv") ? QStringLiteral("new.csv") : "a.STE");
        if (!c.second.endsWith(u"new.csv")) {
            ASSERT_TRUE(PutFile(first, "old a"));
        }
        ASSERT_TRUE(PutFile(dir.filePath("b.WLE"), "old b"));
        const QStringList before = FolderEntries(dir.path());
        SaveBatch batch;
        batch.Add(first, Text(QByteArray(20000, 'a')));
        const QByteArray bytes(20000, 'b');
        batch.Add(dir.filePath(c.second), [&](QIODevice& out) {
            out.write(bytes);
            return c.secondMade;
        });
        FailingDisk disk(c.fullDisk ? 30000 : 1 << 30);
        const MaybeFileError error = batch.Commit(disk);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->path, dir.filePath(c.second));
        EXPECT_TRUE(error->text.contains(QString::fromUtf16(c.says))) << error->text.toStdString();
        EXPECT_EQ(FolderEntries(dir.path()), before);
        if (QFileInfo::exists(first)) {
            EXPECT_EQ(FileBytes(first), "old a");
        }
        EXPECT_EQ(FileBytes(dir.filePath("b.WLE")), "old b");
    }
}

// The second replacement fails after the first file was replaced (something
// put a folder where the second file goes while the batch wrote): the first
// file is put back, the very file it was.
TEST(SaveBatch, AReplacementThatFailsPutsBackTheFilesAlreadyReplaced) {
    for (const bool firstExisted : {true, false}) {
        for (const bool secondExisted : {true, false}) {
            SCOPED_TRACE(std::string("first existed ") + (firstExisted ? "yes" : "no") +
                         ", second existed " + (secondExisted ? "yes" : "no"));
            QTemporaryDir dir;
            const QString first = dir.filePath("a.STE");
            const QString second = dir.filePath("b.WLE");
            if (firstExisted) {
                ASSERT_TRUE(PutFile(first, "old a\r\n"));
            }
            if (secondExisted) {
                ASSERT_TRUE(PutFile(second, "old b"));
            }
            const ino_t firstInode = InodeOf(first);
            HookDisk disk([&](QFile&, int earlier) {
                if (earlier != 1) return;
                QFile::remove(second);
                ASSERT_TRUE(QDir(dir.path()).mkpath("b.WLE/inside"));
            });
            SaveBatch batch;
            batch.Add(first, Text("new a"));
            batch.Add(second, Text("new b"));
            const MaybeFileError error = batch.Commit(disk);
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->path, second);
            EXPECT_TRUE(error->text.contains(u"ほかのファイルも変更していません"))
                << error->text.toStdString();
            if (firstExisted) {
                EXPECT_EQ(FileBytes(first), "old a\r\n");
                EXPECT_EQ(InodeOf(first), firstInode);
            } else {
                EXPECT_FALSE(QFileInfo::exists(first));
            }
            EXPECT_TRUE(QFileInfo(second).isDir());
            const QStringList after =
                firstExisted ? QStringList{"a.STE", "b.WLE"} : QStringList{"b.WLE"};
            EXPECT_EQ(FolderEntries(dir.path()), after);
        }
    }
}

} // namespace
#endif
