/*
 * Lays out and draws the evaluation tables. EvaluationPageMetrics centres the table across the
 * printable width and starts it below the title and notes. It splits the rows into pages of as
 * many rows as fit and records each page's 1-based row range. DrawEvaluationPage uses those
 * metrics to draw the title, caption, notes, column heads, that page's rows and the ruling. It
 * needs metrics built from the same table it draws.
 */
#include "reports/EvaluationPage.h"

#include "drawing/FigureText.h"
#include "reports/TableText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double TitleTop = 8;    // mm below the printable area's top
constexpr double NotesGap = 12;   // from the title's top to the first note
constexpr double NoteHeight = 5;  // per line of notes
// The space in mm kept free below the last row of a page.
constexpr double BottomSpace = 10;

double TableWidth(const EvaluationTable& table) {
    double width = 0;
    for (const EvaluationColumn& c : table.Columns)
        width += c.WidthMm;
    return width;
}

// Rounds up, so 45 rows at 20 a page need 3 pages; a divisor of 0 or less gives 0.
int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}

} // namespace

SheetMetrics EvaluationPageMetrics(const PaperArea& paper, const EvaluationTable& table) {
    SheetMetrics m;
    m.Paper = paper;
    const double w = paper.PrintableWidth, h = paper.PrintableHeight;
    // Centred, but at least 2 mm from the left when the table is wider than the printable area.
    m.SheetLeft = std::max(2.0, (w - TableWidth(table)) / 2);
    // Four notes give 8 + 12 + 20 + 4 = 44 mm from the printable top to the heading row.
    m.SheetTop = TitleTop + NotesGap + NoteHeight * double(table.Notes.size()) + 4;
    m.RowY[0] = 0;
    m.RowY[1] = m.RowHeight;
    m.RowY[2] = 2 * m.RowHeight;
    const int rowCount = int(table.Cells.size());
    // The rows that fit below the two heading rows, leaving BottomSpace free; at least one row.
    const int fitting = int(std::floor((h - m.SheetTop - m.RowY[2] - BottomSpace) / m.RowHeight));
    m.RowsPerColumn = std::max(1, fitting);
    m.ColumnsPerPage = int(table.Columns.size());
    // At least one page, even with no rows; page 1 then spans items 1..0 and draws no rows.
    m.PageCount = std::max(1, CeilDiv(rowCount, m.RowsPerColumn));
    for (int p = 1; p <= m.PageCount; ++p) {
        PagePlanEntry e;
        e.FirstItem = (p - 1) * m.RowsPerColumn + 1;
        // At 20 rows a page, 45 rows split into 1..20, 21..40 and 41..45.
        e.LastItem = std::min(rowCount, p * m.RowsPerColumn);
        m.PagePlan.push_back(e);
    }
    // A single page is only as long as its rows.
    if (m.PageCount == 1) m.RowsPerColumn = std::max(1, rowCount);
    // On several pages RowY[3] spans the full page height; on a single page it ends at the last
    // row.
    m.RowY[3] = m.RowY[2] + m.RowsPerColumn * m.RowHeight;
    return m;
}

void DrawEvaluationPage(Canvas& canvas, const EvaluationTable& table, const SheetMetrics& m,
                        int page) {
    if (page < 1 || page > m.PageCount) return;
    const PagePlanEntry& plan = m.Page(page);
    const double width = TableWidth(table);
    TableText t(canvas, m.OriginLeft(), m.OriginTop(), ProportionalGothic);

    t.SetSize(16);
    // A negative y places the title TitleTop mm below the printable top, above the sheet origin.
    t.TopCentre(width / 2, TitleTop - m.SheetTop, table.Title);
    t.SetSize(9);
    t.TopRight(width, TitleTop - m.SheetTop + 3, PageCaption(page, m.PageCount));
    // Notes wider than a narrow table reach out to both sides of it, as far
    // as the printable area lets them.
    double widest = 0;
    for (const QString& note : table.Notes)
        widest = std::max(widest, t.Width(note));
    // A note wider than the table is centred on it, but never starts closer than 3 mm to the
    // printable left edge. With width 150, widest 190 and SheetLeft 10: max(-20, -7) = -7.
    const double notesLeft = std::max(std::min(0.0, (width - widest) / 2), 3 - m.SheetLeft);
    for (int k = 0; k < int(table.Notes.size()); ++k)
        t.TopLeft(notesLeft, TitleTop + NotesGap + k * NoteHeight - m.SheetTop, table.Notes[k]);

    const int rows = plan.LastItem - plan.FirstItem + 1;
    // The frame ends at this page's last row, so the last page is only as tall as its rows.
    const double bottom = m.RowY[2] + std::max(rows, 0) * m.RowHeight;
    double x = 0;
    for (std::size_t c = 0; c < table.Columns.size(); ++c) {
        const EvaluationColumn& column = table.Columns[c];
        const double right = x + column.WidthMm;
        t.Centre((x + right) / 2, m.RowY[0] + m.RowHeight / 2, column.Head);
        t.Centre((x + right) / 2, m.RowY[1] + m.RowHeight / 2, column.Unit);
        for (int r = 0; r < rows; ++r) {
            // FirstItem is 1-based, so the table index is FirstItem - 1 + r.
            const QStringList& cells = table.Cells[std::size_t(plan.FirstItem - 1 + r)];
            // A row with fewer cells than columns shows the missing ones as blank.
            const QString text = c < std::size_t(cells.size()) ? cells[qsizetype(c)] : QString();
            const double y = m.RowY[2] + (r + 0.5) * m.RowHeight;
            if (column.Numeric)
                t.MiddleRight(right - 1.5, y, text);
            else
                t.Centre((x + right) / 2, y, text);
        }
        // Inner column lines are thin; the outer edges are drawn thick after the loop.
        if (c > 0) t.Line(x, m.RowY[0], x, bottom, 1);
        x = right;
    }
    for (double edge : {0.0, width})
        t.Line(edge, m.RowY[0], edge, bottom, 3);
    t.Line(0, m.RowY[0], width, m.RowY[0], 3);
    t.Line(0, m.RowY[2], width, m.RowY[2], 3);
    t.Line(0, bottom, width, bottom, 3);
    // Dotted rows, solid every fifth, for the eye to follow a long row.
    for (int r = 1; r < rows; ++r)
        t.Line(0, m.RowY[2] + r * m.RowHeight, width, m.RowY[2] + r * m.RowHeight, 1,
               r % 5 == 0 ? 0 : 2);
}
