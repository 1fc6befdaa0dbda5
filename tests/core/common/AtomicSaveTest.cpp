// The one save routine: whole file or the old one, on a full disk, at every
// step where a disk can refuse, and for outputs that are not regular files.
#include "common/AtomicSave.h"
#include "common/TextFile.h"
#include "support/FullDisk.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace {

const QByteArray OldBytes = "old contents\r\n";

// Bytes of a size that takes several steps of the save's buffer.
QByteArray NewBytes(qsizetype size) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

SaveContent Writing(const QByteArray& bytes, int pieces) {
    return [bytes, pieces](QIODevice& out) {
        // Written in pieces and without looking at what write() returns, as
        // the PDF writer does.
        const qsizetype step = bytes.size() / pieces + 1;
        for (qsizetype at = 0; at < bytes.size(); at += step)
            out.write(bytes.constData() + at, std::min(step, bytes.size() - at));
        return true;
    };
}

TEST(AtomicSave, AFullDiskAtAnyStepLeavesTheOldFileAndNoTemporary) {
    const QByteArray bytes = NewBytes(700 * 1024);
    struct Case {
        const char* name;
        qint64 limit;
        bool failSync;
        bool oldFile;
    };
    const Case cases[] = {
        {"nothing written", 0, false, true},
        {"one byte", 1, false, true},
        {"inside the first step", 12 * 1024, false, true},
        {"after some steps", 600 * 1024, false, true},
        {"the last byte", bytes.size() - 1, false, true},
        {"at the final flush", bytes.size(), true, true},
        {"no old file", 12 * 1024, false, false},
        {"no old file, final flush", bytes.size(), true, false},
    };
    for (const Case& c : cases) {
        for (int pieces : {1, 5000}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces " + std::to_string(pieces));
            QTemporaryDir dir;
            const QString path = dir.filePath("out.pdf");
            if (c.oldFile) { ASSERT_TRUE(PutFile(path, OldBytes)); }
            FailingDisk disk(c.limit, WriteFault::DiskFull, c.failSync);
            const MaybeFileError error = SaveFileAtomically(path, Writing(bytes, pieces), disk);
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->path, path);
            EXPECT_TRUE(error->text.startsWith(u"ディスクがいっぱいで保存できません"))
                << error->text.toStdString();
            EXPECT_TRUE(error->text.contains(u"空きを作って"));
            EXPECT_EQ(error->text.contains(u"元のファイルは変更していません"), c.oldFile);
            EXPECT_FALSE(error->text.contains(u"Unknown error"));
            EXPECT_EQ(FolderEntries(dir.path()),
                      c.oldFile ? QStringList{"out.pdf"} : QStringList());
            if (c.oldFile) { EXPECT_EQ(FileBytes(path), OldBytes); }
        }
    }
}

TEST(AtomicSave, OtherRefusalsAreToldInJapaneseWithoutUnknownError) {
    const QByteArray bytes = NewBytes(100 * 1024);
    for (const WriteFault::Kind kind : {WriteFault::TooLarge, WriteFault::Other}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("data.WLE");
        ASSERT_TRUE(PutFile(path, OldBytes));
        FailingDisk disk(4096, kind);
        const MaybeFileError error = SaveFileAtomically(path, Writing(bytes, 3), disk);
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(
            error->text.contains(kind == WriteFault::TooLarge ? u"大きすぎて" : u"書き込みに失敗"));
        EXPECT_FALSE(error->text.contains(u"Unknown error")) << error->text.toStdString();
        EXPECT_EQ(FileBytes(path), OldBytes);
        EXPECT_EQ(FolderEntries(dir.path()), QStringList{"data.WLE"});
    }
}

TEST(AtomicSave, WithRoomTheFileIsWhatWasWrittenWithItsPermissions) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.csv");
    ASSERT_TRUE(PutFile(path, OldBytes));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::ReadOther));
    const QByteArray bytes = NewBytes(900 * 1024 + 17);
    for (int pieces : {1, 3, 20000}) {
        ASSERT_FALSE(SaveFileAtomically(path, Writing(bytes, pieces)).has_value());
        EXPECT_EQ(FileBytes(path), bytes);
    }
    const QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFileInfo(path).permissions() & modeBits,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{"out.csv"});

    // Contents that could not be made are not saved either.
    const MaybeFileError error = SaveFileAtomically(path, [](QIODevice& out) {
        out.write("half");
        return false;
    });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(FileBytes(path), bytes);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{"out.csv"});
}

#ifdef Q_OS_UNIX
TEST(AtomicSave, WritesRegularFilesOnlyAndThroughLinksToThem) {
    QTemporaryDir dir;
    const QString file = dir.filePath("real.pdf");
    ASSERT_TRUE(PutFile(file, OldBytes));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo.csv")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // A device node of our own (as root): the same device as /dev/null.
    const bool device = ::mknod(QFile::encodeName(dir.filePath("null")).constData(), S_IFCHR | 0666,
                                makedev(1, 3)) == 0;
    const auto link = [&](const QString& target, const QString& name) {
        return QFile::link(target, dir.filePath(name));
    };
    ASSERT_TRUE(link("/dev/null", "to-device.pdf"));
    ASSERT_TRUE(link(dir.filePath("fifo.csv"), "to-fifo.csv"));
    ASSERT_TRUE(link(dir.filePath("folder"), "to-folder.pdf"));
    ASSERT_TRUE(link(dir.filePath("missing.pdf"), "dangling.pdf"));
    ASSERT_TRUE(link(file, "to-file.pdf"));
    ASSERT_TRUE(link(dir.filePath("to-file.pdf"), "to-link.pdf"));

    struct Refused {
        QString name;
        const char16_t* says;
    };
    std::vector<Refused> refused = {
        {"fifo.csv", u"通常のファイルではない"},
        {"folder", u"フォルダー"},
        {"to-device.pdf", u"リンク先が通常のファイルではない"},
        {"to-fifo.csv", u"リンク先が通常のファイルではない"},
        {"to-folder.pdf", u"リンク先が通常のファイルではない"},
        {"dangling.pdf", u"リンク先のファイルがない"},
    };
    if (device) refused.push_back({"null", u"通常のファイルではない"});
    const QStringList before = FolderEntries(dir.path());
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name.toStdString());
        const MaybeFileError error = SaveFileAtomically(dir.filePath(r.name), "new");
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->path, dir.filePath(r.name));
        EXPECT_TRUE(error->text.contains(QString::fromUtf16(r.says))) << error->text.toStdString();
        EXPECT_EQ(FolderEntries(dir.path()), before);
    }
    EXPECT_FALSE(QFileInfo(dir.filePath("fifo.csv")).isFile());
    EXPECT_TRUE(QFileInfo(dir.filePath("dangling.pdf")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing.pdf")));
    if (device) {
        struct stat s {};
        ASSERT_EQ(::lstat(QFile::encodeName(dir.filePath("null")).constData(), &s), 0);
        EXPECT_TRUE(S_ISCHR(s.st_mode));
    }

    // Through a link, and a link to a link: the file is replaced, the links stay.
    for (const char* name : {"to-file.pdf", "to-link.pdf"}) {
        const QByteArray bytes = QByteArray("written through ") + name;
        ASSERT_FALSE(SaveFileAtomically(dir.filePath(name), bytes).has_value());
        EXPECT_TRUE(QFileInfo(dir.filePath(name)).isSymLink());
        EXPECT_EQ(FileBytes(file), bytes);
        EXPECT_EQ(FolderEntries(dir.path()), before);
    }
    // A full disk through a link keeps the file it names.
    FailingDisk disk(3);
    ASSERT_TRUE(SaveFileAtomically(dir.filePath("to-file.pdf"), Writing(NewBytes(99), 9), disk)
                    .has_value());
    EXPECT_EQ(FileBytes(file), "written through to-link.pdf");
    EXPECT_EQ(FolderEntries(dir.path()), before);
}
#endif

TEST(AtomicSave, ATemporaryLeftByAnInterruptedSaveIsNamedWhenASaveFails) {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    ASSERT_TRUE(PutFile(path, OldBytes));
    const QString leftover = dir.filePath("report.pdf.a1B2c3");
    ASSERT_TRUE(PutFile(leftover, "half a report"));
    // Not of this file's form: other names, other lengths.
    ASSERT_TRUE(PutFile(dir.filePath("report.pdf.a1B2c"), "x"));
    ASSERT_TRUE(PutFile(dir.filePath("other.pdf.a1B2c3"), "x"));
    EXPECT_EQ(LeftoverSaveFiles(path), QStringList{leftover});

    FailingDisk disk(10);
    const MaybeFileError error = SaveFileAtomically(path, Writing(NewBytes(5000), 4), disk);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->text.contains(QDir::toNativeSeparators(leftover)))
        << error->text.toStdString();
    EXPECT_EQ(FileBytes(path), OldBytes);

    // A save that works leaves it alone (another program may be writing it)
    // and leaves no temporary of its own.
    ASSERT_FALSE(SaveFileAtomically(path, "new").has_value());
    EXPECT_EQ(FileBytes(leftover), "half a report");
    EXPECT_EQ(FolderEntries(dir.path()), (QStringList{"other.pdf.a1B2c3", "report.pdf",
                                                      "report.pdf.a1B2c", "report.pdf.a1B2c3"}));
}

// The real thing where it may be had: a 64 KiB tmpfs with a few KiB free.
TEST(AtomicSave, ARealFullDiskIsToldAsAFullDisk) {
    SmallTmpfs disk;
    if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs may be mounted here (needs root)";
    const QString path = disk.FilePath("data.STE");
    ASSERT_TRUE(PutFile(path, OldBytes));
    ASSERT_TRUE(disk.LeaveFree(12 * 1024));
    const QStringList before = FolderEntries(disk.Path());
    for (int pieces : {1, 2000}) {
        const MaybeFileError error = SaveFileAtomically(path, Writing(NewBytes(40 * 1024), pieces));
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->text.startsWith(u"ディスクがいっぱいで保存できません"))
            << error->text.toStdString();
        EXPECT_EQ(FileBytes(path), OldBytes);
        EXPECT_EQ(FolderEntries(disk.Path()), before);
    }
    // What fits is saved.
    ASSERT_FALSE(SaveCp932File(path, u"小さな新しい内容").has_value());
    QString back;
    ASSERT_FALSE(ReadCp932File(path, back).has_value());
    EXPECT_EQ(back, u"小さな新しい内容");
}

} // namespace
