// Questions about a file, asked of the file system under the name's own bytes
// (FileNameBytes.h): QFileInfo and QFile(path) turn bytes that are not UTF-8
// into U+FFFD and then look for another name.
#pragma once

#include <QString>
#include <QStringList>

class QFile;

enum class FileKind { Missing, RegularFile, Folder, Other };

// What path names, through links; Missing for a dangling or looping link too.
FileKind FileKindAt(const QString& path);
bool ExistsAt(const QString& path);
bool IsRegularFileAt(const QString& path);
bool IsFolderAt(const QString& path);
// True when path itself is a symbolic link (whatever it leads to).
bool IsLinkAt(const QString& path);
// The size of the regular file path names; -1 when it names none.
qint64 FileSizeAt(const QString& path);

// Opens path for reading under its bytes, without waiting for a writer when it
// is a FIFO. On failure file stays closed and reason (when given) holds the
// system's words.
bool OpenForReading(const QString& path, QFile& file, QString* reason = nullptr);

// The names in a folder, without "." and "..", as FileNameFromBytes gives them.
QStringList NamesInFolder(const QString& folder);
