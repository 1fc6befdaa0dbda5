// Running pelvaro-cli as a process in the tests, and the small data files
// they give it.
#pragma once

#include "common/TextFile.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

struct CliRun {
    int status = -1;
    QString out, err;
};

// Runs the job; stdout goes to stdoutFile when one is named. env, when given,
// is the whole environment of the process.
inline CliRun Cli(const QStringList& args, const QString& stdoutFile = {},
                  const QProcessEnvironment& env = {}) {
    QProcess p;
    if (!stdoutFile.isEmpty()) p.setStandardOutputFile(stdoutFile);
    if (!env.isEmpty()) p.setProcessEnvironment(env);
    p.start(QStringLiteral(PELVARO_BINARY_DIR "/pelvaro-cli"), args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

inline QString Sample(const char* name) {
    return QStringLiteral(PELVARO_SOURCE_DIR "/samples/") + QLatin1String(name);
}

class CliFiles : public testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
    QString Put(const QString& name, const QString& text) const {
        EXPECT_FALSE(SaveCp932File(Path(name), text));
        return Path(name);
    }
    QString Read(const QString& name) const {
        QString text;
        ReadCp932File(Path(name), text);
        return text;
    }
    // A report CSV as written by default: UTF-8 after a byte-order mark.
    QString ReadCsv(const QString& name) const {
        QFile f(Path(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        return QString::fromUtf8(bytes.mid(3));
    }
};

// A water-level file with n records on successive days.
inline QString WaterLevel(int n, int firstDay = 1) {
    QString text = QStringLiteral("\"WLF002\",\"水位\",\"W\"\r\n0,0\r\n0,0\r\n");
    for (int i = 0; i < n; ++i)
        text += QStringLiteral("#%1#,%2,1\r\n")
                    .arg(QDate(2024, 1, 1).addDays(firstDay - 1 + i).toString(Qt::ISODate))
                    .arg(i);
    return text;
}

// A strain gauge file of `depths` depths with n dates on successive days.
inline QString Gauge(int n, int depths = 1) {
    QString text =
        QStringLiteral("\"STR002\",\"s\",\"b\",3,0,%1,%2,1\r\n\"\",\"\",0,\"\",0,\"\",0\r\n"
                       "0,0,0,0,0,#1899-12-30#,#1899-12-30#,1\r\n\"1/200\",0,0,0,0\r\n"
                       "10,1,5\r\n\"\",1,\"\"\r\n")
            .arg(depths)
            .arg(n);
    for (int r = 0; r < 6; ++r)
        text += QStringLiteral("0,12,1,\"●\",5,0\r\n");
    text += QStringLiteral("\"\",\"\"\r\n");
    for (int i = 1; i <= depths; ++i)
        text += QStringLiteral("%1\r\n").arg(i);
    for (int j = 1; j <= n; ++j) {
        text += QStringLiteral("#%1#,0,0,1\r\n")
                    .arg(QDate(2024, 1, 1).addDays(j - 1).toString(Qt::ISODate));
        for (int i = 1; i <= depths; ++i)
            text += QStringLiteral("%1,0,0,0\r\n").arg(10 * j + i);
    }
    return text;
}
