/*
 * Lays out the paged record list and data list within the printable area. Each function fits
 * columns to the width and rows to the height. It places the table origin, sets the column and row
 * edges, and builds PagePlan, one entry per page, with the 1-based rows and columns that page
 * shows. Page(p) and PageCaption read the result when the pages are drawn.
 */
#include "reports/SheetMetrics.h"

#include <algorithm>
#include <cmath>

namespace {

int CeilDiv(int a, int b) {
    // A divisor of zero or less gives 0; otherwise the division rounds up, so 11 by 5 gives 3.
    return b <= 0 ? 0 : (a + b - 1) / b;
}

// Rows that fit a height, less one, down to a multiple of 5; at least one row
// so that a paper too small for the table still gives pages.
int RowsFitting(double height, double rowHeight) {
    // For a height of 250 with 4.5 mm rows: floor(55.5) = 55, less one is 54, rounded down to 50.
    const int rows = int(std::floor(height / rowHeight)) - 1;
    return std::max(1, rows / 5 * 5);
}

} // namespace

QString PageCaption(int page, int pageCount) {
    return QStringLiteral("(%1/%2)").arg(page).arg(pageCount);
}

SheetMetrics RecordListMetrics(const PaperArea& paper, double leftMargin, double topMargin,
                               int rowCount) {
    constexpr double PairWidth = 60;
    SheetMetrics m;
    m.Paper = paper;
    const double w = paper.PrintableWidth, h = paper.PrintableHeight;
    // 210 mm wide with no margin: (210 - 10) / 60 = 3.33, so three column pairs.
    m.ColumnsPerPage = std::max(1, int(std::floor((w - 10 - leftMargin) / PairWidth)));
    if (leftMargin != 0) {
        // The left margin is counted from the paper edge and is shifted into the printable area. A
        // margin that falls outside that area becomes 2 mm.
        m.SheetLeft = leftMargin - paper.MarginLeft();
        if (m.SheetLeft < 0) m.SheetLeft = 2;
    } else {
        // Centring three pairs on 210 mm leaves (210 - 180) / 2 = 15 mm.
        m.SheetLeft = (w - PairWidth * m.ColumnsPerPage) / 2;
    }
    m.SheetTop = 12 + topMargin;
    m.ColX[0] = 0;
    m.ColX[1] = 35;
    m.ColX[2] = 60;
    m.RowsPerColumn = RowsFitting(h - m.SheetTop - 10, m.RowHeight);
    const int perPage = m.RowsPerColumn * m.ColumnsPerPage;
    m.PageCount = rowCount > 0 ? CeilDiv(rowCount, perPage) : 0;
    // A single page fills its columns evenly.
    if (m.PageCount == 1) m.RowsPerColumn = CeilDiv(rowCount, m.ColumnsPerPage);
    m.RowY[0] = 0;
    m.RowY[1] = m.RowHeight;
    m.RowY[2] = m.RowHeight + m.RowsPerColumn * m.RowHeight;
    const int rowsPerPage = m.RowsPerColumn * m.ColumnsPerPage;
    for (int p = 1; p <= m.PageCount; ++p) {
        PagePlanEntry e;
        e.FirstItem = 1 + rowsPerPage * (p - 1);
        // The last page ends at rowCount, not at a full page.
        e.LastItem = std::min(rowCount, rowsPerPage * p);
        m.PagePlan.push_back(e);
    }
    return m;
}

SheetMetrics DataListMetrics(const PaperArea& paper, int seriesCount, int rowCount) {
    constexpr double ColumnWidth = 25;
    SheetMetrics m;
    m.Paper = paper;
    const double w = paper.PrintableWidth, h = paper.PrintableHeight;
    m.ColumnsPerPage =
        std::clamp(int(std::floor((w - 35) / ColumnWidth)), 1, std::max(1, seriesCount));
    m.SheetLeft = (w - ColumnWidth - ColumnWidth * m.ColumnsPerPage) / 2;
    if (m.SheetLeft < 0) m.SheetLeft = 2;
    m.SheetTop = 22;
    m.ColX[0] = 0;
    m.ColX[1] = 25;
    m.ColX[2] = 50;
    m.RowsPerColumn = RowsFitting(h - 22 - 10, m.RowHeight);
    const int blocks = CeilDiv(rowCount, m.RowsPerColumn);
    const int groups = CeilDiv(seriesCount, m.ColumnsPerPage);
    // Each page is one block of rows by one group of columns, so 2 blocks by 3 groups make 6
    // pages.
    m.PageCount = rowCount > 0 ? blocks * groups : 0;
    // The plan keeps the full block height, while RowsPerColumn shrinks to rowCount for a short
    // list so that RowY[3] ends at the last drawn row.
    const int rowsPerPage = m.RowsPerColumn;
    m.RowsPerColumn = std::max(1, std::min(m.RowsPerColumn, rowCount));
    m.RowY[0] = 0;
    m.RowY[1] = m.RowHeight;
    m.RowY[2] = 2 * m.RowHeight;
    m.RowY[3] = 2 * m.RowHeight + m.RowsPerColumn * m.RowHeight;
    // Down the rows first, then across the column groups.
    for (int g = 1; g <= groups; ++g)
        for (int b = 1; b <= blocks; ++b) {
            PagePlanEntry e;
            e.FirstItem = rowsPerPage * (b - 1) + 1;
            e.LastItem = std::min(rowCount, rowsPerPage * b);
            e.FirstColumn = m.ColumnsPerPage * (g - 1) + 1;
            e.LastColumn = std::min(seriesCount, m.ColumnsPerPage * g);
            m.PagePlan.push_back(e);
        }
    return m;
}
