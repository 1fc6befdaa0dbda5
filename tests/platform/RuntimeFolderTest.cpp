// The private runtime folder handed to Qt: made with mode 0700, found again
// on the next start, and refused when it is not safely the user's own.
#include "platform/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX

QString FolderName() {
    return QStringLiteral("runtime-pelvaro-%1").arg(qulonglong(::getuid()));
}

TEST(RuntimeFolder, MadePrivateAndFoundAgain) {
    QTemporaryDir parent;
    const QString folder = MakePrivateRuntimeFolder(parent.path());
    ASSERT_EQ(folder, QDir(parent.path()).filePath(FolderName()));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(MakePrivateRuntimeFolder(parent.path()), folder);
}

TEST(RuntimeFolder, RefusesWhatIsNotSafelyPrivate) {
    QTemporaryDir parent;
    const QByteArray path = QFile::encodeName(QDir(parent.path()).filePath(FolderName()));
    // Open to others; a link to a private folder; a plain file; a parent that is not there.
    ASSERT_EQ(::mkdir(path.constData(), 0700), 0);
    ASSERT_EQ(::chmod(path.constData(), 0755), 0);
    EXPECT_TRUE(MakePrivateRuntimeFolder(parent.path()).isEmpty());
    ASSERT_EQ(::rmdir(path.constData()), 0);

    const QByteArray target = QFile::encodeName(parent.filePath(QStringLiteral("elsewhere")));
    ASSERT_EQ(::mkdir(target.constData(), 0700), 0);
    ASSERT_EQ(::symlink(target.constData(), path.constData()), 0);
    EXPECT_TRUE(MakePrivateRuntimeFolder(parent.path()).isEmpty());
    ASSERT_EQ(::unlink(path.constData()), 0);

    QFile file(QFile::decodeName(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(MakePrivateRuntimeFolder(parent.path()).isEmpty());

    EXPECT_TRUE(MakePrivateRuntimeFolder(parent.filePath(QStringLiteral("missing"))).isEmpty());
}

#else

TEST(RuntimeFolder, NoneWhereTheSystemHasNoSuchFolders) {
    QTemporaryDir parent;
    EXPECT_TRUE(MakePrivateRuntimeFolder(parent.path()).isEmpty());
}

#endif

} // namespace
