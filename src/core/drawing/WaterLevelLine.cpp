#include "drawing/WaterLevelLine.h"

#include "drawing/FigureText.h"

#include <optional>
#include <vector>

namespace {
constexpr int ColumnPanel = 1;
constexpr double LabelSize = 9;
} // namespace

void DrawWaterLevelLine(FigureContext& ctx) {
    if (!ctx.Data || !ctx.Data->WaterLevel) return;
    const SeriesSet& set = *ctx.Data->WaterLevel;
    const auto& row = ctx.In.RowStyles[WaterLevelRow];
    const PenSpec pen = Pen(row.Width, row.LineStyle, row.ColorIndex);
    const int count = std::min(set.Count, set.Slots() - 1);

    std::vector<QPointF> run;
    std::optional<QPointF> previous, lastSegmentEnd;
    for (int r = 1; r <= count; ++r) {
        const double date = set.Date[std::size_t(r)];
        if (!(date >= ctx.FrameStart && date < ctx.FrameEnd)) continue;
        const QPointF p(ctx.TimeX(date), ctx.DepthY(set.Value[std::size_t(r)], ColumnPanel));
        if (previous && set.LineFlag[std::size_t(r)] != 0) {
            if (run.empty()) run.push_back(*previous);
            run.push_back(p);
            lastSegmentEnd = p;
        } else {
            Polyline(ctx, run, pen);
            run.clear();
        }
        previous = p;
    }
    Polyline(ctx, run, pen);

    // A single record (or records never joined) has no segment: its own
    // point anchors the label.
    if (previous) {
        const QPointF anchor = lastSegmentEnd ? *lastSegmentEnd : *previous;
        TextLeft(ctx, anchor.x() + 1, anchor.y(), QStringLiteral("WL"), LabelSize, row.ColorIndex);
    }
}
