#include "common/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

QString WithSeparator(QString folder) {
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

// Tries to create a file, since permission bits alone do not tell (ACLs,
// read-only mounts, protected program folders).
bool CanCreateFilesIn(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("pelvaro-probe-XXXXXX")));
    return probe.open();
}

} // namespace

QString ExecutableFolder() {
    return WithSeparator(QCoreApplication::applicationDirPath());
}

QString InstalledDataFolder(const QString& executableFolder) {
    if (executableFolder.isEmpty()) return {};
    const QString folder =
        QDir::cleanPath(QDir(executableFolder).filePath(QStringLiteral("../share/pelvaro")));
    return QFileInfo(folder).isDir() ? WithSeparator(folder) : QString();
}

QString ChooseProgramFolder(const QString& executableFolder) {
    if (InstalledDataFolder(executableFolder).isEmpty() && CanCreateFilesIn(executableFolder))
        return WithSeparator(executableFolder);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty()) return WithSeparator(executableFolder);
    QDir().mkpath(data);
    return WithSeparator(data);
}

QString FindFileNoCase(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) return {};
    if (QFileInfo(dir.filePath(name)).isFile()) return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    }
    return {};
}

QString FindProgramFile(const QString& programFolder, const QString& name) {
    return FindProgramFileFrom(programFolder,
                               QCoreApplication::instance() ? ExecutableFolder() : QString(), name);
}

QString FindProgramFileFrom(const QString& programFolder, const QString& executableFolder,
                            const QString& name) {
    QString path = FindFileNoCase(programFolder, name);
    if (path.isEmpty()) path = FindFileNoCase(executableFolder, name);
    if (path.isEmpty()) path = FindFileNoCase(InstalledDataFolder(executableFolder), name);
    return path;
}

QString FindShippedFile(const QString& name) {
    if (!QCoreApplication::instance()) return {};
    return FindFileNoCase(InstalledDataFolder(ExecutableFolder()), name);
}
