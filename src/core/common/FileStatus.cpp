#include "common/FileStatus.h"

#include "platform/FileNameBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_UNIX

FileKind FileKindAt(const QString& path) {
    struct stat info {};
    if (path.isEmpty() || ::stat(FileNameToBytes(path).constData(), &info) != 0)
        return FileKind::Missing;
    if (S_ISREG(info.st_mode)) return FileKind::RegularFile;
    if (S_ISDIR(info.st_mode)) return FileKind::Folder;
    return FileKind::Other;
}

bool IsLinkAt(const QString& path) {
    struct stat info {};
    return !path.isEmpty() && ::lstat(FileNameToBytes(path).constData(), &info) == 0 &&
           S_ISLNK(info.st_mode);
}

qint64 FileSizeAt(const QString& path) {
    struct stat info {};
    if (path.isEmpty() || ::stat(FileNameToBytes(path).constData(), &info) != 0 ||
        !S_ISREG(info.st_mode))
        return -1;
    return qint64(info.st_size);
}

bool OpenForReading(const QString& path, QFile& file, QString* reason) {
    int fd = -1;
    do {
        fd = ::open(FileNameToBytes(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (reason) *reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Non-blocking was only for the opening; reads wait as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (reason) *reason = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

QStringList NamesInFolder(const QString& folder) {
    QStringList names;
    DIR* dir =
        ::opendir(FileNameToBytes(folder.isEmpty() ? QStringLiteral(".") : folder).constData());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name != "." && name != "..") names << FileNameFromBytes(name);
    }
    ::closedir(dir);
    return names;
}

#else

FileKind FileKindAt(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return FileKind::Missing;
    if (info.isFile()) return FileKind::RegularFile;
    if (info.isDir()) return FileKind::Folder;
    return FileKind::Other;
}

bool IsLinkAt(const QString& path) {
    return QFileInfo(path).isSymLink();
}

qint64 FileSizeAt(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}

bool OpenForReading(const QString& path, QFile& file, QString* reason) {
    file.setFileName(path);
    if (file.open(QIODevice::ReadOnly)) return true;
    if (reason) *reason = file.errorString();
    return false;
}

QStringList NamesInFolder(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

#endif

bool ExistsAt(const QString& path) {
    return FileKindAt(path) != FileKind::Missing;
}

bool IsRegularFileAt(const QString& path) {
    return FileKindAt(path) == FileKind::RegularFile;
}

bool IsFolderAt(const QString& path) {
    return FileKindAt(path) == FileKind::Folder;
}
