#include "common/AtomicSave.h"

#include "common/FileStatus.h"
#include "common/SaveTarget.h"
#include "platform/FileNameBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

namespace {

// The writers hand over many small pieces (a PDF writes an object a line); the
// disk is asked in steps of this size.
constexpr qsizetype BufferBytes = 256 * 1024;

MaybeWriteFault FaultOfErrno(int error) {
    if (error == ENOSPC
#ifdef EDQUOT
        || error == EDQUOT
#endif
    )
        return WriteFault{WriteFault::DiskFull, {}};
    if (error == EFBIG) return WriteFault{WriteFault::TooLarge, {}};
    return WriteFault{WriteFault::Other, QString::fromLocal8Bit(std::strerror(error))};
}

MaybeWriteFault FaultOfFile(const QFile& file) {
    if (file.error() == QFileDevice::ResourceError) return WriteFault{WriteFault::DiskFull, {}};
    return WriteFault{WriteFault::Other, file.errorString()};
}

// The text of a fault, in the user's words, with what to do about it.
QString TextOf(const WriteFault& fault, bool oldFileKept) {
    QString text;
    switch (fault.kind) {
    case WriteFault::DiskFull:
        text = QStringLiteral("ディスクがいっぱいで保存できません。ディスクに空きを作ってから、"
                              "もう一度保存してください");
        break;
    case WriteFault::TooLarge:
        text = QStringLiteral("ファイルが大きすぎて保存できません。この場所に置けるファイルの"
                              "大きさを超えています");
        break;
    case WriteFault::Other: {
        text = QStringLiteral("書き込みに失敗したため保存できません");
        // The system's own words help only when they say something.
        const QString reason = fault.reason.trimmed();
        if (!reason.isEmpty() && reason.compare(u"Unknown error", Qt::CaseInsensitive) != 0)
            text += QStringLiteral(" (%1)").arg(reason);
        break;
    }
    }
    if (oldFileKept) text += QStringLiteral("。元のファイルは変更していません");
    return text;
}

QString RandomSuffix() {
    static constexpr char letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < TempSuffixLength; ++i)
        suffix +=
            QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return suffix;
}

QString NewTempName(const SaveTarget& target) {
    return target.prefix + TempBaseOf(target.name) + u'.' + RandomSuffix();
}

QString OldFileKept(bool existed) {
    return existed ? QStringLiteral("。元のファイルは変更していません") : QString();
}

// The file operations of a save under the names' own bytes; each answers 0 or
// the system's error number.
int RemoveAt(const QString& path) {
#ifdef Q_OS_UNIX
    return ::unlink(FileNameToBytes(path).constData()) == 0 ? 0 : errno;
#else
    return QFile::remove(path) ? 0 : EIO;
#endif
}

int RenameAt(const QString& from, const QString& to) {
#ifdef Q_OS_UNIX
    return ::rename(FileNameToBytes(from).constData(), FileNameToBytes(to).constData()) == 0
               ? 0
               : errno;
#else
    std::error_code error;
    std::filesystem::rename(QFileInfo(from).filesystemFilePath(),
                            QFileInfo(to).filesystemFilePath(), error);
    return error ? (error.value() ? error.value() : EIO) : 0;
#endif
}

QString RenameFaultText(int error, bool existed) {
#ifdef Q_OS_UNIX
    if (const MaybeWriteFault f = FaultOfErrno(error); f->kind != WriteFault::Other)
        return TextOf(*f, existed);
    const std::string reason = std::strerror(error);
#else
    // The number std::filesystem gave, in the system's own category.
    const std::string reason = std::system_category().message(error);
#endif
    return TextOf(WriteFault{WriteFault::Other, QString::fromLocal8Bit(reason)}, existed);
}

// The reason a temporary file could not be made in the target's folder.
QString CreateFaultText(const SaveTarget& target, int error) {
    if (!IsFolderAt(target.prefix.isEmpty() ? QStringLiteral(".") : target.prefix))
        return QStringLiteral("保存先のフォルダーがないため保存できません");
    if (error == EACCES || error == EPERM)
        return QStringLiteral("保存先のフォルダーに書き込む権限がないため保存できません");
#ifdef EROFS
    if (error == EROFS) return QStringLiteral("保存先が読み取り専用のため保存できません");
#endif
    if (error == ENAMETOOLONG) return QStringLiteral("保存先のパスが長すぎるため保存できません");
    return RenameFaultText(error ? error : EIO, target.exists);
}

#ifdef Q_OS_UNIX

// Copies the extended attributes of the file at from to the open file fd. An
// access ACL (kept there as "system.posix_acl_access") that cannot be copied
// fails the save, as the new file might then be readable by more people;
// other attributes go where the file system and the rights let them.
int CopyAttributes(const QByteArray& from, int fd) {
    ssize_t size = ::listxattr(from.constData(), nullptr, 0);
    if (size <= 0) return 0;
    QByteArray names(size, '\0');
    size = ::listxattr(from.constData(), names.data(), std::size_t(names.size()));
    if (size <= 0) return 0;
    for (const QByteArray& name : names.left(size).split('\0')) {
        if (name.isEmpty()) continue;
        ssize_t length = ::getxattr(from.constData(), name.constData(), nullptr, 0);
        if (length < 0) continue;
        QByteArray value(length, '\0');
        length =
            ::getxattr(from.constData(), name.constData(), value.data(), std::size_t(value.size()));
        if (length < 0) continue;
        if (::fsetxattr(fd, name.constData(), value.constData(), std::size_t(length), 0) == 0)
            continue;
        const int error = errno;
        if (error != ENOTSUP && error != EOPNOTSUPP && name.startsWith("system.posix_acl"))
            return error;
    }
    return 0;
}

// Gives the new temporary file fd what the target has, before any byte is
// written to it: owner and group, extended attributes, then the mode (last:
// a change of owner clears the set-id bits, and setting an ACL sets the mode).
int KeepAttributes(const SaveTarget& target, int fd) {
    unsigned mode = target.mode;
    if (::fchown(fd, uid_t(target.owner), gid_t(target.group)) != 0 &&
        ::fchown(fd, uid_t(-1), gid_t(target.group)) != 0) {
        // Not root and not of the target's group: the file's group is
        // another, which may read no more than everyone else.
        struct stat info {};
        if (::fstat(fd, &info) != 0 || info.st_gid != gid_t(target.group))
            mode = (mode & ~070u) | ((mode & 07u) << 3);
    }
    if (const int error = CopyAttributes(FileNameToBytes(target.file), fd)) return error;
    return ::fchmod(fd, mode_t(mode)) == 0 ? 0 : errno;
}

// Opens a new temporary file beside the target. Its first mode is narrowed by
// the umask, so it never lets more people read it than the target does; an
// existing target's mode is then given exactly. A new target's file gets the
// mode any new file gets.
std::optional<QString> CreateTemp(const SaveTarget& target, QString& tempPath, int& fd) {
    int error = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = NewTempName(target);
        const QByteArray bytes = FileNameToBytes(tempPath);
        fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    mode_t(target.exists ? target.mode & 0777 : 0666));
        if (fd < 0) {
            error = errno;
            if (error == EEXIST || error == EINTR) continue;
            break;
        }
        if (!target.exists) return std::nullopt;
        error = KeepAttributes(target, fd);
        if (error == 0) return std::nullopt;
        ::close(fd);
        ::unlink(bytes.constData());
        fd = -1;
        return QStringLiteral("元のファイルのアクセス権 (ACL) を新しいファイルに移せないため"
                              "保存できません (%1)")
                   .arg(QString::fromLocal8Bit(std::strerror(error))) +
               OldFileKept(true);
    }
    return CreateFaultText(target, error);
}

#else

std::optional<QString> CreateTemp(const SaveTarget& target, QFile& temp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp.setFileName(NewTempName(target));
        if (temp.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return std::nullopt;
        if (!temp.exists()) break; // not a clash of names: it will not get better
    }
    if (!IsFolderAt(target.prefix.isEmpty() ? QStringLiteral(".") : target.prefix))
        return CreateFaultText(target, 0);
    return TextOf(*FaultOfFile(temp), target.exists);
}

#endif

// One file of a save on its way: its target, the temporary file written for
// it, and (in a batch) the old file kept aside until every file is replaced.
struct PendingSave {
    QString path; // as the caller named it
    SaveTarget target;
    QStringList leftovers; // of saves that may still be running, told on failure
    QString temp;
    QString backup;
    bool backupAside = false; // the old file was renamed, not linked
    bool replaced = false;

    FileError Failure(QString text) const {
        for (const QString& leftover : leftovers)
            text += QStringLiteral("。前に中断された保存の一時ファイル %1 が残っています"
                                   " (不要なら削除してください)")
                        .arg(QDir::toNativeSeparators(leftover));
        return FileError{path, text};
    }
};

// Looks at the target, and removes what saves of it left more than a day ago.
MaybeFileError Prepare(const QString& path, PendingSave& save, SaveReport* report) {
    save.path = path;
    if (const std::optional<QString> refusal = CheckSaveTarget(path, save.target))
        return FileError{path, *refusal};
    const SaveReport removed = RemoveStaleSaveFiles(save.target.file);
    if (report) report->removedLeftovers << removed.removedLeftovers;
    save.leftovers = LeftoverSaveFiles(save.target.file);
    return std::nullopt;
}
// The open temporary file as the writers see it: pieces are gathered and
// handed to the disk in large steps, and the first refusal sticks, so that a
// writer that does not look at what write() returns (the PDF writer does not)
// still cannot make a damaged file pass.
class SaveDevice final : public QIODevice {
public:
    SaveDevice(QFile& file, SaveDisk& disk) : file_(file), disk_(disk) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    // Hands what is gathered to the disk; false once anything was refused.
    bool Flush() {
        if (!fault_ && !buffer_.isEmpty()) {
            fault_ = disk_.Write(file_, buffer_.constData(), buffer_.size());
            buffer_.clear();
        }
        return !fault_;
    }
    const MaybeWriteFault& Fault() const { return fault_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (fault_) return -1;
        if (buffer_.isEmpty() && size >= BufferBytes) {
            fault_ = disk_.Write(file_, data, size);
            return fault_ ? -1 : size;
        }
        buffer_.append(data, size);
        if (buffer_.size() >= BufferBytes && !Flush()) return -1;
        return size;
    }

private:
    QFile& file_;
    SaveDisk& disk_;
    QByteArray buffer_;
    MaybeWriteFault fault_;
};

// Writes the whole contents to a new temporary file and closes it.
MaybeFileError WriteTemp(PendingSave& save, const SaveContent& content, SaveDisk& disk) {
    const bool existed = save.target.exists;
    QFile temp;
    QString tempPath;
#ifdef Q_OS_UNIX
    int fd = -1;
    if (std::optional<QString> text = CreateTemp(save.target, tempPath, fd))
        return save.Failure(*text);
    // Unbuffered: the save does its own buffering and must see every refusal.
    if (!temp.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::DontCloseHandle)) {
        ::close(fd);
        RemoveAt(tempPath);
        return save.Failure(TextOf(*FaultOfFile(temp), existed));
    }
#else
    if (std::optional<QString> text = CreateTemp(save.target, temp)) return save.Failure(*text);
    tempPath = temp.fileName();
#endif

    MaybeWriteFault fault;
    bool made = false;
    {
        SaveDevice device(temp, disk);
        made = content(device);
        device.Flush();
        fault = device.Fault();
    }
    if (!fault) fault = disk.Sync(temp);
    temp.close(); // a failure to close can be the first word of a full disk
    if (!fault && temp.error() != QFileDevice::NoError) fault = FaultOfFile(temp);
#ifdef Q_OS_UNIX
    if (::close(fd) != 0 && errno != EINTR && !fault) fault = FaultOfErrno(errno);
#endif
    if (fault || !made) {
        RemoveAt(tempPath);
        return save.Failure(fault ? TextOf(*fault, existed)
                                  : QStringLiteral("内容を作れなかったため保存できません") +
                                        OldFileKept(existed));
    }
#ifndef Q_OS_UNIX
    if (existed) QFile::setPermissions(tempPath, QFileInfo(save.target.file).permissions());
#endif
    save.temp = tempPath;
    return std::nullopt;
}

// Lets the written temporary file replace the target.
MaybeFileError Replace(PendingSave& save) {
    if (const int error = RenameAt(save.temp, save.target.file)) {
        RemoveAt(save.temp);
        save.temp.clear();
        return save.Failure(RenameFaultText(error, save.target.exists));
    }
    save.temp.clear();
    save.replaced = true;
    return std::nullopt;
}

#ifdef Q_OS_UNIX
// The target is still the file that was looked at when the batch began.
bool StillTheTarget(const SaveTarget& target) {
    struct stat info {};
    return ::lstat(FileNameToBytes(target.file).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
           quint64(info.st_dev) == target.device && quint64(info.st_ino) == target.inode;
}
#endif

// Keeps the old file under a second name until the batch is done, then
// replaces it. A hard link keeps the target in place all the while; where the
// file system has none, the old file is renamed aside for the moment.
MaybeFileError ReplaceKeepingOld(PendingSave& save) {
    if (save.target.exists) {
#ifdef Q_OS_UNIX
        if (!StillTheTarget(save.target))
            return save.Failure(
                QStringLiteral("保存の途中で保存先が別のものに置き換えられたため保存できません"));
#endif
        int error = EEXIST;
        for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
            save.backup = NewTempName(save.target);
#ifdef Q_OS_UNIX
            error = ::link(FileNameToBytes(save.target.file).constData(),
                           FileNameToBytes(save.backup).constData()) == 0
                        ? 0
                        : errno;
            if (error == EPERM || error == ENOTSUP || error == EMLINK || error == ENOSYS)
#endif
            {
                save.backupAside = true;
                error = RenameAt(save.target.file, save.backup);
            }
        }
        if (error) {
            save.backup.clear();
            save.backupAside = false;
            return save.Failure(RenameFaultText(error, true));
        }
    }
    if (MaybeFileError error = Replace(save)) {
        if (save.backupAside && RenameAt(save.backup, save.target.file) == 0) save.backup.clear();
        return error;
    }
    return std::nullopt;
}

// Puts back every target the batch replaced; names those it could not.
QStringList PutBack(std::vector<PendingSave>& saves) {
    QStringList failed;
    for (auto it = saves.rbegin(); it != saves.rend(); ++it) {
        if (!it->replaced) continue;
        const int error = it->backup.isEmpty() ? RemoveAt(it->target.file)
                                               : RenameAt(it->backup, it->target.file);
        if (error == 0) {
            it->backup.clear();
            it->replaced = false;
        } else {
            failed << (it->backup.isEmpty() ? QDir::toNativeSeparators(it->path)
                                            : QStringLiteral("%1 (元の内容は %2)")
                                                  .arg(QDir::toNativeSeparators(it->path),
                                                       QDir::toNativeSeparators(it->backup)));
            it->backup.clear(); // the only copy of the old file now: kept
        }
    }
    return failed;
}

} // namespace

MaybeWriteFault SystemSaveDisk::Write(QFile& file, const char* data, qint64 size) {
#ifdef Q_OS_UNIX
    // Straight to the descriptor: a write that stops short at a full disk is
    // tried again for the rest, which then reports why.
    const int fd = file.handle();
    while (size > 0) {
        const ssize_t n = ::write(fd, data, std::size_t(size));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FaultOfErrno(errno);
        if (n == 0) return FaultOfErrno(EIO);
        data += n;
        size -= n;
    }
    return std::nullopt;
#else
    while (size > 0) {
        const qint64 n = file.write(data, size);
        if (n <= 0) return FaultOfFile(file);
        data += n;
        size -= n;
    }
    return std::nullopt;
#endif
}

MaybeWriteFault SystemSaveDisk::Sync(QFile& file) {
#ifdef Q_OS_UNIX
    // Some file systems learn that the disk is full only here.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return FaultOfErrno(errno);
#else
    if (!file.flush()) return FaultOfFile(file);
#endif
    return std::nullopt;
}

QStringList SaveReport::Notes() const {
    QStringList notes;
    for (const QString& removed : removedLeftovers)
        notes << QStringLiteral("前に中断された保存の一時ファイル %1 を削除しました"
                                " (1 日以上前に残されたものです)")
                     .arg(QDir::toNativeSeparators(removed));
    return notes;
}

SaveReport RemoveStaleSaveFiles(const QString& path) {
    SaveReport report;
    SaveTarget target;
    if (CheckSaveTarget(path, target)) return report;
    for (const QString& leftover : LeftoverSaveFiles(target.file))
        if (IsStaleLeftover(leftover) && RemoveAt(leftover) == 0)
            report.removedLeftovers << leftover;
    return report;
}

MaybeFileError SaveFileAtomically(const QString& path, const SaveContent& content) {
    SystemSaveDisk disk;
    return SaveFileAtomically(path, content, disk, nullptr);
}

MaybeFileError SaveFileAtomically(const QString& path, QByteArrayView bytes) {
    return SaveFileAtomically(path, [bytes](QIODevice& out) {
        return out.write(bytes.data(), bytes.size()) == bytes.size();
    });
}

MaybeFileError SaveFileAtomically(const QString& path, const SaveContent& content, SaveDisk& disk) {
    return SaveFileAtomically(path, content, disk, nullptr);
}

MaybeFileError SaveFileAtomically(const QString& path, const SaveContent& content, SaveDisk& disk,
                                  SaveReport* report) {
    PendingSave save;
    if (MaybeFileError error = Prepare(path, save, report)) return error;
    if (MaybeFileError error = WriteTemp(save, content, disk)) return error;
    return Replace(save);
}

void SaveBatch::Add(const QString& path, SaveContent content) {
    entries_.push_back({path, std::move(content)});
}

MaybeFileError SaveBatch::Commit() {
    SystemSaveDisk disk;
    return Commit(disk, nullptr);
}

MaybeFileError SaveBatch::Commit(SaveDisk& disk, SaveReport* report) {
    std::vector<PendingSave> saves(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (MaybeFileError error = Prepare(entries_[i].path, saves[i], report)) return error;
        for (std::size_t j = 0; j < i; ++j)
            if (saves[j].target.SameFileAs(saves[i].target))
                return FileError{
                    entries_[i].path,
                    QStringLiteral("%1 と同じファイルのため、一度に両方は保存できません")
                        .arg(QDir::toNativeSeparators(entries_[j].path))};
    }
    const auto others = [&](FileError error) {
        if (entries_.size() > 1)
            error.text += QStringLiteral("。一緒に保存するほかのファイルも変更していません");
        return error;
    };
    const auto discard = [&] {
        for (PendingSave& save : saves) {
            if (!save.temp.isEmpty()) RemoveAt(save.temp);
            if (!save.backup.isEmpty()) RemoveAt(save.backup);
        }
    };

    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (MaybeFileError error = WriteTemp(saves[i], entries_[i].content, disk)) {
            discard();
            return others(*error);
        }
    for (PendingSave& save : saves)
        if (MaybeFileError error = ReplaceKeepingOld(save)) {
            const QStringList notPutBack = PutBack(saves);
            discard();
            if (notPutBack.isEmpty()) return others(*error);
            error->text += QStringLiteral("。すでに置き換えたファイルを元に戻せませんでした: %1")
                               .arg(notPutBack.join(QStringLiteral("、")));
            return error;
        }
    discard();
    return std::nullopt;
}
