#include "drawing/SeriesLegend.h"

#include "drawing/FigureText.h"

#include <algorithm>
#include <vector>

namespace {

constexpr double EntryWidth = 32;
constexpr double EntryHeight = 5;

} // namespace

LegendGrid LegendArrangement(int n, bool inRow, double width, double height) {
    LegendGrid grid;
    if (n < 1) return grid;
    if (inRow) {
        grid.Columns = EntryWidth * n > width ? int(width / EntryWidth) : n;
        grid.Columns = std::max(grid.Columns, 1);
        grid.Rows = int(double(n) / grid.Columns + 0.99);
    } else {
        grid.Rows = EntryHeight * n > height ? int(height / EntryHeight) : n;
        grid.Rows = std::max(grid.Rows, 1);
        grid.Columns = int(double(n) / grid.Rows + 0.99);
    }
    return grid;
}

QPointF LegendEntryAnchor(int e, int pos, bool inRow, const LegendGrid& grid, double x2, double x6,
                          double y0, double y1) {
    const bool right = pos == 1 || pos == 3;
    const bool top = pos == 0 || pos == 1;
    if (inRow) {
        const double x0 = right ? x6 - EntryWidth * grid.Columns : x2 + 2;
        const double yStart = top ? y1 - 2.5 : y0 + 2.5;
        const double dy = top ? -EntryHeight : EntryHeight;
        return {x0 + EntryWidth * ((e - 1) % grid.Columns), yStart + dy * ((e - 1) / grid.Columns)};
    }
    const double x0 = right ? x6 - EntryWidth : x2 + 2;
    const double dx = right ? -EntryWidth : EntryWidth;
    const double yStart = top ? y1 - 2.5 : y0 + EntryHeight * grid.Rows - 2.5;
    return {x0 + dx * ((e - 1) / grid.Rows), yStart - EntryHeight * ((e - 1) % grid.Rows)};
}

void DrawSeriesLegend(FigureContext& ctx, std::span<const int> rows, double y0, double y1) {
    const auto& plot = ctx.In.SeriesPlot;
    const int pos = plot.LegendPos;
    if (pos < 0 || pos > 3 || rows.empty()) return;
    const bool inRow = plot.LegendInRow != 0;
    const double x2 = ctx.X(2), x6 = ctx.X(6);
    const LegendGrid grid = LegendArrangement(int(rows.size()), inRow, x6 - x2, y1 - y0);

    struct Entry {
        int Row;
        QPointF At;
        double Size;
    };
    std::vector<Entry> entries;
    // The box around all entries: the line samples, the marks and the names.
    double left = x6, right = x2, bottom = y1, top = y0;
    int e = 0;
    for (const int k : rows) {
        ++e;
        const auto& row = plot.SeriesRow[std::size_t(k)];
        const QPointF at = LegendEntryAnchor(e, pos, inRow, grid, x2, x6, y0, y1);
        const QString& name = ctx.In.RowPointName[std::size_t(k)];
        const double size = FittingSize(ctx, name, 10, 0.2, 5, 18, true);
        entries.push_back({k, at, size});
        const QSizeF text = MeasureFigureText(ctx, name, size);
        const bool mark = !row.Mark.isEmpty() && row.Mark != NoMark && row.MarkSize > 0;
        const QSizeF markSize = mark ? MeasureFigureText(ctx, row.Mark, row.MarkSize) : QSizeF();
        const double half =
            std::max({EntryHeight / 2 - 0.5, text.height() / 2, markSize.height() / 2});
        left = std::min(left, at.x());
        right = std::max({right, at.x() + 10, at.x() + 11 + text.width()});
        bottom = std::min(bottom, at.y() - half);
        top = std::max(top, at.y() + half);
    }
    // The entries lie over the curves: a white box under them, kept off the
    // panel's frame.
    constexpr double Pad = 1, Inset = 0.3;
    LegendBox(ctx, std::max(left - Pad, x2 + Inset), std::max(bottom, y0 + Inset),
              std::min(right + Pad, x6 - Inset), std::min(top, y1 - Inset));

    for (const Entry& entry : entries) {
        const auto& row = plot.SeriesRow[std::size_t(entry.Row)];
        const double x = entry.At.x(), y = entry.At.y();
        Line(ctx, x, y, x + 10, y, Pen(row.Width, row.LineStyle, row.ColorIndex));
        Mark(ctx, x + 5, y, row.Mark, row.MarkSize, row.ColorIndex);
        TextLeft(ctx, x + 11, y, ctx.In.RowPointName[std::size_t(entry.Row)], entry.Size);
    }
}
