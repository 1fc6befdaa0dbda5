#include "drawing/PanelLayout.h"

#include <cmath>

int PanelMaskOf(const FigureContext& ctx) {
    return PanelMaskOf(ctx.In.RowStyles, ctx.RainDraw, ctx.RainFile);
}

int PanelMaskOf(const RowStyleTable& rows, int rainDraw, const QString& rainFile) {
    int mask = 0;
    if (rows[0].Draw == 1 || rows[1].Draw == 1) mask += 1;
    if (rows[2].Draw == 1 || rows[3].Draw == 1 || rows[4].Draw == 1 || rows[5].Draw == 1) mask += 2;
    if (rows[SeriesPanelRow].Draw == 1) mask += 4;
    if (rainDraw == 1 && !rainFile.isEmpty()) mask += 8;
    return mask;
}

void LayOutLevels(FigureLayout& layout, int mask) {
    auto& y = layout.LevelY;
    y.fill(0);
    if (mask <= 0) return;
    const double h = layout.DepthPanelHeight;
    const bool gauge = (mask & 3) != 0;
    const bool series = (mask & 4) != 0;
    const bool rain = (mask & 8) != 0;

    if (mask == 8) {
        // Rain only under a gauge job: the gauge block has no height at all.
    } else {
        double y0 = rain ? layout.RainPanelHeight : 0;
        if (series) {
            y0 += layout.SeriesPanelHeight;
            // The series panel keeps its own date band except right under the
            // column diagram, whose band serves both.
            if ((mask & 3) != 1) y0 += layout.SeriesDateBand;
        }
        y[0] = y0;
        if (!gauge) {
            y[1] = y[2] = y[3] = y[4] = y[5] = y0;
        } else {
            y[1] = (mask & 2) ? y0 + h : y0;
            y[2] = y[1] + 5;
            y[3] = y[1] + 10;
            y[4] = y[1] + 15;
            y[5] = (mask & 1) ? y[1] + 15 + h : y[4];
        }
    }
    y[6] = y[5] + 8;
    y[7] = y[5] + 16;

    switch (mask & 3) {
    case 1:
        layout.FirstDepthPanel = layout.LastDepthPanel = 1;
        layout.FirstTitlePanel = layout.LastTitlePanel = 0;
        break;
    case 2:
        layout.FirstDepthPanel = layout.LastDepthPanel = 0;
        layout.FirstTitlePanel = layout.LastTitlePanel = 1;
        break;
    case 3:
        layout.FirstDepthPanel = 0;
        layout.LastDepthPanel = 1;
        layout.FirstTitlePanel = 0;
        layout.LastTitlePanel = 1;
        break;
    default: // the depth panel range stays as the previous drawing left it
        layout.FirstTitlePanel = layout.LastTitlePanel = 0;
        break;
    }
}

void LayOutColumns(FigureContext& ctx) {
    auto& x = ctx.Layout.ColumnX;
    x[0] = 0;
    x[1] = x[0] + 10;
    x[2] = x[0] + 20;
    x[6] = x[2] + (ctx.FrameEnd - ctx.FrameStart) * ctx.MmPerDay;
    x[3] = x[0] + (x[6] - x[0]) / 3;
    x[4] = x[0] + (x[6] - x[0]) * 2 / 3;
    x[5] = x[0] + (x[6] - x[0]) * 5 / 6;
    x[7] = x[6];
}

void ComputePanelHeights(FigureContext& ctx) {
    auto& layout = ctx.Layout;
    const auto& plot = ctx.In.GaugePlot;
    const auto& gauge = ctx.In.GaugeData;

    const int n = gauge.DepthCount;
    layout.LastDepthStep =
        n >= 1 ? std::abs(double(gauge.Depth(n)) - double(gauge.Depth(n - 1))) : 0;
    const double scale = ctx.DepthScale();
    layout.DepthPanelHeight =
        (double(plot.DepthBottom) - double(plot.DepthTop) + layout.LastDepthStep) * 1000 / scale;

    const auto& series = ctx.In.SeriesPlot;
    const double s = series.YMmPerUnit;
    if (series.LogAxis == 1) {
        const double top = std::abs(double(series.YTop));
        const double bottom = std::abs(double(series.YBottom));
        const double decades = top > 0 && bottom > 0 ? std::log10(top) - std::log10(bottom) : 0;
        layout.SeriesPanelHeight = s * series.ZeroPresent + decades * s;
    } else {
        layout.SeriesPanelHeight = std::abs(double(series.YBottom) - double(series.YTop)) * s;
    }
    layout.SeriesDateBand = ctx.DailyAxis() ? 15 : 10;
    layout.RainPanelHeight = ctx.In.Defaults.RDScale * 120 + 10;
}
