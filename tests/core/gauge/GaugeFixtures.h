// Helpers of the gauge tests: a fresh gauge state, fixtures written as CP932.
#pragma once

#include "state/CommonState.h"
#include "common/TextFile.h"
#include "state/NewGaugeData.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <memory>

inline std::unique_ptr<CommonState> NewGaugeState(int job = 0, int maxFiles = 500,
                                                  int maxDepth = 200) {
    auto s = std::make_unique<CommonState>();
    s->JobKind = Job(job);
    s->DrawKind = job;
    s->MaxFiles = maxFiles;
    s->MaxDepth = maxDepth;
    StartGaugeJob(*s);
    return s;
}

// Writes text as CP932 (the way data files are stored) and returns the path.
inline QString WriteFixture(const QDir& dir, const QString& name, const QString& text) {
    const QString path = dir.filePath(name);
    SaveCp932File(path, text);
    return path;
}

inline QString WriteBytes(const QDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

inline QByteArray FileBytes(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
