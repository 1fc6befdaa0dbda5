// Fuzzes the gauge file reader with every layout, at the default limits and
// at small ones, and writes back what was read.
#include "state/CommonState.h"
#include "state/GaugeCalc.h"
#include "state/GaugeFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir; // the fuzzer runs in one process; one folder for all inputs
    const QDir d(dir.path());
    // The first byte picks the extension (it selects nothing in the reader but the
    // stratum file name is resolved beside it) and the limits.
    const std::uint8_t pick = size > 0 ? data[0] : 0;
    const QString path =
        d.filePath((pick & 1) ? QStringLiteral("in.TLE") : QStringLiteral("in.STE"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    CommonState s;
    // Mostly small limits: full-size arrays (4 MB) make each run slow, and the
    // limits are where the faults hide.
    if ((pick & 0x62) != 0) {
        s.MaxFiles = 3 + (pick >> 5);
        s.MaxDepth = 4 + (pick >> 6);
    }
    s.DrawKind = (pick >> 2) & 1;
    s.JobKind = GaugeJob(s.DrawKind);
    ReadGaugeFile(s, path);
    s.GaugePlot.DateNo[0] = (pick >> 3) & 3;
    CalcGauge(s);
    // Never name the stratum file from the input: it could point anywhere.
    s.GaugePlot.StratumFile.clear();
    WriteGaugeFile(s,
                   d.filePath((pick & 16) ? QStringLiteral("out.txt") : QStringLiteral("out.STE")));
    return 0;
}
