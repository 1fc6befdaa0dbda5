// The program folder that holds the settings file, and files found in it by name.
#include "common/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

TEST(ProgramFolder, ExecutableFolderWhenWritableElseUserDataFolder) {
    QStandardPaths::setTestModeEnabled(true); // keeps the real data folder out of it
    QTemporaryDir dir;
    EXPECT_EQ(ChooseProgramFolder(dir.path()), dir.path() + QLatin1Char('/'));
    EXPECT_EQ(ChooseProgramFolder(dir.path() + QLatin1Char('/')), dir.path() + QLatin1Char('/'));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()); // probe gone

    const QString fallback = ChooseProgramFolder(dir.filePath(QStringLiteral("missing")));
    EXPECT_EQ(fallback,
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/'));
    EXPECT_TRUE(QDir(fallback).exists());
}

TEST(ProgramFolder, FindsFilesWithoutRegardToCase) {
    QTemporaryDir dir;
    QFile(dir.filePath(QStringLiteral("qlmitem.txt"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(FindFileNoCase(dir.path(), QStringLiteral("QLMITEM.TXT")),
              dir.filePath(QStringLiteral("qlmitem.txt")));
    EXPECT_TRUE(FindFileNoCase(dir.path(), QStringLiteral("STRreadme.txt")).isEmpty());
    EXPECT_TRUE(
        FindFileNoCase(dir.filePath(QStringLiteral("none")), QStringLiteral("a")).isEmpty());
}

} // namespace
