// What the largest inputs cost: a gauge file just under its bound read whole
// at limits that hold it (the most a job reads; it should answer within 2 s),
// STRSET.INI at its bound, and files over their bound, which are refused
// before they are read (this should take no time at any size).
#include "state/CommonState.h"
#include "common/InputBounds.h"
#include "state/Settings.h"
#include "gauge/GaugeFileReader.h"
#include "state/SeriesFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Depths = 200;

// A version-2 gauge file of 200 depths and as many dates as fit under the
// bound, with readings of the usual width.
QString WriteGaugeAtTheBound(const QDir& dir, int& dates) {
    QByteArray head = "\"STR002\",\"s\",\"b\",3,0,200,%DATES%,1\r\n\"\",\"\",0,\"\",0,\"\",0\r\n"
                      "0,0,0,0,0,#1899-12-30#,#1899-12-30#,1\r\n\"1/200\",0,0,0,0\r\n10,1,5\r\n"
                      "\"\",1,\"\"\r\n";
    for (int r = 0; r < 6; ++r)
        head += "0,12,1,\"x\",5,0\r\n";
    head += "\"\",\"\"\r\n";
    for (int i = 1; i <= Depths; ++i)
        head += QByteArray::number(i) + "\r\n";
    const QByteArray rows = QByteArray("12345,23456,-3456,4567.5\r\n").repeated(Depths);
    const QByteArray dateLine = "#2000-01-01#,0,0,1\r\n";
    const qint64 block = rows.size() + dateLine.size();
    dates = int((MaxInputBytes(InputKind::GaugeData) - head.size() - 64) / block);
    head.replace("%DATES%", QByteArray::number(dates));
    const QString path = dir.filePath(QStringLiteral("bound.STE"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(head);
    for (int j = 0; j < dates; ++j) {
        f.write(dateLine);
        f.write(rows);
    }
    return path;
}

void BM_ReadGaugeFileAtItsBound(benchmark::State& st) {
    QTemporaryDir dir;
    int dates = 0;
    const QString path = WriteGaugeAtTheBound(QDir(dir.path()), dates);
    for (auto _ : st) {
        auto s = std::make_unique<CommonState>();
        s->MaxFiles = dates;
        s->MaxDepth = Depths;
        if (ReadGaugeFile(*s, path)) st.SkipWithError("read failed");
        benchmark::DoNotOptimize(s->GaugeData.DateCount);
    }
    st.counters["dates"] = dates;
}
BENCHMARK(BM_ReadGaugeFileAtItsBound)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadSettingsAtItsBound(benchmark::State& st) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("STRSET.INI"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        const QByteArray line = "Zumei=" + QByteArray(64 * 1024, 'x') + "\r\n";
        while (f.size() + line.size() <= MaxInputBytes(InputKind::Settings))
            f.write(line);
    }
    for (auto _ : st) {
        CommonState s;
        s.ProgramFolder = dir.path() + u'/';
        if (ReadSettings(s)) st.SkipWithError("read failed");
    }
}
BENCHMARK(BM_ReadSettingsAtItsBound)->Unit(benchmark::kMillisecond);

// A sparse file of 1 GiB given as a series: refused by its size.
void BM_RefuseAHugeFile(benchmark::State& st) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("huge.WLE"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("\"WLF002\",");
        f.resize(qint64(1) << 30);
    }
    for (auto _ : st) {
        CommonState s;
        if (!ReadWaterLevelFile(s, path)) st.SkipWithError("a huge file was read");
    }
}
BENCHMARK(BM_RefuseAHugeFile)->Unit(benchmark::kMicrosecond);

} // namespace
