// The one way every file the program writes is saved: whole or not at all.
// The bytes go to a temporary file beside the target, which replaces the
// target only when every byte was written, flushed and closed without a fault.
#pragma once

#include "common/FileError.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QFile;
class QIODevice;

// Why the disk refused a step of a save.
struct WriteFault {
    enum Kind { DiskFull, TooLarge, Other };
    Kind kind = Other;
    QString reason; // the system's words, told only for Other
};
using MaybeWriteFault = std::optional<WriteFault>;

// The steps of a save that reach the disk once the temporary file is open.
// Tests put one here that fails after some bytes, as a full disk does.
class SaveDisk {
public:
    virtual ~SaveDisk() = default;
    // Writes all size bytes to the file, or tells why not.
    virtual MaybeWriteFault Write(QFile& file, const char* data, qint64 size) = 0;
    // Makes what was written durable before the file replaces the target.
    virtual MaybeWriteFault Sync(QFile& file) = 0;
};

// The disk of the operating system.
class SystemSaveDisk final : public SaveDisk {
public:
    MaybeWriteFault Write(QFile& file, const char* data, qint64 size) override;
    MaybeWriteFault Sync(QFile& file) override;
};

// Writes a file's contents to the device it is given; false when it could not
// make them (a write refused by the device is noticed by the save on its own).
using SaveContent = std::function<bool(QIODevice& out)>;

// What a save did besides saving: the temporary files that saves of the same
// file left more than a day ago, which it removed.
struct SaveReport {
    QStringList removedLeftovers;
    // A line in the user's words for each removed file.
    QStringList Notes() const;
};

// Saves what content writes under path. Refuses, changing nothing, what
// SaveRefusal refuses; a link to a regular file is written through (the file
// it names is replaced, the link stays). The new file has the old one's mode,
// owner, group and extended attributes (its ACL) where the system lets them be
// kept, and its temporary file is never readable by more than the old file
// was. A failure leaves the old file as it was and no temporary file, and its
// text says what happened (the disk is full, ...) and what to do.
MaybeFileError SaveFileAtomically(const QString& path, const SaveContent& content);
MaybeFileError SaveFileAtomically(const QString& path, const SaveContent& content, SaveDisk& disk);
MaybeFileError SaveFileAtomically(const QString& path, const SaveContent& content, SaveDisk& disk,
                                  SaveReport* report);
MaybeFileError SaveFileAtomically(const QString& path, QByteArrayView bytes);

// What would stop a save to path, found before any byte is written: a folder,
// a device, a FIFO or a socket of that name, a link that leads nowhere, in a
// loop or to anything but a regular file, a missing folder, a name longer than
// 255 bytes or a path too long, a read-only file, no right to write the file
// or its folder. Empty when a save may go ahead. A job that
// writes several files asks this of every one before it writes the first.
std::optional<QString> SaveRefusal(const QString& path);

// True when a and b name one existing file (the same device and inode),
// whatever links, "." and ".." lead there. False when either does not exist.
bool IsSameFile(const QString& a, const QString& b);

// Several files saved as one: Add() gathers them, Commit() writes each to its
// temporary file and, only when every one is complete, lets them replace their
// targets. When a replacement still fails, the targets this batch already
// replaced are put back, so that a failed batch leaves every file as it was.
// Two entries that name one file are refused before anything is written.
class SaveBatch {
public:
    void Add(const QString& path, SaveContent content);
    MaybeFileError Commit();
    MaybeFileError Commit(SaveDisk& disk, SaveReport* report = nullptr);

private:
    struct Entry {
        QString path;
        SaveContent content;
    };
    std::vector<Entry> entries_;
};

// Removes the temporary files that saves of path left more than a day ago
// (the next save would remove them too) and tells which, so that a caller can
// name them before it writes.
SaveReport RemoveStaleSaveFiles(const QString& path);

// Temporary files beside path (named "NAME.XXXXXX", NAME shortened when the
// whole would pass 255 bytes) that an interrupted earlier save left behind.
QStringList LeftoverSaveFiles(const QString& path);
