/*
 * Copies an evaluation table into a table widget after the caller's leading columns. Each head
 * takes a second line for its unit when it has one, cells cannot be edited, numeric columns are
 * right-aligned and marked rows are tinted.
 */
#include "gauge/EvaluationGrid.h"

#include "reports/EvaluationTables.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

// The tint of a marked row (a flagged date, the slip candidate).
const QColor MarkedRow(255, 224, 160);

} // namespace

void ShowEvaluationTable(QTableWidget* grid, const EvaluationTable& table, int leading) {
    // The column count includes the leading columns: with leading 1 and four table columns the
    // grid has five, and table column 0 lands in grid column 1.
    const int columns = leading + int(table.Columns.size());
    grid->setColumnCount(columns);
    grid->setRowCount(int(table.Cells.size()));
    for (int c = 0; c < int(table.Columns.size()); ++c) {
        const EvaluationColumn& column = table.Columns[std::size_t(c)];
        const QString head =
            column.Unit.isEmpty() ? column.Head : column.Head + QStringLiteral("\n") + column.Unit;
        grid->setHorizontalHeaderItem(leading + c, new QTableWidgetItem(head));
    }
    for (int r = 0; r < int(table.Cells.size()); ++r) {
        const QStringList& cells = table.Cells[std::size_t(r)];
        // A row beyond the end of Marked counts as unmarked.
        const bool marked = std::size_t(r) < table.Marked.size() && table.Marked[std::size_t(r)];
        for (int c = 0; c < int(table.Columns.size()); ++c) {
            // A row with fewer texts than columns gets empty cells for the rest.
            auto* item = new QTableWidgetItem(c < cells.size() ? cells[c] : QString());
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(table.Columns[std::size_t(c)].Numeric
                                       ? Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter)
                                       : Qt::Alignment(Qt::AlignCenter));
            if (marked) item->setBackground(MarkedRow);
            grid->setItem(r, leading + c, item);
        }
    }
    grid->resizeColumnsToContents();
    grid->resizeRowsToContents();
}
