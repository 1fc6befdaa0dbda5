#include "reports/WorkbookScratch.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr char OwnerFile[] = "owner.lock";
// A folder this old goes even if its owner seems alive (its number may be
// another process's now).
constexpr qint64 OldAfterSeconds = 24 * 60 * 60;
// A folder without an owner file may be one being made just now.
constexpr qint64 MakingSeconds = 60;

bool IsLeftBehind(const QFileInfo& folder) {
    const qint64 age = folder.lastModified().secsTo(QDateTime::currentDateTime());
    if (age > OldAfterSeconds) return true;
    const QString ownerPath = QDir(folder.filePath()).filePath(QLatin1String(OwnerFile));
    if (!QFileInfo::exists(ownerPath)) return age > MakingSeconds;
    // The lock is taken only when its owner is no longer running.
    QLockFile owner(ownerPath);
    owner.setStaleLockTime(0);
    if (!owner.tryLock(0)) return false;
    owner.unlock();
    return true;
}

void RemoveLeftBehind(const QString& parent) {
    const QDir dir(parent);
    const QFileInfoList folders =
        dir.entryInfoList({WorkbookScratch::Prefix() + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& folder : folders)
        if (!folder.isSymLink() && IsLeftBehind(folder))
            QDir(folder.filePath()).removeRecursively();
}

// The name pattern of a new folder in parent, once the folders left behind
// there are gone.
QString NewFolderPattern(const QString& parent) {
    const QString in = parent.isEmpty() ? QDir::tempPath() : parent;
    RemoveLeftBehind(in);
    return QDir(in).filePath(WorkbookScratch::Prefix() + QStringLiteral("XXXXXX"));
}

} // namespace

WorkbookScratch::WorkbookScratch(const QString& parent) : dir_(NewFolderPattern(parent)) {
    if (!dir_.isValid()) {
        error_ = dir_.errorString();
        return;
    }
    owner_ = std::make_unique<QLockFile>(QDir(dir_.path()).filePath(QLatin1String(OwnerFile)));
    owner_->setStaleLockTime(0);
    if (!owner_->tryLock(0)) error_ = QStringLiteral("作業用のフォルダを確保できません");
}

WorkbookScratch::~WorkbookScratch() {
    // The owner file goes before the folder is removed.
    owner_.reset();
}

bool WorkbookScratch::IsValid() const {
    return error_.isEmpty();
}

QString WorkbookScratch::Path() const {
    return dir_.path();
}

QString WorkbookScratch::ErrorString() const {
    return error_;
}

QString WorkbookScratch::Prefix() {
    return QStringLiteral("pelvaro-book-");
}
