/*
 * Draws one page of a data-list table from the SheetMetrics page plan. It draws the title and page
 * caption, then the label column of the page's rows. Next come the series columns
 * FirstColumn..LastColumn, each with its heading, unit and values. It ends with the ruling.
 * Coordinates are relative to the sheet origin through TableText, and rows or columns outside the
 * table draw as empty text.
 */
#include "reports/DataListPage.h"

#include "drawing/FigureText.h"
#include "reports/TableText.h"

void DrawDataListPage(Canvas& canvas, const DataListTable& table, const SheetMetrics& m, int page) {
    if (page < 1 || page > m.PageCount) return;
    // W1 is the label column's width and W2 each series column's width, in mm.
    constexpr double W1 = 25, W2 = 25;
    const PagePlanEntry& plan = m.Page(page);
    const double x0 = m.ColX[0];
    const double x9 = x0 + W1 + m.ColumnsPerPage * W2;
    TableText t(canvas, m.OriginLeft(), m.OriginTop(), FixedGothic);
    // Out-of-range rows or columns return an empty string, so a plan that runs past the table
    // draws blanks.
    auto cell = [&](int row, int column) -> const QString& {
        static const QString empty;
        if (row < 0 || row >= int(table.Cells.size())) return empty;
        const auto& cells = table.Cells[std::size_t(row)];
        return column >= 0 && column < int(cells.size()) ? cells[std::size_t(column)] : empty;
    };
    auto unit = [&](int column) {
        return column >= 0 && column < int(table.Units.size()) ? table.Units[std::size_t(column)]
                                                               : QString();
    };

    t.SetSize(16);
    t.BottomCentre((x0 + x9) / 2, m.RowY[0] - 5, QStringLiteral("測定データ一覧表"));
    t.SetSize(10);
    t.BottomRight(x9 - 5, m.RowY[0] - 1, PageCaption(page, m.PageCount));
    const double labelX = (x0 + W1) / 2;
    t.Centre(labelX, m.RowY[0] + 2.25, QStringLiteral("番　号"));
    t.Centre(labelX, m.RowY[1] + 2.25, unit(0));
    for (int k = plan.FirstItem; k <= plan.LastItem; ++k)
        t.Centre(labelX, m.RowY[2] + (k - plan.FirstItem + 0.5) * m.RowHeight, cell(k, 0));

    for (int j = plan.FirstColumn; j <= plan.LastColumn; ++j) {
        const int q = j - plan.FirstColumn;
        const double middle = m.ColX[1] + W2 * (q + 0.5);
        // A long point name is set smaller rather than run into its neighbours.
        const QString& heading = cell(0, j);
        // Shrinks the heading in 0.5 steps, down to size 4, until it is narrower than W2 - 1 (24
        // mm). The size is reset to 10 afterwards, so the next column starts full size.
        for (double size = 10; size >= 4 && t.Width(heading) >= W2 - 1; size -= 0.5)
            t.SetSize(size);
        t.Centre(middle, m.RowY[0] + 2.25, heading);
        t.SetSize(10);
        t.Centre(middle, m.RowY[1] + 2.25, unit(j));
        // Values are right-aligned 3 mm inside the column's right edge.
        const double right = m.ColX[1] + W2 * (q + 1) - 3;
        for (int k = plan.FirstItem; k <= plan.LastItem; ++k)
            t.MiddleRight(right, m.RowY[2] + (k - plan.FirstItem + 0.5) * m.RowHeight, cell(k, j));
    }

    // Thick lines run at the top, below the unit row and at the bottom, and thick verticals at the
    // outer edges and after the label column. The inner lines are thin.
    for (double y : {m.RowY[0], m.RowY[2], m.RowY[3]})
        t.Line(x0, y, x9, y, 3);
    for (double x : {x0, m.ColX[1], x9})
        t.Line(x, m.RowY[0], x, m.RowY[3], 3);
    t.Line(x0, m.RowY[1], x9, m.RowY[1], 1);
    for (int q = 1; q < m.ColumnsPerPage; ++q)
        t.Line(m.ColX[1] + q * W2, m.RowY[0], m.ColX[1] + q * W2, m.RowY[3], 1);
    // All RowsPerColumn - 1 row lines are drawn, even below the last row of a short final page.
    for (int r = 1; r < m.RowsPerColumn; ++r)
        t.Line(x0, m.RowY[2] + r * m.RowHeight, x9, m.RowY[2] + r * m.RowHeight, 1);
}
