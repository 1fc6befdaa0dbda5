/*
 * Decides whether a path can take a save and describes where it lands. CheckSaveTarget follows a
 * link to its file, splits that file into folder prefix and name, and fills identity and ownership
 * fields; if no save can be made, it returns a user-facing reason instead. TempBaseOf fixes the
 * base of temporary names so they stay within NameMax, and HasTempForm, IsTempNameOf and
 * LeftoverSaveFiles match folder entries against that base. IsStaleLeftover decides by age whether
 * a leftover may be removed. Unix checks use lstat, stat and faccessat on the name's bytes, while
 * other systems use QFileInfo.
 */
#include "common/SaveTarget.h"

#include "common/AtomicSave.h"
#include "common/FileStatus.h"
#include "platform/FileNameBytes.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The longest name most file systems take, in bytes (UTF-16 units on Windows).
constexpr qsizetype NameMax = 255;
constexpr qint64 SecondsInADay = 24 * 60 * 60;

QString NoName() {
    return QStringLiteral("保存するファイルの名前がないため保存できません");
}
QString IsFolder() {
    return QStringLiteral("同じ名前のフォルダーがあるため保存できません。別の名前を指定してください");
}
QString NotAFile() {
    return QStringLiteral("通常のファイルではない (装置や FIFO など) ため保存できません。"
                          "別の名前を指定してください");
}
QString DanglingLink() {
    return QStringLiteral("リンク先のファイルがないため保存できません。"
                          "リンクではない名前を指定してください");
}
QString LoopingLink() {
    return QStringLiteral("リンクがたどっても終わらない輪になっているため保存できません。"
                          "リンクではない名前を指定してください");
}
QString LinkToNonFile() {
    return QStringLiteral("リンク先が通常のファイルではない (フォルダーや装置など) ため"
                          "保存できません。別の名前を指定してください");
}
QString NoFolder() {
    return QStringLiteral("保存先のフォルダーがないため保存できません。フォルダーを作るか、"
                          "別の場所を指定してください");
}
QString NameTooLong() {
    return QStringLiteral("ファイル名が長すぎるため保存できません。名前は 255 バイト (全角文字"
                          "ではおよそ 85 文字) までにしてください");
}
QString PathTooLong() {
    return QStringLiteral("保存先のパスが長すぎるため保存できません。浅いフォルダーか短い名前を"
                          "指定してください");
}
QString ReadOnlyFile() {
    return QStringLiteral("ファイルが読み取り専用のため保存できません。書き込みを許可するか、"
                          "別の名前を指定してください");
}
QString ReadOnlyPlace() {
    return QStringLiteral("保存先が読み取り専用のため保存できません");
}
QString NoFolderRight() {
    return QStringLiteral("保存先のフォルダーに書き込む権限がないため保存できません");
}

// Gives -1 when there is no separator, so Split yields an empty prefix and the whole path as the
// name.
qsizetype LastSeparator(const QString& path) {
#ifdef Q_OS_WIN
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
#else
    return path.lastIndexOf(u'/');
#endif
}

// For example, "/a/b.csv" gives prefix "/a/" and name "b.csv", while "dir/" gives an empty name.
void Split(SaveTarget& target) {
    const qsizetype separator = LastSeparator(target.file);
    target.prefix = target.file.left(separator + 1);
    target.name = target.file.mid(separator + 1);
}

// Counted in the units names are limited by: bytes from FileNameToBytes on Unix, UTF-16 units on
// Windows.
qsizetype NameLength(const QString& name) {
#ifdef Q_OS_WIN
    return name.size();
#else
    return FileNameToBytes(name).size();
#endif
}

#ifdef Q_OS_UNIX

QString Unexamined(int error) {
    return QStringLiteral("保存先を調べられないため保存できません (%1)")
        .arg(QString::fromLocal8Bit(std::strerror(error)));
}

// Why a path could not be looked at, in the user's words.
QString LookupFault(int error) {
    switch (error) {
    case ELOOP:
        return LoopingLink();
    case ENOENT:
    case ENOTDIR:
        return NoFolder();
    case ENAMETOOLONG:
        return PathTooLong();
    case EACCES:
        return NoFolderRight();
    default:
        return Unexamined(error);
    }
}

bool WritableAt(const QByteArray& path, int what, int& error) {
    // AT_EACCESS checks with the effective user and group rather than the real ones.
    if (::faccessat(AT_FDCWD, path.constData(), what, AT_EACCESS) == 0) return true;
    error = errno;
    return false;
}

#endif

} // namespace

bool SaveTarget::SameFileAs(const SaveTarget& other) const {
#ifdef Q_OS_UNIX
    // Two existing targets match when device and inode agree. Two new ones match when they share
    // the folder's device and inode and also the name.
    return exists == other.exists && device == other.device && inode == other.inode &&
           (exists || name == other.name);
#else
    // Without inodes, the absolute paths are compared ignoring case.
    return QFileInfo(file).absoluteFilePath().compare(QFileInfo(other.file).absoluteFilePath(),
                                                      Qt::CaseInsensitive) == 0;
#endif
}

#ifdef Q_OS_UNIX

std::optional<QString> CheckSaveTarget(const QString& path, SaveTarget& target) {
    target = SaveTarget{};
    target.file = path;
    const QByteArray bytes = FileNameToBytes(path);
    if (bytes.isEmpty()) return NoName();
    // The temporary file's path is the longer one.
    if (bytes.size() + 1 + TempSuffixLength >= PATH_MAX) return PathTooLong();
    Split(target);
    if (NameLength(target.name) > NameMax) return NameTooLong();

    struct stat info {};
    // lstat sees a link as a link; stat then follows it to judge what it points at.
    if (::lstat(bytes.constData(), &info) == 0) {
        if (S_ISLNK(info.st_mode)) {
            if (::stat(bytes.constData(), &info) != 0)
                return errno == ELOOP                        ? LoopingLink()
                       : errno == ENOENT || errno == ENOTDIR ? DanglingLink()
                                                             : Unexamined(errno);
            if (!S_ISREG(info.st_mode)) return LinkToNonFile();
            // The temporary file goes beside the file itself, or its rename
            // would replace the link.
            char* real = ::realpath(bytes.constData(), nullptr);
            if (!real) return Unexamined(errno);
            target.file = FileNameFromBytes(real);
            std::free(real);
            Split(target);
        } else if (S_ISDIR(info.st_mode)) {
            return IsFolder();
        } else if (!S_ISREG(info.st_mode)) {
            return NotAFile();
        }
        target.exists = true;
    } else if (errno != ENOENT) {
        return LookupFault(errno);
    }
    // An empty name means the path ends in a separator.
    if (target.name.isEmpty()) return IsFolderAt(path) ? IsFolder() : NoFolder();

    // A bare name is checked against the current folder.
    const QByteArray folder =
        FileNameToBytes(target.prefix.isEmpty() ? QStringLiteral(".") : target.prefix);
    struct stat folderInfo {};
    if (::stat(folder.constData(), &folderInfo) != 0) return LookupFault(errno);
    if (!S_ISDIR(folderInfo.st_mode)) return NoFolder();

    int error = 0;
    if (target.exists) {
        target.device = quint64(info.st_dev);
        target.inode = quint64(info.st_ino);
        // Only the permission bits, with setuid, setgid and sticky, are kept.
        target.mode = unsigned(info.st_mode & 07777);
        target.owner = unsigned(info.st_uid);
        target.group = unsigned(info.st_gid);
        // Marked read-only by its owner: root could write it, but the mark
        // says it is not to change.
        if ((info.st_mode & 0222) == 0) return ReadOnlyFile();
        // EROFS means the file system itself is read-only; any other refusal is reported as a
        // read-only file.
        if (!WritableAt(FileNameToBytes(target.file), W_OK, error))
            return error == EROFS ? ReadOnlyPlace() : ReadOnlyFile();
    } else {
        target.device = quint64(folderInfo.st_dev);
        target.inode = quint64(folderInfo.st_ino);
    }
    // The folder needs both write and search rights, because the temporary file goes beside the
    // target.
    if (!WritableAt(folder, W_OK | X_OK, error))
        return error == EROFS ? ReadOnlyPlace() : NoFolderRight();
    return std::nullopt;
}

bool IsSameFile(const QString& a, const QString& b) {
    struct stat first {};
    struct stat second {};
    // stat follows links on both paths, and an empty or unreadable path counts as different.
    return !a.isEmpty() && !b.isEmpty() && ::stat(FileNameToBytes(a).constData(), &first) == 0 &&
           ::stat(FileNameToBytes(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool IsStaleLeftover(const QString& path) {
    struct stat info {};
    if (::lstat(FileNameToBytes(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // For example, a leftover written 25 hours ago passes this check, while one written 23 hours
    // ago is kept.
    if (now - qint64(info.st_mtime) <= SecondsInADay) return false;
    // A second name of a file is what a batch keeps of the file it replaces:
    // its times are the old file's, and only the change time (of making the
    // link) tells whether that batch may still be running.
    return info.st_nlink == 1 || now - qint64(info.st_ctime) > SecondsInADay;
}

#else

std::optional<QString> CheckSaveTarget(const QString& path, SaveTarget& target) {
    target = SaveTarget{};
    target.file = path;
    if (path.isEmpty()) return NoName();
    const QFileInfo info(path);
    if (info.isSymLink()) {
        // canonicalFilePath is empty when the link's target is missing, which is read as a
        // dangling link.
        const QString linked = info.canonicalFilePath();
        if (linked.isEmpty()) return DanglingLink();
        if (!QFileInfo(linked).isFile()) return LinkToNonFile();
        target.file = linked;
    } else if (info.isDir()) {
        return IsFolder();
    } else if (info.exists() && !info.isFile()) {
        return NotAFile();
    }
    Split(target);
    if (target.name.isEmpty()) return IsFolder();
    if (NameLength(target.name) > NameMax) return NameTooLong();
    if (!QFileInfo(QFileInfo(target.file).absolutePath()).isDir()) return NoFolder();
    const QFileInfo file(target.file);
    target.exists = file.exists();
    if (target.exists && !file.isWritable()) return ReadOnlyFile();
    return std::nullopt;
}

bool IsSameFile(const QString& a, const QString& b) {
    std::error_code error;
    // This overload of equivalent reports failure through error instead of throwing, so a missing
    // path gives false.
    return std::filesystem::equivalent(QFileInfo(a).filesystemFilePath(),
                                       QFileInfo(b).filesystemFilePath(), error) &&
           !error;
}

bool IsStaleLeftover(const QString& path) {
    const QFileInfo info(path);
    // Only the modification time is consulted here.
    return info.isFile() &&
           info.lastModified().secsTo(QDateTime::currentDateTime()) > SecondsInADay;
}

#endif

std::optional<QString> SaveRefusal(const QString& path) {
    SaveTarget target;
    return CheckSaveTarget(path, target);
}

QString TempBaseOf(const QString& name) {
    // The base may take 255 bytes less the dot and six suffix characters, so 248.
    constexpr qsizetype room = NameMax - 1 - TempSuffixLength;
    if (NameLength(name) <= room) return name;
    // The extension says what the file is; the stem gives way.
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    QString stem = name.left(name.size() - extension.size());
    const auto dropLastCharacter = [](QString& text) {
        // A surrogate pair is chopped as one, so no character is split in half.
        const bool pair = text.size() >= 2 && text.back().isLowSurrogate() &&
                          text[text.size() - 2].isHighSurrogate();
        text.chop(pair ? 2 : 1);
    };
    while (!stem.isEmpty() && NameLength(stem + extension) > room)
        dropLastCharacter(stem);
    if (!stem.isEmpty()) return stem + extension;
    // Only when the extension alone is too long is the whole name cut from its end.
    QString whole = name;
    while (NameLength(whole) > room)
        dropLastCharacter(whole);
    return whole;
}

namespace {

bool HasTempForm(const QString& entry, const QString& base) {
    // For example, with base "a.csv", "a.csv.Xy12Z9" has the form (5 + 1 + 6 characters), while
    // "a.csv.tmp" and suffixes with non-ASCII letters do not.
    if (entry.size() != base.size() + 1 + TempSuffixLength || !entry.startsWith(base) ||
        entry[base.size()] != u'.')
        return false;
    for (qsizetype i = base.size() + 1; i < entry.size(); ++i)
        if (!(entry[i].isLetterOrNumber() && entry[i].unicode() < 0x80)) return false;
    return true;
}

} // namespace

bool IsTempNameOf(const QString& entry, const QString& name) {
    return HasTempForm(entry, TempBaseOf(name));
}

QStringList LeftoverSaveFiles(const QString& path) {
    SaveTarget target;
    target.file = path;
    Split(target);
    QStringList found;
    if (target.name.isEmpty()) return found;
    QString prefix = target.prefix;
#ifdef Q_OS_UNIX
    // A relative prefix is made absolute against the current folder, so each path returned stays
    // usable after the current folder changes.
    if (!path.startsWith(u'/')) {
        if (char* here = ::getcwd(nullptr, 0)) {
            prefix = FileNameFromBytes(here) + u'/' + prefix;
            std::free(here);
        }
    }
#else
    if (QFileInfo(path).isRelative()) prefix = QDir::currentPath() + u'/' + prefix;
#endif
    QStringList entries = NamesInFolder(prefix.isEmpty() ? QStringLiteral(".") : prefix);
    // Sorting gives the list a fixed order, whatever order the folder listing comes in.
    entries.sort();
    const QString base = TempBaseOf(target.name);
    // An entry must have the temporary form, pass IsRegularFileAt and fail IsLinkAt to be listed.
    for (const QString& entry : entries)
        if (HasTempForm(entry, base) && IsRegularFileAt(prefix + entry) &&
            !IsLinkAt(prefix + entry))
            found << prefix + entry;
    return found;
}
