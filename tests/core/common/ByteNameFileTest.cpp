// Files whose names are not UTF-8 (CP932 or Latin-1 bytes from older
// systems) are read, measured and saved under their very bytes.
#include "common/FileStatus.h"
#include "common/InputBounds.h"
#include "common/TextFile.h"
#include "platform/FileNameBytes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The names in a folder as the file system holds them.
QList<QByteArray> RawNames(const QString& folder) {
    QList<QByteArray> names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") names << name;
    }
    if (dir) ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ByteNameFile, ReadAndSavedUnderItsOwnBytes) {
    const QByteArray names[] = {
        "caf\xE9.WLE",                  // Latin-1
        "\x83\x66\x81\x5B\x83\x5E.STE", // データ in CP932
        "\x8A\xCF\x91\xAA\x93\x5F",     // 観測点, no extension
    };
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.toHex().constData());
        QTemporaryDir dir;
        const QString path = dir.path() + u'/' + FileNameFromBytes(name);
        const QByteArray raw = QFile::encodeName(dir.path()) + '/' + name;
        ASSERT_EQ(FileNameToBytes(path), raw);
        const QByteArray contents = "\"WLF002\",\"\x90\x85\x88\xca\"\r\n";
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, contents.constData(), contents.size()), contents.size());
        ::close(fd);

        EXPECT_EQ(FileKindAt(path), FileKind::RegularFile);
        EXPECT_TRUE(ExistsAt(path));
        EXPECT_EQ(FileSizeAt(path), contents.size());
        EXPECT_FALSE(CheckInputSize(path, InputKind::SeriesData).has_value());
        EXPECT_EQ(FirstItemOfFile(path), QStringLiteral("WLF002"));
        QString text;
        ASSERT_FALSE(ReadCp932File(path, text).has_value());
        EXPECT_EQ(text, QStringLiteral("\"WLF002\",\"水位\"\r\n"));
        text.clear();
        ASSERT_FALSE(ReadBoundedCp932File(path, InputKind::SeriesData, text).has_value());
        EXPECT_EQ(text, QStringLiteral("\"WLF002\",\"水位\"\r\n"));

        ASSERT_FALSE(SaveCp932File(path, u"\"WLF002\",\"降水量\"\r\n").has_value());
        EXPECT_EQ(RawNames(dir.path()), QList<QByteArray>{name});
        ASSERT_FALSE(ReadCp932File(path, text).has_value());
        EXPECT_EQ(text, QStringLiteral("\"WLF002\",\"降水量\"\r\n"));
        EXPECT_TRUE(LeftoverSaveFiles(path).isEmpty());

        // A new file of such a name is made under the same bytes.
        const QString made = dir.path() + u'/' + FileNameFromBytes("new-" + name);
        ASSERT_FALSE(SaveCp932File(made, u"x").has_value());
        QList<QByteArray> both{name, "new-" + name};
        std::sort(both.begin(), both.end());
        EXPECT_EQ(RawNames(dir.path()), both);
    }
}

TEST(ByteNameFile, MissingAndNotAFileAreTold) {
    QTemporaryDir dir;
    const QString missing = dir.path() + u'/' + FileNameFromBytes("caf\xE9.WLE");
    // The name Qt would look for instead, which must not be taken for it.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("caf\uFFFD.WLE")));
    const QString folder = dir.path() + u'/' + FileNameFromBytes("\x83\x66");
    ASSERT_EQ(::mkdir(FileNameToBytes(folder).constData(), 0755), 0);
    QString text = QStringLiteral("unchanged");
    const MaybeFileError none = ReadCp932File(missing, text);
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->text, QStringLiteral("ファイルが見つかりません"));
    EXPECT_FALSE(ExistsAt(missing));
    const MaybeFileError notFile = ReadCp932File(folder, text);
    ASSERT_TRUE(notFile.has_value());
    EXPECT_EQ(notFile->text, QStringLiteral("ファイルではありません"));
    EXPECT_TRUE(IsFolderAt(folder));
    EXPECT_EQ(text, QStringLiteral("unchanged"));
    EXPECT_TRUE(FirstItemOfFile(folder).isEmpty());
}

} // namespace
#endif
