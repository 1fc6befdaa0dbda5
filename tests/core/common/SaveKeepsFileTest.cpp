// A save replaces the contents and keeps the rest of the file: its mode, owner,
// group and extended attributes; its temporary file is never readable by more
// than the file; temporary names fit the file system; what an old save left
// is cleaned up once it is surely dead.
#include "common/AtomicSave.h"
#include "common/FileStatus.h"
#include "platform/FileNameBytes.h"
#include "support/FullDisk.h"
#include "support/HookDisk.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

QByteArray Bytes(const QString& path) {
    return FileNameToBytes(path);
}

// The contents of a file under any name.
QByteArray BytesAt(const QString& path) {
    QFile file;
    return OpenForReading(path, file) ? file.readAll() : QByteArray("(none)");
}

struct stat StatOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(Bytes(path).constData(), &info), 0) << path.toStdString();
    return info;
}

unsigned ModeOf(const QString& path) {
    return unsigned(StatOf(path).st_mode & 07777);
}

// Sets the umask for the life of the object.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

TEST(SaveKeepsFile, ModeIsKeptAndTheTemporaryIsNeverMoreReadable) {
    struct Case {
        unsigned mode;
        mode_t umask;
    };
    const Case cases[] = {
        {0600, 022}, {0640, 022}, {0644, 077},      {0755, 022},
        {0604, 0},   {0660, 002}, {0400 | 0200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::number(c.mode, 8).toStdString() + " umask " +
                     QString::number(c.umask, 8).toStdString());
        const Umask umask(c.umask);
        QTemporaryDir dir;
        const QString path = dir.filePath("data.WLE");
        ASSERT_TRUE(PutFile(path, "old"));
        ASSERT_EQ(::chmod(Bytes(path).constData(), c.mode), 0);
        unsigned tempMode = 07777;
        HookDisk disk([&](QFile& temp, int) {
            struct stat info {};
            ASSERT_EQ(::fstat(temp.handle(), &info), 0);
            tempMode = unsigned(info.st_mode & 07777);
        });
        ASSERT_FALSE(SaveFileAtomically(
                         path, [](QIODevice& out) { return out.write("new") == 3; }, disk)
                         .has_value());
        EXPECT_EQ(tempMode & ~c.mode, 0u) << "temporary mode " << std::oct << tempMode;
        EXPECT_EQ(ModeOf(path), c.mode);
        EXPECT_EQ(FileBytes(path), "new");
    }
    // A new file gets what any new file gets.
    for (const mode_t mask : {mode_t(022), mode_t(077)}) {
        const Umask umask(mask);
        QTemporaryDir dir;
        const QString path = dir.filePath("new.csv");
        ASSERT_FALSE(SaveFileAtomically(path, "x").has_value());
        EXPECT_EQ(ModeOf(path), 0666u & ~unsigned(mask));
    }
}

TEST(SaveKeepsFile, OwnerGroupAndExtendedAttributesAreKept) {
    QTemporaryDir dir;
    const QString path = dir.filePath("owned.STE");
    ASSERT_TRUE(PutFile(path, "old"));
    ASSERT_EQ(::chmod(Bytes(path).constData(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(Bytes(path).constData(), 1234, 5678), 0);
    }

    const QByteArray value = "kept \x01\xFF value";
    const bool userAttributes = ::setxattr(Bytes(path).constData(), "user.pelvaro",
                                           value.constData(), std::size_t(value.size()), 0) == 0;
    // An access ACL (user 1234 may read, the mask lets the group read), as the
    // kernel keeps it: version 2, then tag, permissions and id of each entry.
    QByteArray acl;
    const auto put32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            acl += char((v >> (8 * i)) & 0xFF);
    };
    const auto entry = [&](quint16 tag, quint16 perm, quint32 id) {
        acl += char(tag & 0xFF), acl += char(tag >> 8);
        acl += char(perm & 0xFF), acl += char(perm >> 8);
        put32(id);
    };
    put32(2);
    entry(0x01, 6, 0xFFFFFFFF); // owner rw
    entry(0x02, 4, 4321);       // user 4321 r
    entry(0x04, 0, 0xFFFFFFFF); // group none
    entry(0x10, 4, 0xFFFFFFFF); // mask r
    entry(0x20, 0, 0xFFFFFFFF); // others none
    const bool acls = ::setxattr(Bytes(path).constData(), "system.posix_acl_access",
                                 acl.constData(), std::size_t(acl.size()), 0) == 0;
    const unsigned mode = ModeOf(path);

    ASSERT_FALSE(SaveFileAtomically(path, "new").has_value());
    EXPECT_EQ(FileBytes(path), "new");
    EXPECT_EQ(ModeOf(path), mode);
    if (root) {
        EXPECT_EQ(StatOf(path).st_uid, 1234u);
        EXPECT_EQ(StatOf(path).st_gid, 5678u);
    }
    const auto attribute = [&](const char* name) {
        QByteArray back(256, '\0');
        const ssize_t n = ::getxattr(Bytes(path).constData(), name, back.data(), 256);
        return n < 0 ? QByteArray() : back.left(n);
    };
    if (userAttributes) {
        EXPECT_EQ(attribute("user.pelvaro"), value);
    }
    if (acls) {
        EXPECT_EQ(attribute("system.posix_acl_access"), acl);
    }
    if (!root || !userAttributes || !acls)
        GTEST_SKIP() << "not all was checked: root " << root << ", user attributes "
                     << userAttributes << ", ACLs " << acls;
}

TEST(SaveKeepsFile, LeftoversOlderThanADayAreRemovedAndNamedYoungOnesKept) {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    ASSERT_TRUE(PutFile(path, "old"));
    const QString stale = dir.filePath("report.pdf.Ab12Cd");
    const QString young = dir.filePath("report.pdf.xY98zW");
    const QString staleOther = dir.filePath("other.pdf.Ab12Cd");
    for (const QString& leftover : {stale, young, staleOther})
        ASSERT_TRUE(PutFile(leftover, "half"));
    const auto age = [](const QString& file, qint64 seconds) {
        const timespec times[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
        return ::utimensat(AT_FDCWD, Bytes(file).constData(), times, 0) == 0;
    };
    ASSERT_TRUE(age(stale, 25 * 3600));
    ASSERT_TRUE(age(staleOther, 25 * 3600));
    ASSERT_TRUE(age(young, 23 * 3600));

    // A failed save names what is left, and removes only the dead one.
    SaveReport report;
    FailingDisk full(1);
    const MaybeFileError failed = SaveFileAtomically(
        path, [](QIODevice& out) { return out.write("new contents") == 12; }, full, &report);
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(report.removedLeftovers, QStringList{stale});
    ASSERT_EQ(report.Notes().size(), 1);
    EXPECT_TRUE(report.Notes()[0].contains(stale)) << report.Notes()[0].toStdString();
    EXPECT_TRUE(failed->text.contains(young));
    EXPECT_FALSE(failed->text.contains(stale));
    EXPECT_EQ(FolderEntries(dir.path()),
              (QStringList{"other.pdf.Ab12Cd", "report.pdf", "report.pdf.xY98zW"}));

    // A later save that works still leaves the young one.
    SystemSaveDisk system;
    SaveReport second;
    ASSERT_FALSE(SaveFileAtomically(
                     path, [](QIODevice& out) { return out.write("new") == 3; }, system, &second)
                     .has_value());
    EXPECT_TRUE(second.removedLeftovers.isEmpty());
    EXPECT_EQ(FolderEntries(dir.path()),
              (QStringList{"other.pdf.Ab12Cd", "report.pdf", "report.pdf.xY98zW"}));
}

// Names of 255 bytes, the most a name may have: their temporary names are
// shortened in the stem and still found as theirs.
TEST(SaveKeepsFile, TheLongestNamesSaveAndTheirLeftoversAreFound) {
    const QByteArray a251(251, 'a');
    QByteArray kana; // 83 three-byte characters, 249 bytes
    for (int i = 0; i < 83; ++i)
        kana += "\xE3\x81\x82";
    struct Case {
        const char* what;
        QByteArray name;
        QByteArray tempStart; // what the temporary name begins with
    };
    const Case cases[] = {
        {"ASCII", a251 + ".csv", QByteArray(244, 'a') + ".csv."},
        {"three-byte characters", kana + "xx.csv", kana.left(243) + ".csv."},
        {"no extension", QByteArray(255, 'b'), QByteArray(248, 'b') + "."},
        {"a long extension", "x." + QByteArray(253, 'e'), "x." + QByteArray(246, 'e') + "."},
        {"CP932 bytes", QByteArray(249, '\x82') + "\xA0.csv", QByteArray(244, '\x82') + ".csv."},
        {"exactly fits", QByteArray(248, 'c'), QByteArray(248, 'c') + "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.path() + u'/' + FileNameFromBytes(c.name);
        QStringList during;
        HookDisk disk([&](QFile&, int) { during = LeftoverSaveFiles(path); });
        ASSERT_FALSE(SaveFileAtomically(
                         path, [](QIODevice& out) { return out.write("x") == 1; }, disk)
                         .has_value());
        ASSERT_EQ(during.size(), 1);
        const QByteArray temp = FileNameToBytes(during[0].mid(dir.path().size() + 1));
        EXPECT_LE(temp.size(), 255);
        EXPECT_EQ(temp.size(), c.tempStart.size() + 6) << temp.constData();
        EXPECT_TRUE(temp.startsWith(c.tempStart)) << temp.constData();
        EXPECT_EQ(BytesAt(path), "x");
        EXPECT_EQ(NamesInFolder(dir.path()), QStringList{FileNameFromBytes(c.name)});

        // What a save of this name left a day ago goes with the next save.
        const QString stale = dir.path() + u'/' + FileNameFromBytes(c.tempStart + "Zz09Yy");
        const int fd = ::open(Bytes(stale).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ::close(fd);
        const timespec old[2] = {{time(nullptr) - 3 * 86400, 0}, {time(nullptr) - 3 * 86400, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, Bytes(stale).constData(), old, 0), 0);
        EXPECT_EQ(LeftoverSaveFiles(path), QStringList{stale});
        SaveReport report;
        SystemSaveDisk system;
        ASSERT_FALSE(SaveFileAtomically(
                         path, [](QIODevice& out) { return out.write("y") == 1; }, system, &report)
                         .has_value());
        EXPECT_EQ(report.removedLeftovers, QStringList{stale});
        EXPECT_EQ(BytesAt(path), "y");
        EXPECT_EQ(NamesInFolder(dir.path()), QStringList{FileNameFromBytes(c.name)});
    }
}

} // namespace
#endif
