#include "drawing/ColumnDiagram.h"

#include "drawing/FigureText.h"
#include "drawing/Measurements.h"

#include <vector>

namespace {

constexpr int ColumnPanel = 1;

PenSpec RowPen(const RowStyle& row) {
    return Pen(row.Width, row.LineStyle, row.ColorIndex);
}

// The profile of measurement j, direction d: P(i) for the depths in range and,
// after the last of them, the point Q that follows it.
void DrawProfile(FigureContext& ctx, int j, int d, const std::vector<int>& depthPoints) {
    const auto& gauge = ctx.In.GaugeData;
    const auto& row = ctx.In.RowStyles[std::size_t(d)];
    const double perMm = 10.0 / ctx.In.GaugePlot.ChangePer10mmOrDefault();
    const int n = gauge.DepthCount;
    const double x0 = ctx.TimeX(gauge.Date(j));
    const int slot = 4 + d;

    auto pointOf = [&](int i) -> QPointF {
        if (i > n)
            return {x0, ctx.DepthY(double(gauge.Depth(n)) + ctx.Layout.LastDepthStep, ColumnPanel)};
        return {x0 + gauge.Result(j, i, slot) * perMm, ctx.DepthY(gauge.Depth(i), ColumnPanel)};
    };

    // Consecutive segments share their ends, so they go out as one polyline.
    std::vector<QPointF> run;
    int previous = -1;
    for (int i : depthPoints) {
        if (i != previous + 1 && run.size() > 1) {
            Polyline(ctx, run, RowPen(row));
            run.clear();
        }
        if (run.empty()) run.push_back(pointOf(i));
        run.push_back(pointOf(i + 1));
        previous = i;
    }
    Polyline(ctx, run, RowPen(row));

    for (int i : depthPoints) {
        const QPointF p = pointOf(i);
        Mark(ctx, p.x(), p.y(), row.Mark, row.MarkSize, row.ColorIndex);
    }
}

void DrawLegendEntry(FigureContext& ctx, int d) {
    const auto& row = ctx.In.RowStyles[std::size_t(d)];
    const double xn = ctx.X(4) + (ctx.X(5) - ctx.X(4)) * 2 / 3;
    const double y = ctx.Y(5) + 10 - 6 * d;
    Line(ctx, xn - 14, y, xn - 4, y, RowPen(row));
    Mark(ctx, xn - 14, y, row.Mark, row.MarkSize, row.ColorIndex);
    Mark(ctx, xn - 4, y, row.Mark, row.MarkSize, row.ColorIndex);
}

} // namespace

void DrawColumnProfiles(FigureContext& ctx) {
    const auto& plot = ctx.In.GaugePlot;
    const auto& gauge = ctx.In.GaugeData;
    const auto& rows = ctx.In.RowStyles;

    // Depth points in range: stop at the first below the bottom, skip those
    // above the top.
    std::vector<int> depthPoints;
    for (int i = 1; i <= gauge.DepthCount && i <= gauge.MaxDepth(); ++i) {
        const double depth = gauge.Depth(i);
        if (depth > plot.DepthBottom) break;
        if (depth < plot.DepthTop) continue;
        depthPoints.push_back(i);
    }
    const std::vector<int> measurements = SelectedMeasurements(ctx.In.GaugePlot, ctx.In.GaugeData);
    const bool both = rows[0].Draw != 0 && rows[1].Draw != 0;

    for (int d = 1; d >= 0; --d) {
        if (rows[std::size_t(d)].Draw == 0) continue;
        for (int j : measurements)
            DrawProfile(ctx, j, d, depthPoints);
        if (both) DrawLegendEntry(ctx, d);
    }
}
