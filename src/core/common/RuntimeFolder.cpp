/*
 * On Unix only, and only when XDG_RUNTIME_DIR is unset, creates a per-user folder in the temporary
 * folder and exports it.
 */
#include "common/RuntimeFolder.h"

#include <QDir>
#include <QtGlobal>
#include <cerrno>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

void UsePrivateRuntimeFolder() {
#ifdef Q_OS_UNIX
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QByteArray folder = QDir::tempPath().toLocal8Bit() + "/runtime-pelvaro-" +
                              QByteArray::number(qulonglong(::getuid()));
    // An existing folder (EEXIST) is exported only if lstat shows a real directory owned by this
    // user with mode exactly 0700, so a link or another user's folder is skipped.
    if (::mkdir(folder.constData(), 0700) == 0 || errno == EEXIST) {
        struct stat info {};
        if (::lstat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
            info.st_uid == ::getuid() && (info.st_mode & 0777) == 0700)
            qputenv("XDG_RUNTIME_DIR", folder);
    }
#endif
}
