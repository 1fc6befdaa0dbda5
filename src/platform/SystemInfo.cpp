/*
 * Reads Windows registry values through QSettings' native format, starts the system information
 * tool and reports the Windows version. On other systems these are stubs, apart from a search for
 * desktop tools.
 */
#include "platform/SystemInfo.h"

#include <QFileInfo>
#include <QOperatingSystemVersion>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace {

constexpr int MaxValueLength = 1024;

} // namespace

bool GetKeyValue(RegistryRoot root, const QString& keyName, const QString& valueName,
                 QString& value) {
    value.clear();
#ifdef Q_OS_WIN
    // Any root other than LocalMachine maps to HKEY_CURRENT_USER.
    const QString rootName = root == RegistryRoot::LocalMachine
                                 ? QStringLiteral("HKEY_LOCAL_MACHINE\\")
                                 : QStringLiteral("HKEY_CURRENT_USER\\");
    const QSettings key(rootName + keyName, QSettings::NativeFormat);
    if (key.status() != QSettings::NoError || !key.contains(valueName)) return false;
    const QVariant v = key.value(valueName);
    QString text;
    // Numbers become upper-case hexadecimal, so 255 reads as "FF" and an Int of -1 reads as
    // "FFFFFFFF" through toUInt. Any other value type fails.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
        text = QString::number(v.toUInt(), 16).toUpper();
        break;
    case QMetaType::QString:
        text = v.toString();
        break;
    default:
        return false;
    }
    // Longer text is cut to MaxValueLength characters, not rejected.
    value = text.left(MaxValueLength);
    return true;
#else
    Q_UNUSED(root);
    Q_UNUSED(keyName);
    Q_UNUSED(valueName);
    Q_UNUSED(MaxValueLength);
    return false;
#endif
}

bool StartSysInfo() {
#ifdef Q_OS_WIN
    QString path;
    // When the PATH value exists, the result of starting it is final, with no fallback to the
    // second key.
    if (GetKeyValue(RegistryRoot::LocalMachine,
                    QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                    QStringLiteral("PATH"), path))
        return QProcess::startDetached(path, {});
    if (GetKeyValue(RegistryRoot::LocalMachine,
                    QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                    QStringLiteral("MSINFO"), path)) {
        // This key gives only a folder, so the program name is appended and its presence checked
        // before starting.
        const QString program = path + QStringLiteral("\\MSINFO32.EXE");
        if (QFileInfo::exists(program)) return QProcess::startDetached(program, {});
    }
    return false;
#else
    // Elsewhere the desktop's own system information program, if one is
    // installed; started directly, without a shell.
    static const char* const candidates[] = {"hardinfo", "gnome-system-monitor", "kinfocenter",
                                             "lshw-gtk"};
    // Candidates are tried in order, and one found but failing to start passes on to the next.
    for (const char* name : candidates) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!program.isEmpty() && QProcess::startDetached(program, {})) return true;
    }
    return false;
#endif
}

std::optional<SystemVersion> QueryOsVersion() {
#ifdef Q_OS_WIN
    const QOperatingSystemVersion v = QOperatingSystemVersion::current();
    return SystemVersion{v.majorVersion(), v.minorVersion()};
#else
    // No version in the Windows sense: the program's own printer window and the
    // remembered printer choice are used (NewPrinterHandling 1).
    return std::nullopt;
#endif
}
