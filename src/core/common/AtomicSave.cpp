#include "common/AtomicSave.h"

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
#include <unistd.h>
#endif

namespace {

// The temporary file is "NAME." and this many letters or digits.
constexpr int TempSuffixLength = 6;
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

// A file whose name is that of the target, a dot and TempSuffixLength letters
// or digits: the form of the temporary files below.
bool IsTempNameOf(const QString& name, const QString& target) {
    if (name.size() != target.size() + 1 + TempSuffixLength || !name.startsWith(target) ||
        name[target.size()] != u'.')
        return false;
    for (qsizetype i = target.size() + 1; i < name.size(); ++i)
        if (!(name[i].isLetterOrNumber() && name[i].unicode() < 0x80)) return false;
    return true;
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

// What a save may replace: nothing yet, or a regular file, directly or through
// a link. Sets target to the file to replace; otherwise says why not.
std::optional<QString> CheckTarget(const QString& path, QString& target) {
    const QFileInfo info(path);
    target = path;
    if (info.isSymLink()) {
        const QString linked = info.canonicalFilePath();
        if (linked.isEmpty())
            return QStringLiteral("リンク先のファイルがないため保存できません。"
                                  "リンクではない名前を指定してください");
        if (!QFileInfo(linked).isFile())
            return QStringLiteral("リンク先が通常のファイルではない (フォルダーや装置など) ため"
                                  "保存できません。別の名前を指定してください");
        target = linked;
    } else if (info.isDir()) {
        return QStringLiteral("同じ名前のフォルダーがあるため保存できません");
    } else if (info.exists() && !info.isFile()) {
        return QStringLiteral("通常のファイルではない (装置や FIFO など) ため保存できません。"
                              "別の名前を指定してください");
    }
    const QFileInfo file(target);
    if (file.exists() && !file.isWritable())
        return QStringLiteral("ファイルが読み取り専用のため保存できません");
    return std::nullopt;
}

// The reason a temporary file could not be made in the target's folder.
QString CreateFaultText(const QString& target, const QFile& temp, int error) {
    const QFileInfo folder(QFileInfo(target).absolutePath());
    if (!folder.isDir()) return QStringLiteral("保存先のフォルダーがないため保存できません");
#ifdef Q_OS_UNIX
    if (error == EACCES || error == EPERM)
        return QStringLiteral("保存先のフォルダーに書き込む権限がないため保存できません");
    if (error == EROFS) return QStringLiteral("保存先が読み取り専用のため保存できません");
    if (error != 0) {
        const MaybeWriteFault fault = FaultOfErrno(error);
        if (fault->kind != WriteFault::Other) return TextOf(*fault, QFileInfo::exists(target));
    }
#else
    Q_UNUSED(error);
#endif
    return TextOf(*FaultOfFile(temp), QFileInfo::exists(target));
}

// Opens a new temporary file beside target; false with errorNumber set when none
// could be made.
bool CreateTemp(const QString& target, QFile& temp, int& errorNumber) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp.setFileName(target + u'.' + RandomSuffix());
        errno = 0;
        // Unbuffered: the save does its own buffering and must see every refusal.
        if (temp.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        errorNumber = errno;
        if (!temp.exists()) return false; // not a clash of names: it will not get better
    }
    return false;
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

std::filesystem::path FileSystemPath(const QString& path) {
    return QFileInfo(path).filesystemFilePath();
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

QStringList LeftoverSaveFiles(const QString& path) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    QStringList found;
    if (name.isEmpty()) return found;
    const QStringList entries =
        QDir(info.absolutePath())
            .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (IsTempNameOf(entry, name)) found << info.absoluteDir().filePath(entry);
    return found;
}

MaybeFileError SaveFileAtomically(const QString& path, const SaveContent& content) {
    SystemSaveDisk disk;
    return SaveFileAtomically(path, content, disk);
}

MaybeFileError SaveFileAtomically(const QString& path, QByteArrayView bytes) {
    return SaveFileAtomically(path, [bytes](QIODevice& out) {
        return out.write(bytes.data(), bytes.size()) == bytes.size();
    });
}

MaybeFileError SaveFileAtomically(const QString& path, const SaveContent& content, SaveDisk& disk) {
    QString target;
    if (const std::optional<QString> refusal = CheckTarget(path, target))
        return FileError{path, *refusal};
    const bool existed = QFileInfo::exists(target);
    // Left by a save that was cut off: worth knowing when this one fails too
    // (they may be what fills the disk).
    const QStringList leftovers = LeftoverSaveFiles(target);
    const auto failure = [&](QString text) {
        for (const QString& leftover : leftovers)
            text += QStringLiteral("。前に中断された保存の一時ファイル %1 が残っています"
                                   " (不要なら削除してください)")
                        .arg(QDir::toNativeSeparators(leftover));
        return FileError{path, text};
    };

    QFile temp;
    int createError = 0;
    if (!CreateTemp(target, temp, createError))
        return failure(CreateFaultText(target, temp, createError));
    const QString tempName = temp.fileName();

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
    if (fault || !made) {
        QFile::remove(tempName);
        return failure(
            fault ? TextOf(*fault, existed)
                  : QStringLiteral("内容を作れなかったため保存できません") +
                        (existed ? QStringLiteral("。元のファイルは変更していません") : QString()));
    }
    if (existed) QFile::setPermissions(tempName, QFileInfo(target).permissions());

    std::error_code renamed;
    std::filesystem::rename(FileSystemPath(tempName), FileSystemPath(target), renamed);
    if (renamed) {
        QFile::remove(tempName);
#ifdef Q_OS_UNIX
        if (const MaybeWriteFault f = FaultOfErrno(renamed.value()); f->kind != WriteFault::Other)
            return failure(TextOf(*f, existed));
#endif
        WriteFault f{WriteFault::Other, QString::fromLocal8Bit(renamed.message())};
        return failure(TextOf(f, existed));
    }
    return std::nullopt;
}

std::optional<QString> SaveRefusal(const QString& path) {
    QString target;
    if (std::optional<QString> refusal = CheckTarget(path, target)) return refusal;
    if (!QFileInfo(QFileInfo(target).absolutePath()).isDir())
        return QStringLiteral("保存先のフォルダーがないため保存できません");
    return std::nullopt;
}

bool IsSameFile(const QString& a, const QString& b) {
    std::error_code error;
    return std::filesystem::equivalent(FileSystemPath(a), FileSystemPath(b), error) && !error;
}

void SaveBatch::Add(const QString& path, SaveContent content) {
    entries_.push_back({path, std::move(content)});
}

MaybeFileError SaveBatch::Commit() {
    for (const Entry& entry : entries_)
        if (MaybeFileError error = SaveFileAtomically(entry.path, entry.content)) return error;
    return std::nullopt;
}
