// The gauge calculation table: its page geometry and plan (date columns per
// block, blocks per page, directions, row parts) and its page drawer.
#pragma once

#include "reports/SheetMetrics.h"

#include <QString>
#include <array>

class Canvas;
struct GaugeSet;
struct GaugePlotSettings;

struct GaugeTableRange {
    int Reference = 1;
    int First = 1;
    int Last = 1;            // the date count when the stored last index is 0
    bool DirectionB = false; // RowStyles[1] drawn: direction B gets its own blocks
};

// What the table shows: a calculated data set (the results of its last
// CalcGauge), the instrument and the names of directions A and B.
struct GaugeTableSource {
    const GaugeSet* Gauge = nullptr;
    bool Inclinometer = false;
    std::array<QString, 2> DirectionTexts;
};

// The dates of the figure settings the table of the gauge set covers;
// directionB when direction B is drawn.
GaugeTableRange GaugeTableRangeOf(const GaugeSet& gauge, const GaugePlotSettings& plot,
                                  bool directionB);

// ColumnsPerPage = date columns per block, RowsPerColumn = rows per page part,
// BlocksPerPage (1 when a block does not fit a page and is split in row parts).
SheetMetrics GaugeTableMetrics(const PaperArea& paper, int depthCount,
                               const GaugeTableRange& range);

// Draws page `page` (1-based) on a canvas that spans the paper, from the
// results of the last CalcGauge.
void DrawGaugeTablePage(Canvas& canvas, const GaugeTableSource& source,
                        const GaugeTableRange& range, const SheetMetrics& metrics, int page);

// Titles and column heads of an instrument (0 pipe strain gauge, 1 inclinometer).
QString GaugeTableTitle(int instrument);

// The columns of one row of the table (a date, a direction and a depth) as
// the page prints them: depth, initial value, the two readings, indicated
// value, correction and the two results. The CSV and the workbook take their
// rows from here.
constexpr int GaugeTableColumnCount = 8;
using GaugeTableTexts = std::array<QString, GaugeTableColumnCount>;
// The heads ("深度(m)", "初期値", "N", ...) and the number masks of the columns.
GaugeTableTexts GaugeTableHeads(bool inclinometer);
GaugeTableTexts GaugeTableMasks(bool inclinometer);
// The texts of the row of date w, direction d (0 A, 1 B) and depth k.
GaugeTableTexts GaugeTableRow(const GaugeTableSource& source, const GaugeTableRange& range, int w,
                              int d, int k);
