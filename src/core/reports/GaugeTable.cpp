/*
 * Builds the shared pieces of the gauge calculation table: the title, the column heads and number
 * masks, the texts of one row, the date range taken from the figure settings, and the page plan.
 * GaugeTableRangeOf turns the stored date indices into a range. GaugeTableMetrics turns that
 * range, the paper and the depth count into a list of page entries. The page drawer and the CSV
 * then read rows through the same GaugeSet accessors, so the row texts built here match the
 * printed columns.
 */
#include "reports/GaugeTable.h"

#include "common/Numbers.h"
#include "gauge/GaugeSet.h"
#include "gauge/GaugePlotSettings.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds up, e.g. CeilDiv(7, 3) = 3; a divisor of zero or less yields 0 instead of dividing.
int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}

// One date column per block, plus one for each edge the printable width exceeds: 200 mm gives 2
// columns, and anything over 405 mm gives 6.
int DateColumnsFor(double width) {
    int columns = 1;
    for (double edge : {165.0, 225.0, 285.0, 345.0, 405.0})
        if (width > edge) ++columns;
    return columns;
}

} // namespace

QString GaugeTableTitle(int instrument) {
    return instrument == 1 ? QStringLiteral("孔内傾斜計測定記録")
                           : QStringLiteral("パイプ歪計測定記録");
}

GaugeTableTexts GaugeTableHeads(bool inclinometer) {
    return {QStringLiteral("深度(m)"),
            QStringLiteral("初期値"),
            inclinometer ? QStringLiteral("0") : QStringLiteral("N"),
            inclinometer ? QStringLiteral("180") : QStringLiteral("R"),
            QStringLiteral("指示値"),
            QStringLiteral("補正値"),
            inclinometer ? QStringLiteral("形状値") : QStringLiteral("変化量"),
            inclinometer ? QStringLiteral("変位量(mm)") : QStringLiteral("累積量")};
}

GaugeTableTexts GaugeTableMasks(bool inclinometer) {
    const QString result = inclinometer ? QStringLiteral("0.00") : QStringLiteral("0");
    return {QStringLiteral("0.00"), result,
            QStringLiteral("0"),    QStringLiteral("0"),
            QStringLiteral("0"),    QStringLiteral("0.00"),
            result,                 result};
}

GaugeTableTexts GaugeTableRow(const GaugeTableSource& source, const GaugeTableRange& range, int w,
                              int d, int k) {
    const GaugeSet& g = *source.Gauge;
    const GaugeTableTexts masks = GaugeTableMasks(source.Inclinometer);
    // The initial value of the inclinometer is its shape value, of the gauge its indication.
    const int initial = source.Inclinometer ? 2 + d : d;
    // Column order here must follow GaugeTableHeads and GaugeTableMasks. Readings are stored in
    // pairs per direction (2d, 2d+1) and results in three pairs (d, 2+d, 4+d), so direction B
    // takes the odd reading and the second result of each pair.
    const double values[GaugeTableColumnCount] = {
        g.Depth(k),           g.Result(range.Reference, k, initial),
        g.Reading(w, k, 2 * d), g.Reading(w, k, 2 * d + 1),
        g.Result(w, k, d),    g.Correction(w, d),
        g.Result(w, k, 2 + d), g.Result(w, k, 4 + d)};
    GaugeTableTexts texts;
    for (int c = 0; c < GaugeTableColumnCount; ++c)
        texts[std::size_t(c)] = FormatNumber(values[c], masks[std::size_t(c)]);
    return texts;
}

GaugeTableRange GaugeTableRangeOf(const GaugeSet& gauge, const GaugePlotSettings& plot,
                                  bool directionB) {
    const auto& dates = plot.DateNo;
    const int count = gauge.DateCount;
    GaugeTableRange range;
    // Reference and first date are forced into 1..count, and are 1 even when there are no dates.
    // The last date is the count when the settings ask for the latest or store 0; otherwise it is
    // only capped at the count.
    range.Reference = std::clamp(dates[0], 1, std::max(1, count));
    range.First = std::clamp(dates[1], 1, std::max(1, count));
    range.Last =
        plot.EndIsLatest != 0 || dates[2] == 0 ? count : std::min(dates[2], count);
    range.DirectionB = directionB;
    return range;
}

SheetMetrics GaugeTableMetrics(const PaperArea& paper, int depthCount,
                               const GaugeTableRange& range) {
    SheetMetrics m;
    m.Paper = paper;
    const double w = paper.PrintableWidth, h = paper.PrintableHeight;
    const int n = std::max(0, depthCount);
    const int c = DateColumnsFor(w);
    m.ColumnsPerPage = c;
    // A block is 15 mm of heads, the depth rows, and 15 mm of spacing.
    const double blockHeight = 15 + n * m.RowHeight + 15;
    // Rows of a row part are rounded down to a multiple of five, with at least five: 190 mm of
    // height and 4.5-mm rows give floor(141 / 4.5) = 31, which becomes 30.
    m.RowsPerColumn = std::max(5, int(std::floor((h - 22 - 15 - 12) / m.RowHeight)) / 5 * 5);
    int blocks = int(std::floor((h - 22) / blockHeight));
    // With direction B, a page holds at most one A block above one B block of the same dates.
    if (blocks > 1 && range.DirectionB) blocks = 2;
    m.SheetTop = 22;
    // Centres the 30 mm of depth and initial value, plus c date columns of 60 mm, across the
    // width.
    m.SheetLeft = 10 + (w - 50 - c * 60) / 2;

    const int f = range.First, l = range.Last;
    // An empty range or no depths leaves the plan empty; only BlocksPerPage is set.
    if (l < f || n < 1) {
        m.BlocksPerPage = std::max(1, blocks);
        return m;
    }
    // Groups of c consecutive dates: dates 1..7 with c = 3 give 3 groups starting at 1, 4 and 7.
    // The last group's entry may run past Last, and the drawer leaves those columns without data.
    const int groups = CeilDiv(l - f + 1, c);
    auto add = [&](int first, int last, int firstRow, int lastRow, int d1, int d2) {
        PagePlanEntry e;
        e.FirstItem = first;
        e.LastItem = last;
        e.FirstRow = firstRow;
        e.LastRow = lastRow;
        e.FirstDirection = d1;
        e.OtherDirection = d2;
        m.PagePlan.push_back(e);
    };
    if (blocks < 1) {
        // A block taller than the page: row parts of RowsPerColumn rows.
        m.BlocksPerPage = 1;
        // Each group and direction is cut into row parts: 70 depths with 30 rows per part give
        // rows 1-30, 31-60 and 61-70 on three pages.
        const int parts = CeilDiv(n, m.RowsPerColumn);
        for (int group = f; group <= l; group += c)
            for (int d = 0; d <= (range.DirectionB ? 1 : 0); ++d)
                for (int s = 1; s <= parts; ++s)
                    add(group, std::min(group + c - 1, l), (s - 1) * m.RowsPerColumn + 1,
                        std::min(n, s * m.RowsPerColumn), d, d);
    } else if (blocks == 1) {
        m.BlocksPerPage = 1;
        for (int g = 0; g < groups; ++g)
            for (int d = 0; d <= (range.DirectionB ? 1 : 0); ++d)
                add(f + g * c, f + (g + 1) * c - 1, 1, n, d, d);
    } else if (range.DirectionB) {
        // One page per group, with direction A in the first block and direction B of the same
        // dates in the second.
        m.BlocksPerPage = 2;
        for (int g = 0; g < groups; ++g)
            add(f + g * c, f + (g + 1) * c - 1, 1, n, 0, 1);
    } else {
        // Several date groups of direction A are stacked per page: with 3 blocks, c = 2 and dates
        // 1..10, the five groups give two pages covering dates 1-6 and 7-12.
        m.BlocksPerPage = blocks;
        for (int p = 0; p < CeilDiv(groups, blocks); ++p)
            add(f + blocks * p * c, f + blocks * (p + 1) * c - 1, 1, n, 0, 0);
    }
    m.PageCount = int(m.PagePlan.size());
    return m;
}
