#include "drawing/SeriesPanel.h"

#include "drawing/DateBand.h"
#include "drawing/FigureText.h"
#include "drawing/PanelLayout.h"
#include "drawing/SeriesAxis.h"
#include "drawing/SeriesLegend.h"
#include "drawing/SeriesLines.h"

#include <vector>

namespace {

// The panel sits directly under the cumulative column diagram, whose date
// band serves both.
bool SharesGaugeDateBand(int mask) {
    return mask == 5 || mask == 13;
}
bool DrawnAlone(int mask) {
    return mask == 4 || mask == 12;
}

void LayOutSeriesLevels(FigureContext& ctx) {
    auto& layout = ctx.Layout;
    auto& y = layout.LevelY;
    const bool rain = ctx.RainDraw != 0 && !ctx.RainFile.isEmpty();
    y[0] = rain ? layout.RainPanelHeight : 0;
    y[1] = y[0] + layout.SeriesPanelHeight;
    y[2] = ctx.DailyAxis() ? y[1] + 5 : y[1];
    if (SharesGaugeDateBand(layout.PanelMask)) {
        y[2] = y[3] = y[4] = y[1];
    } else {
        y[3] = y[2] + 5;
        y[4] = y[2] + 10;
    }
    y[5] = y[4];
    y[6] = y[5] + 8;
    y[7] = y[5] + 16;
}

void DrawInnerFrame(FigureContext& ctx) {
    const PenSpec pen = Pen(ctx.In.Defaults.WakuWidth1);
    for (int i = 0; i <= 4; ++i)
        Line(ctx, ctx.X(0), ctx.Y(i), ctx.X(7), ctx.Y(i), pen);
    for (int i : {0, 2, 6})
        Line(ctx, ctx.X(i), ctx.Y(0), ctx.X(i), ctx.Y(5), pen);
}

void DrawYAxisName(FigureContext& ctx) {
    const auto& plot = ctx.In.SeriesPlot;
    const double span = ctx.Layout.SeriesPanelHeight;
    const double centre = ctx.X(0) + 6;
    VerticalText(ctx, centre, ctx.Y(1), span, plot.YName, 3, 10);
    const int m = int(plot.YName.size());
    const double pitch = span / (m + 3);
    const double size = std::min(pitch / 0.4, 10.0);
    if (!(size > 0)) return;
    TextCentred(ctx, centre, ctx.Y(1) - (m + 2) * pitch,
                QStringLiteral("(") + plot.YUnit + QStringLiteral(")"), size);
}

void DrawSeriesDateBand(FigureContext& ctx) {
    const int waku = ctx.In.Defaults.WakuWidth1;
    if (ctx.DailyAxis())
        TextCentredNominal(ctx, ctx.X(1), ctx.Y(1) + 2.5, QStringLiteral("日"), 10);
    TextCentredNominal(ctx, ctx.X(1), ctx.Y(2) + 2.5, QStringLiteral("月"), 10);
    TextCentredNominal(ctx, ctx.X(1), ctx.Y(3) + 2.5, QStringLiteral("年"), 10);

    DateBandRows rows;
    rows.Day = {ctx.DailyAxis(), ctx.Y(1), ctx.Y(1), ctx.Y(2), 1};
    rows.Month = {true, ctx.Y(2), ctx.Y(1), ctx.Y(3), waku};
    rows.Year = {true, ctx.Y(3), ctx.Y(1), ctx.Y(4), waku};
    DateBand(ctx, rows);
}

void DrawTitleLines(FigureContext& ctx) {
    const auto& plot = ctx.In.SeriesPlot;
    TextLeft(ctx, ctx.X(0) + 20, ctx.Y(4) + 4, plot.AreaName, 10.5);
    if (plot.FigureNameAbove == 1)
        TextCentred(ctx, (ctx.X(0) + ctx.X(6)) / 2, ctx.Y(4) + 8, plot.FigureName,
                    plot.FigureNameSize);
}

} // namespace

void DrawSeriesPanel(FigureContext& ctx) {
    const FigureInput& in = ctx.In;
    const auto& plot = in.SeriesPlot;
    const int mask = ctx.Layout.PanelMask;

    LayOutSeriesLevels(ctx);
    if (DrawnAlone(mask)) LayOutColumns(ctx);

    DrawInnerFrame(ctx);
    DrawYAxisName(ctx);
    if (!SharesGaugeDateBand(mask)) DrawSeriesDateBand(ctx);
    if (DrawnAlone(mask)) DrawTitleLines(ctx);

    const SeriesYScale scale = MakeSeriesYScale(plot, ctx.Y(0), ctx.Y(1));
    DrawSeriesYAxis(ctx, scale);

    // The rows read for the figure, in row order.
    std::vector<int> drawnRows;
    if (ctx.Data) {
        for (const FigureSeriesRow& read : ctx.Data->SeriesRows) {
            const auto k = std::size_t(read.Row);
            drawnRows.push_back(read.Row);
            DrawSeriesCurve(ctx, scale, read.Set, plot.SeriesRow[k], in.RowPointName[k]);
        }
    }

    if (plot.LegendPos != 4) DrawSeriesLegend(ctx, drawnRows, ctx.Y(0), ctx.Y(1));

    const PenSpec outer = Pen(in.Defaults.WakuWidth2);
    const double x0 = ctx.X(0), x6 = ctx.X(6), y0 = ctx.Y(0), y4 = ctx.Y(4);
    Line(ctx, x0, y0, x6, y0, outer);
    Line(ctx, x6, y0, x6, y4, outer);
    Line(ctx, x6, y4, x0, y4, outer);
    Line(ctx, x0, y4, x0, y0, outer);
}
