// The data list: one value a day (the record nearest noon) of every series of
// a time-series figure side by side over its time frame, with each column's
// maximum and minimum marked and repeated at the bottom.
#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

// One listed series as read from its file.
struct DataListColumn {
    QString Heading; // point name
    QString Unit;    // "(m)", "(mm)", ...
    int Decimals = 0;
    std::vector<double> Dates; // records in file order
    std::vector<float> Values;
};

struct DataListTable {
    // Cells[row][column]: row 0 the headings, rows 1..R the days, then an empty
    // row, "最大値" and "最小値"; column 0 the labels, 1..F the series.
    std::vector<std::vector<QString>> Cells;
    std::vector<QString> Units;                  // the unit row; [0] = "単　位"
    int ColumnCount = 0;                         // F
    int DayRows = 0;                             // R
    int ListRows() const { return DayRows + 3; } // T
};

// Told the stage ("データ抽出中", ...) and the progress in marks 0..20 whenever
// either changes; may be called from the thread that extracts.
using ListProgress = std::function<void(const QString& stage, int marks)>;

// The record of each calendar-day run nearest 12:00 (the earliest of equally
// near ones), as (day serial, value) in the order of the runs.
std::vector<std::pair<int, float>> DailyValues(const std::vector<double>& dates,
                                               const std::vector<float>& values);

// nullopt when cancel became true before the table was complete; nothing of
// a cancelled table is kept.
std::optional<DataListTable> BuildDataList(const std::vector<DataListColumn>& columns,
                                           double frameStart, double frameEnd,
                                           const std::atomic<bool>* cancel = nullptr,
                                           const ListProgress& progress = {});
