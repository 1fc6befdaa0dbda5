// A user's first layer-name list: the list the installed program ships, or
// the built-in names when it ships none that can be read.
#include "common/Cp932Codec.h"
#include "plotsettings/LayerNameList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString WriteList(const QTemporaryDir& dir, const char* name, const QString& text) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QByteArray bytes;
    EncodeCp932(text, bytes);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

TEST(ShippedLayerNames, AMissingUserListStartsAsTheShippedOne) {
    QTemporaryDir shipped;
    struct Case {
        const char* what;
        QString shippedList;
        QStringList expected;
    };
    const Case cases[] = {
        {"shipped list",
         WriteList(shipped, "QLMITEM.TXT", QStringLiteral("\"盛土\"\r\n\"崖錐\"\r\n")),
         {QStringLiteral("盛土"), QStringLiteral("崖錐")}},
        {"none shipped", QString(), BuiltInLayerNames()},
        {"shipped list gone", shipped.filePath(QStringLiteral("gone.txt")), BuiltInLayerNames()},
        {"shipped list malformed", WriteList(shipped, "bad.txt", QStringLiteral("\"open")),
         BuiltInLayerNames()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir user;
        const QString folder = user.path() + QLatin1Char('/');
        QStringList names;
        ASSERT_FALSE(LoadLayerNames(folder, names, c.shippedList));
        EXPECT_EQ(names, c.expected);
        // The user's own copy was written and is read next time, the shipped one no more.
        QStringList again;
        ASSERT_FALSE(
            LoadLayerNames(folder, again, shipped.filePath(QStringLiteral("QLMITEM.TXT"))));
        EXPECT_EQ(again, c.expected);
    }
}

TEST(ShippedLayerNames, AnExistingUserListWins) {
    QTemporaryDir shipped, user;
    const QString shippedList = WriteList(shipped, "QLMITEM.TXT", QStringLiteral("\"盛土\"\r\n"));
    WriteList(user, "QLMITEM.TXT", QStringLiteral("\"泥岩\"\r\n"));
    QStringList names;
    ASSERT_FALSE(LoadLayerNames(user.path() + QLatin1Char('/'), names, shippedList));
    EXPECT_EQ(names, QStringList{QStringLiteral("泥岩")});
}

} // namespace
