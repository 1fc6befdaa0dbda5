// The rows calc writes: every chosen date, depth and direction of a
// calculated gauge set with its readings and results, each column shown with
// seven significant digits of its largest value. They leave as CSV or as a
// workbook with a sheet per direction.
#pragma once

#include "reports/Workbook.h"

#include <QString>
#include <array>
#include <vector>

struct GaugeSet;

struct CalcTable {
    // depth, first, second, correction, corrected, change, cumulative
    static constexpr int Columns = 7;
    struct Row {
        int date, depth, direction;
        std::array<float, Columns> values;
    };
    std::vector<Row> rows;
    std::array<float, Columns> scale{};
    bool inclinometer = false;
};

// The rows of dates first..last of a set CalcGauge has calculated.
CalcTable MakeCalcTable(const GaugeSet& gauge, bool inclinometer, int first, int last);

QString CalcCsv(const CalcTable& table, const GaugeSet& gauge);
// directions: the names of directions A and B. The book makes its rows from
// table and gauge as it is written: save it while they live.
Workbook CalcWorkbook(const CalcTable& table, const GaugeSet& gauge,
                      const std::array<QString, 2>& directions);
