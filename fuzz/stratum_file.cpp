// Fuzzes the stratum file reader in both forms (.CLM and .GAN) and writes back.
#include "plotsettings/StratumFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    const QDir d(dir.path());
    const bool rock = size > 0 && (data[0] & 1);
    const QString path = d.filePath(rock ? QStringLiteral("in.GAN") : QStringLiteral("in.CLM"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    WriteStratumFile(d.filePath("out.CLM"), ReadStratum(path).table);
    return 0;
}
