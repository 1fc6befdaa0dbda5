// Shared by the series fuzz targets: the input bytes as a file on disk and a
// state whose buffers are sized for a given MaxWLdata.
#pragma once

#include "state/CommonState.h"
#include "state/Startup.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <unistd.h>

inline QString FuzzPath(const char* name) {
    // Memory-backed when available: the atomic saves sync to disk otherwise.
    const QDir folder(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                : QDir::tempPath());
    return folder.filePath(
        QStringLiteral("pelvaro-fuzz-%1-%2").arg(::getpid()).arg(QString::fromLatin1(name)));
}

inline QString FuzzFile(const char* name, const uint8_t* data, size_t size) {
    const QString path = FuzzPath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

inline void SizeFor(CommonState& state, int maxWLdata) {
    state.MaxWLdata = maxWLdata;
    SizeSeriesBuffers(state);
}
