#include "drawing/SeriesLines.h"

#include "drawing/FigureText.h"
#include "plotsettings/SeriesPlotSettings.h"
#include "series/SeriesFileKind.h"
#include "series/SeriesSet.h"

#include <QPointF>
#include <optional>

namespace {

// Prints one mark at many points: the mark is measured once, not per record,
// because a figure may carry a hundred thousand of them.
class MarkStamp {
public:
    MarkStamp(FigureContext& ctx, const QString& mark, double sizePt, int colorIndex)
        : ctx_(ctx), mark_(mark), colorIndex_(colorIndex) {
        if (mark.isEmpty() || mark == NoMark || !(sizePt > 0) || !ctx.Surface.Target) return;
        font_ = FigureFont(ctx, sizePt);
        size_ = ctx.Surface.Target->MeasureText(mark, font_);
        active_ = true;
    }
    void At(QPointF figurePoint) {
        if (!active_) return;
        const QPointF c = ctx_.Surface.ToTarget(figurePoint.x(), figurePoint.y());
        ctx_.Surface.Target->DrawText({c.x() - size_.width() / 2, c.y() - size_.height() / 2},
                                      mark_, font_, colorIndex_);
    }

private:
    FigureContext& ctx_;
    QString mark_;
    int colorIndex_;
    FontSpec font_;
    QSizeF size_;
    bool active_ = false;
};

} // namespace

QString FileExtension(const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1).toUpper();
}

bool SeriesRowWanted(const SeriesPlotRow& row) {
    return !row.DataFile.isEmpty() && row.DataFile != QStringLiteral("0") && row.Draw != 0;
}

bool SeriesRowDrawable(const SeriesPlotRow& row) {
    const std::optional<int> kind = SeriesKindOfExtension(row.DataFile);
    return kind == SeriesWaterLevel || kind == SeriesOther;
}

void DrawSeriesCurve(FigureContext& ctx, const SeriesYScale& scale, const SeriesSet& set,
                     const SeriesPlotRow& row, const QString& pointName) {
    const PenSpec pen = Pen(row.Width, row.LineStyle, row.ColorIndex);
    MarkStamp stamp(ctx, row.Mark, row.MarkSize, row.ColorIndex);

    // Joined points are gathered into one polyline, drawn when the run breaks.
    std::vector<QPointF> run;
    auto flush = [&] {
        if (run.size() > 1) Polyline(ctx, run, pen);
        run.clear();
    };

    bool anyTakingPart = false;
    std::optional<QPointF> previous;
    std::optional<QPointF> lastSegmentEnd;
    const int last = std::min(set.Count, set.Slots() - 1);
    for (int i = 1; i <= last; ++i) {
        const double date = set.Date[std::size_t(i)];
        if (!(date >= ctx.FrameStart && date < ctx.FrameEnd)) continue;
        const bool first = !anyTakingPart;
        anyTakingPart = true;
        const std::optional<double> y = scale.YOf(set.Value[std::size_t(i)]);
        if (!y) continue; // a value the logarithmic axis cannot show
        const QPointF point(ctx.TimeX(date), *y);
        stamp.At(point);
        if (!first && previous && set.LineFlag[std::size_t(i)] != 0) {
            if (run.empty()) run.push_back(*previous);
            run.push_back(point);
            lastSegmentEnd = point;
        } else {
            flush();
        }
        previous = point;
    }
    flush();

    // With a single point there is no segment: the name goes beside that point.
    const std::optional<QPointF> anchor = lastSegmentEnd ? lastSegmentEnd : previous;
    if (anyTakingPart && anchor)
        TextLeft(ctx, anchor->x() + 1, anchor->y(), pointName, 9, row.ColorIndex);
}
