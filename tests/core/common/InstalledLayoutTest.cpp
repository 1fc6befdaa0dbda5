// An installed program: its read-only files in share/pelvaro beside its bin
// folder, its writable files in the per-user folder even where bin is writable.
#include "common/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

void Touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

// prefix/bin and, when installed, prefix/share/pelvaro.
struct Prefix {
    explicit Prefix(bool installed) {
        QDir(dir.path()).mkpath(QStringLiteral("bin"));
        if (installed) QDir(dir.path()).mkpath(QStringLiteral("share/pelvaro"));
    }
    QString Bin() const { return dir.filePath(QStringLiteral("bin")) + QLatin1Char('/'); }
    QString Shared() const {
        return dir.filePath(QStringLiteral("share/pelvaro")) + QLatin1Char('/');
    }
    QTemporaryDir dir;
};

TEST(InstalledLayout, WritableFilesGoToTheUserFolderOnlyWhenInstalled) {
    QStandardPaths::setTestModeEnabled(true); // keeps the real data folder out of it
    const QString userFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');

    const Prefix built(false);
    EXPECT_TRUE(InstalledDataFolder(built.Bin()).isEmpty());
    EXPECT_EQ(ChooseProgramFolder(built.Bin()), built.Bin());

    // The bin folder of the test is writable, as /usr/bin is for root.
    const Prefix installed(true);
    EXPECT_EQ(InstalledDataFolder(installed.Bin()), installed.Shared());
    EXPECT_EQ(InstalledDataFolder(installed.Bin().chopped(1)), installed.Shared());
    EXPECT_EQ(ChooseProgramFolder(installed.Bin()), userFolder);
    EXPECT_TRUE(QDir(userFolder).exists());
    EXPECT_TRUE(InstalledDataFolder(QString()).isEmpty());
}

TEST(InstalledLayout, ProgramFilesAreFoundInTheProgramFolderThenBesideTheProgramThenShared) {
    const Prefix installed(true);
    QTemporaryDir user;
    const QString programFolder = user.path() + QLatin1Char('/');
    const auto find = [&](const char* name) {
        return FindProgramFileFrom(programFolder, installed.Bin(), QString::fromLatin1(name));
    };
    EXPECT_TRUE(find("STRreadme.txt").isEmpty());

    Touch(installed.Shared() + QStringLiteral("strreadme.TXT"));
    EXPECT_EQ(find("STRreadme.txt"), installed.Shared() + QStringLiteral("strreadme.TXT"));

    Touch(installed.Bin() + QStringLiteral("STRreadme.txt"));
    EXPECT_EQ(find("STRreadme.txt"), installed.Bin() + QStringLiteral("STRreadme.txt"));

    Touch(programFolder + QStringLiteral("STRreadme.txt"));
    EXPECT_EQ(find("STRreadme.txt"), programFolder + QStringLiteral("STRreadme.txt"));
}

} // namespace
