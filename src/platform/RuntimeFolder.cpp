/*
 * Creates or reuses a per-user folder under parent with mkdir. It is accepted only after lstat
 * checks on its type, owner and mode.
 */
#include "platform/RuntimeFolder.h"

#include <QtGlobal>
#include <cerrno>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

QString MakePrivateRuntimeFolder(const QString& parent) {
#ifdef Q_OS_UNIX
    const QByteArray folder =
        parent.toLocal8Bit() + "/runtime-pelvaro-" + QByteArray::number(qulonglong(::getuid()));
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) return {};
    struct stat info {};
    // lstat rejects a symlink in its place, and an existing folder must match the owner and exact
    // mode 0700.
    if (::lstat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
        info.st_uid == ::getuid() && (info.st_mode & 0777) == 0700)
        return QString::fromLocal8Bit(folder);
    return {};
#else
    Q_UNUSED(parent);
    return {};
#endif
}
