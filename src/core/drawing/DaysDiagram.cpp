#include "drawing/DaysDiagram.h"

#include "common/Numbers.h"
#include "drawing/FigureText.h"
#include "drawing/LabelPlacement.h"
#include "drawing/Measurements.h"

#include <QStringList>
#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace {

constexpr int DaysPanel = 0;

PenSpec RowPen(const RowStyle& row) {
    return Pen(row.Width, row.LineStyle, row.ColorIndex);
}

bool InDepthRange(const FigureContext& ctx, int i) {
    const auto& plot = ctx.In.GaugePlot;
    const double depth = ctx.In.GaugeData.Depth(i);
    return !(depth > plot.DepthBottom) && !(depth < plot.DepthTop);
}

bool ShowsMark(const RowStyle& row) {
    return !row.Mark.isEmpty() && row.Mark != NoMark && row.MarkSize > 0;
}

// Where the legend's box lies, figure mm.
struct LegendArea {
    double Left = 0, Bottom = 0, Right = 0, Top = 0;
};

// The legend of the two directions on a white box, so that it reads over the
// curves; the entries stay where they always were. Returns the box.
std::optional<LegendArea> DrawDaysLegend(FigureContext& ctx) {
    const auto& plot = ctx.In.GaugePlot;
    const auto& gauge = ctx.In.GaugeData;
    const auto& rows = ctx.In.RowStyles;
    if (plot.DaysDiagramOn == 0 || rows[2].Draw == 0 || rows[3].Draw == 0) return std::nullopt;
    // The side with more room between the drawn dates and the frame.
    const double reference = gauge.Date(plot.DateNo[0]);
    const double lastDrawn = gauge.Date(plot.DateNo[2]);
    const double x =
        (ctx.FrameEnd - lastDrawn) < (reference - ctx.FrameStart) ? ctx.X(2) + 2 : ctx.X(6) - 28;

    struct Entry {
        double Y;
        QString Name;
        double Size;
    };
    std::vector<Entry> entries;
    double left = x, right = x + 10;
    double bottom = ctx.Y(0) + 10, top = ctx.Y(0) + 4;
    for (int d = 1; d >= 0; --d) {
        const auto& row = rows[std::size_t(d + 2)];
        const double y = ctx.Y(0) + 10 - 6 * d;
        const QString name = ctx.In.Styles.DirectionTexts[std::size_t(d)];
        const double size = FittingSize(ctx, name, 10, 0.2, 4, 16);
        entries.push_back({y, name, size});
        const QSizeF text = MeasureFigureText(ctx, name, size);
        const QSizeF mark =
            ShowsMark(row) ? MeasureFigureText(ctx, row.Mark, row.MarkSize) : QSizeF();
        const double half = std::max(text.height(), mark.height()) / 2;
        top = std::max(top, y + half);
        bottom = std::min(bottom, y - half);
        left = std::min(left, x - mark.width() / 2);
        right = std::max({right, x + 10 + mark.width() / 2, x + 12 + text.width()});
    }
    // A little air around the entries, but never over the panel's frame.
    constexpr double Pad = 1, Inset = 0.3;
    const LegendArea box{
        std::max(left - Pad, ctx.X(2) + Inset), std::max(bottom - Pad, ctx.Y(0) + Inset),
        std::min(right + Pad, ctx.X(6) - Inset), std::min(top + Pad, ctx.Y(1) - Inset)};
    LegendBox(ctx, box.Left, box.Bottom, box.Right, box.Top);

    for (int d = 1; d >= 0; --d) {
        const auto& row = rows[std::size_t(d + 2)];
        const Entry& e = entries[std::size_t(1 - d)];
        Line(ctx, x, e.Y, x + 10, e.Y, RowPen(row));
        Mark(ctx, x, e.Y, row.Mark, row.MarkSize, row.ColorIndex);
        Mark(ctx, x + 10, e.Y, row.Mark, row.MarkSize, row.ColorIndex);
        TextLeft(ctx, x + 12, e.Y, e.Name, e.Size);
    }
    return box;
}

// The depth label of an emphasised curve: " 12.5m", "-1m".
QString DepthLabel(float depth) {
    // The depth is a single: its shortest decimal form, not the double's.
    return ShortNumber(QString::number(depth, 'g', 7).toDouble()) + QStringLiteral("m");
}

} // namespace

DaysCurveEnd DrawDaysCurve(FigureContext& ctx, int i, int d, int rowIndex) {
    const auto& plot = ctx.In.GaugePlot;
    const auto& gauge = ctx.In.GaugeData;
    const auto& row = ctx.In.RowStyles[std::size_t(rowIndex)];
    const PenSpec pen = RowPen(row);
    const double perMm = 10.0 / plot.ChangePer10mmOrDefault();
    const double limit = -double(plot.LeftMarginOrDefault());
    const double y0 = ctx.DepthY(gauge.Depth(i), DaysPanel);
    const int slot = 2 + d;
    const int first = plot.DateNo[1];
    const int reference = plot.DateNo[0];

    DaysCurveEnd end;
    std::vector<QPointF> run;
    std::vector<QPointF> marks;
    QPointF previous;
    bool havePrevious = false;

    for (int j : SelectedMeasurements(ctx.In.GaugePlot, ctx.In.GaugeData)) {
        QPointF p(ctx.TimeX(gauge.Date(j)), y0 + gauge.Result(j, i, slot) * perMm);
        if (j == first) {
            if (first == reference) {
                previous = p;
                havePrevious = true;
                end.LastDrawn = j == plot.DateNo[2];
                end.LastPoint = p;
                continue;
            }
            const double refDate = gauge.Date(reference);
            previous = QPointF(refDate <= ctx.FrameStart ? ctx.X(2) + 1 : ctx.TimeX(refDate), y0);
            havePrevious = true;
        }
        if (!havePrevious) continue;
        if (run.empty()) run.push_back(previous);
        if (p.y() < limit) {
            // Cut where the segment leaves the paper's lower margin; the
            // curve of this depth ends there.
            const double dy = previous.y() - p.y();
            const double t = dy != 0 ? (previous.y() - limit) / dy : 0;
            p = QPointF(previous.x() + (p.x() - previous.x()) * t, limit);
            run.push_back(p);
            end.LastDrawn = false;
            end.LastPoint = p;
            Polyline(ctx, run, pen);
            for (const QPointF& m : marks)
                Mark(ctx, m.x(), m.y(), row.Mark, row.MarkSize, row.ColorIndex);
            return end;
        }
        run.push_back(p);
        marks.push_back(p);
        previous = p;
        end.LastDrawn = j == plot.DateNo[2];
        end.LastPoint = p;
    }
    Polyline(ctx, run, pen);
    for (const QPointF& m : marks)
        Mark(ctx, m.x(), m.y(), row.Mark, row.MarkSize, row.ColorIndex);
    return end;
}

namespace {

// The curves of all depths in range (rows 2 and 3).
void DrawAllDepthCurves(FigureContext& ctx) {
    const auto& plot = ctx.In.GaugePlot;
    const auto& gauge = ctx.In.GaugeData;
    const auto& rows = ctx.In.RowStyles;
    if (plot.DaysDiagramOn == 0) return;
    for (int d = 1; d >= 0; --d) {
        if (rows[std::size_t(d + 2)].Draw == 0) continue;
        for (int i = 1; i <= gauge.DepthCount && i <= gauge.MaxDepth(); ++i) {
            if (gauge.Depth(i) > plot.DepthBottom) break;
            if (gauge.Depth(i) < plot.DepthTop) continue;
            DrawDaysCurve(ctx, i, d, d + 2);
        }
    }
}

struct PendingDepthLabel {
    QPointF Point; // the curve's last point
    QString Text;
    int Color = 0;
    int Direction = 0;
};

// The emphasised curves (rows 4 and 5); their labels are returned, to be
// placed together once every curve is down.
std::vector<PendingDepthLabel> DrawEmphasisCurves(FigureContext& ctx) {
    const auto& plot = ctx.In.GaugePlot;
    const auto& gauge = ctx.In.GaugeData;
    const auto& rows = ctx.In.RowStyles;
    const int n = std::min(gauge.DepthCount, gauge.MaxDepth());
    std::vector<PendingDepthLabel> labels;
    for (int d = 1; d >= 0; --d) {
        const auto& row = rows[std::size_t(d + 4)];
        if (row.Draw == 0) continue;
        const QStringList pieces = plot.EmphasisDepths[std::size_t(d)].split(u',');
        for (const QString& piece : pieces) {
            if (piece.isEmpty()) continue;
            const double number = RoundHalfEven(ValueOf(piece));
            // Only depth points in use: other numbers name no depth.
            if (!(number >= 1 && number <= n)) continue;
            const int i = int(number);
            if (!InDepthRange(ctx, i)) continue;
            const DaysCurveEnd end = DrawDaysCurve(ctx, i, d, d + 4);
            if (end.LastDrawn)
                labels.push_back({end.LastPoint, DepthLabel(gauge.Depth(i)), row.ColorIndex, d});
        }
    }
    return labels;
}

// Depth labels of both directions 1 mm right of their points; labels that
// would overlap are spread apart inside the panel (above the legend where
// they would run into it), and one moved off its point gets a thin leader to
// it in its colour.
void DrawDepthLabels(FigureContext& ctx, const std::vector<PendingDepthLabel>& labels,
                     const std::optional<LegendArea>& legend) {
    constexpr double Size = 10;
    // Direction A above B where both want the same place.
    std::vector<std::size_t> order(labels.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return labels[a].Direction < labels[b].Direction;
    });
    std::vector<double> heights;
    for (const PendingDepthLabel& label : labels)
        heights.push_back(MeasureFigureText(ctx, label.Text, Size).height());
    std::vector<LabelSpan> spans;
    for (std::size_t i : order)
        spans.push_back({labels[i].Point.y(), heights[i]});
    // The legend sits at the foot of the panel: labels in its columns keep
    // above it.
    double bottom = ctx.Y(0);
    if (legend)
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const double left = labels[i].Point.x() + 1;
            const double right = left + MeasureFigureText(ctx, labels[i].Text, Size).width();
            if (left < legend->Right && right > legend->Left)
                bottom = std::max(bottom, legend->Top);
        }
    const std::vector<double> placedInOrder = PlaceLabels(spans, bottom, ctx.Y(1));
    std::vector<double> placed(labels.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        placed[order[k]] = placedInOrder[k];

    for (std::size_t i = 0; i < labels.size(); ++i) {
        const PendingDepthLabel& label = labels[i];
        const double x = label.Point.x() + 1;
        if (NeedsLeader(label.Point.y(), placed[i], heights[i]))
            Line(ctx, label.Point.x(), label.Point.y(), x, placed[i], Pen(1, 0, label.Color));
        TextLeft(ctx, x, placed[i], label.Text, Size, label.Color);
    }
}

} // namespace

void DrawDaysDiagram(FigureContext& ctx) {
    DrawAllDepthCurves(ctx);
    // The legend covers the mass of curves but not the emphasised ones.
    const std::optional<LegendArea> legend = DrawDaysLegend(ctx);
    const std::vector<PendingDepthLabel> labels = DrawEmphasisCurves(ctx);
    DrawDepthLabels(ctx, labels, legend);
}
