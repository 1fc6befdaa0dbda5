// Small helpers of the series tests: CP932 fixtures in a temporary folder and
// a state with sized buffers.
#pragma once

#include "state/CommonState.h"
#include "common/Cp932Codec.h"
#include "state/Startup.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class SeriesFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<CommonState> state = NewState(5000);

    static std::unique_ptr<CommonState> NewState(int maxWLdata) {
        auto s = std::make_unique<CommonState>();
        s->MaxWLdata = maxWLdata;
        SizeSeriesBuffers(*s);
        return s;
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // Writes text (given in UTF-8 source) as CP932 bytes.
    QString Fixture(const QString& name, const QString& text) const {
        QByteArray bytes;
        EXPECT_FALSE(EncodeCp932(text, bytes).has_value());
        return FixtureBytes(name, bytes);
    }
    QString FixtureBytes(const QString& name, const QByteArray& bytes) const {
        QFile f(Path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QByteArray Bytes(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
