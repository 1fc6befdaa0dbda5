// The gauge calculation table: its page geometry and plan (date columns per
// block, blocks per page, directions, row parts) and its page drawer.
#pragma once

#include "reports/SheetMetrics.h"

class Canvas;
struct CommonState;

struct GaugeTableRange {
    int Reference = 1;
    int First = 1;
    int Last = 1;            // the date count when the stored last index is 0
    bool DirectionB = false; // RowStyles[1] drawn: direction B gets its own blocks
};

// The dates and direction the table of the open gauge set covers.
GaugeTableRange GaugeTableRangeOf(const CommonState& state);

// ColumnsPerPage = date columns per block, RowsPerColumn = rows per page part,
// BlocksPerPage (1 when a block does not fit a page and is split in row parts).
SheetMetrics GaugeTableMetrics(const PaperArea& paper, int depthCount,
                               const GaugeTableRange& range);

// Draws page `page` (1-based) on a canvas that spans the paper, from the
// results of the last CalcGauge.
void DrawGaugeTablePage(Canvas& canvas, const CommonState& state, const GaugeTableRange& range,
                        const SheetMetrics& metrics, int page);

// Titles and column heads of an instrument (0 pipe strain gauge, 1 inclinometer).
QString GaugeTableTitle(int instrument);
