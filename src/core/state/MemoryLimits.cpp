/*
 * Checks whether the configured limits would fit the machine and resets any that would not.
 * PhysicalMemoryBytes asks the platform for its memory, and GaugeArrayBytes and SeriesBufferBytes
 * estimate the array sizes from the limits. FitLimitsToMemory compares each estimate with a
 * quarter of memory, puts the built-in values in place of limits that are too large, and joins one
 * message per replaced group.
 */
#include "state/MemoryLimits.h"

#include "state/CommonState.h"
#include "state/Settings.h"

#include <QStringList>
#include <algorithm>

#if defined(Q_OS_WIN)
#define NOMINMAX
#include <windows.h>
#elif defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

// MaxFiles and MaxDepth fall back together, since together they size one set of arrays.
constexpr int DefaultMaxFiles = 500;
constexpr int DefaultMaxDepth = 200;
constexpr int DefaultMaxWLdata = 5000;

// One decimal in GB from 1 GiB up, whole MB below: 3221225472 bytes gives "3.0 GB", 524288000
// bytes gives "500 MB".
QString Size(std::uint64_t bytes) {
    const double gib = double(bytes) / (1024.0 * 1024.0 * 1024.0);
    return gib >= 1 ? QStringLiteral("%1 GB").arg(gib, 0, 'f', 1)
                    : QStringLiteral("%1 MB").arg(double(bytes) / (1024.0 * 1024.0), 0, 'f', 0);
}

} // namespace

std::uint64_t PhysicalMemoryBytes() {
#if defined(Q_OS_WIN)
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    // A failed query yields 0, which FitLimitsToMemory takes as unknown memory and checks nothing.
    return GlobalMemoryStatusEx(&status) ? std::uint64_t(status.ullTotalPhys) : 0;
#elif defined(Q_OS_UNIX) && defined(_SC_PHYS_PAGES)
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 on failure, so both values must be positive or the size is unknown.
    return pages > 0 && pageSize > 0 ? std::uint64_t(pages) * std::uint64_t(pageSize) : 0;
#else
    return 0;
#endif
}

std::uint64_t GaugeArrayBytes(int maxFiles, int maxDepth) {
    // Negative limits count as 0 and each limit is counted plus one slot, so 500 files and 200
    // depths give 501 × 201 = 100701 cells.
    const std::uint64_t cells =
        std::uint64_t(std::max(maxFiles, 0) + 1) * std::uint64_t(std::max(maxDepth, 0) + 1);
    // Readings and results of every date and depth; depths, dates and flags beside them.
    return cells * (GaugeSet::ReadingSlots + GaugeSet::ResultSlots) * sizeof(float) +
           std::uint64_t(std::max(maxFiles, 0) + 1) * (sizeof(double) + sizeof(int)) +
           std::uint64_t(std::max(maxDepth, 0) + 1) * sizeof(float);
}

std::uint64_t SeriesBufferBytes(int maxWLdata) {
    // The record limit is widened by the readers' spare slots and one more, so MaxWLdata 5000
    // gives 5001 + SeriesBufferMargin points.
    const std::uint64_t points =
        std::uint64_t(std::max(maxWLdata, 0)) + CommonState::SeriesBufferMargin + 1;
    // Level and rain sets (date, value, flag), the working series and the sheet table.
    return points * (2 * (sizeof(double) + sizeof(float) + sizeof(int)) + sizeof(double) +
                    sizeof(float) + 2 * sizeof(QString));
}

QString FitLimitsToMemory(CommonState& state, std::uint64_t memoryBytes) {
    if (memoryBytes == 0) return {};
    // On 8 GiB the budget is 2 GiB; the gauge and series estimates are each compared with it on
    // their own, not summed.
    const std::uint64_t budget = memoryBytes / 4;
    QStringList messages;
    const std::uint64_t gauge = GaugeArrayBytes(state.MaxFiles, state.MaxDepth);
    if (gauge > budget) {
        messages << QStringLiteral("MaxFiles %1 と MaxDepth %2 ではデータ領域が %3 となり、"
                                   "メモリ (%4) に収まりません。既定の %5 回と %6 点を使います")
                        .arg(state.MaxFiles)
                        .arg(state.MaxDepth)
                        .arg(Size(gauge), Size(memoryBytes))
                        .arg(DefaultMaxFiles)
                        .arg(DefaultMaxDepth);
        // The replaced values are not checked again against the budget.
        state.MaxFiles = DefaultMaxFiles;
        state.MaxDepth = DefaultMaxDepth;
    }
    const std::uint64_t series = SeriesBufferBytes(state.MaxWLdata);
    if (series > budget) {
        messages << QStringLiteral("MaxWLdata %1 ではデータ領域が %2 となり、メモリ (%3) に"
                                   "収まりません。既定の %4 件を使います")
                        .arg(state.MaxWLdata)
                        .arg(Size(series), Size(memoryBytes))
                        .arg(DefaultMaxWLdata);
        state.MaxWLdata = DefaultMaxWLdata;
    }
    if (messages.isEmpty()) return {};
    // Messages are joined with a full stop and line break, and the last one is followed by the
    // hint naming the settings file.
    return messages.join(QStringLiteral("。\n")) +
           QStringLiteral("。\n(%1 の値を見直してください)").arg(QLatin1String(SettingsFileName));
}
