// Fuzzes the merge of a second gauge file into an open data set.
#include "state/CommonState.h"
#include "state/GaugeFiles.h"
#include "state/NewGaugeData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("merge.STE");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    CommonState s;
    const std::uint8_t pick = size > 0 ? data[0] : 0;
    // Mostly limits that the input runs into; else limits roomy enough for any
    // input of fuzzing size, without sizing the default arrays of 500 x 200 on
    // every run.
    const bool tight = (pick & 0x31) != 0;
    s.MaxFiles = tight ? 4 + (pick >> 6) : 64;
    s.MaxDepth = tight ? 3 + (pick >> 6) : 64;
    StartNewGaugeData(s);
    // An open set with a few dates so the merge appends after them.
    for (int j = 1; j <= (pick >> 1) % 4 && j <= s.MaxFiles; ++j)
        s.GaugeData.Date(j) = 45000 + j;
    MergeGaugeFile(s, path);
    return 0;
}
