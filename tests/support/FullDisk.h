// Full disks for the save tests: a disk under the save routine that refuses
// bytes after a given count, and a real small tmpfs nearly filled (only where
// the tests may mount one: as root, outside a locked-down container).
#pragma once

#include "common/AtomicSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <sys/statvfs.h>
#endif

// Writes through to the real file until limit bytes have been written (the
// rest of that write is cut off, as a disk that fills up does), then answers
// every write with the fault. With failSync the writes pass and the final
// flush to disk is refused instead, as some file systems report a full disk.
class FailingDisk final : public SaveDisk {
public:
    explicit FailingDisk(qint64 limit, WriteFault::Kind kind = WriteFault::DiskFull,
                         bool failSync = false)
        : limit_(limit), kind_(kind), failSync_(failSync) {}

    MaybeWriteFault Write(QFile& file, const char* data, qint64 size) override {
        const qint64 room = failSync_ ? size : std::max<qint64>(0, limit_ - written_);
        const qint64 now = std::min(room, size);
        if (now > 0) {
            if (MaybeWriteFault fault = system_.Write(file, data, now)) return fault;
            written_ += now;
        }
        if (now < size) return WriteFault{kind_, QStringLiteral("Unknown error")};
        return std::nullopt;
    }
    MaybeWriteFault Sync(QFile& file) override {
        if (failSync_) return WriteFault{kind_, QStringLiteral("Unknown error")};
        return system_.Sync(file);
    }
    qint64 Written() const { return written_; }

private:
    SystemSaveDisk system_;
    qint64 limit_;
    qint64 written_ = 0;
    WriteFault::Kind kind_;
    bool failSync_;
};

// Every name in a folder, hidden ones too, sorted.
inline QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

inline QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool PutFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// A 64 KiB tmpfs mounted on a temporary folder for the life of the object,
// and a filler file that leaves only `room` bytes free on it.
class SmallTmpfs {
public:
    SmallTmpfs() {
#ifdef Q_OS_LINUX
        mounted_ = dir_.isValid() && ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(),
                                             "tmpfs", 0, "size=64k") == 0;
#endif
    }
    ~SmallTmpfs() {
#ifdef Q_OS_LINUX
        if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
#endif
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Mounted() const {
        return mounted_;
    }
    QString Path() const {
        return dir_.path();
    }
    QString FilePath(const QString& name) const {
        return dir_.filePath(name);
    }

    // Fills the disk with a file named "filler" until at most room bytes are free.
    bool LeaveFree(qint64 room) {
#ifdef Q_OS_LINUX
        struct statvfs s {};
        if (::statvfs(QFile::encodeName(dir_.path()).constData(), &s) != 0) return false;
        const qint64 free = qint64(s.f_bavail) * qint64(s.f_frsize);
        QFile filler(dir_.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::Append)) return false;
        const qint64 fill = free - room;
        return fill <= 0 || filler.write(QByteArray(fill, 'x')) == fill;
#else
        Q_UNUSED(room);
        return false;
#endif
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};
