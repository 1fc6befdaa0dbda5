#include "drawing/FigureTitles.h"

#include "common/Dates.h"
#include "drawing/DateBand.h"
#include "drawing/FigureText.h"
#include "drawing/Measurements.h"
#include "drawing/ScaleBar.h"

#include <cmath>

namespace {
constexpr double TitleSize = 10.5;
constexpr double CaptionSize = 10;
constexpr double GaugeFigureNameSize = 20;

bool BothColumnDirections(const FigureContext& ctx) {
    return ctx.In.RowStyles[0].Draw != 0 && ctx.In.RowStyles[1].Draw != 0;
}
} // namespace

void DrawPanelTitles(FigureContext& ctx) {
    const auto& plot = ctx.In.GaugePlot;
    const double span =
        std::abs(double(plot.DepthBottom) - double(plot.DepthTop)) * 1000 / ctx.DepthScale();
    for (int k = ctx.Layout.FirstTitlePanel; k <= ctx.Layout.LastTitlePanel; ++k) {
        if (k != 0 && k != 1) continue;
        const QString& title = ctx.In.Styles.DiagramCaptions[k == 0 ? 1 : 2];
        VerticalText(ctx, ctx.X(1) + 3.5, ctx.Y(5 - 4 * k), span, title, 1, 9);
    }
}

void DrawDateBandCaptions(FigureContext& ctx) {
    TextCentredNominal(ctx, ctx.X(1), ctx.Y(1) + 2.5, QStringLiteral("年"), CaptionSize);
    TextCentredNominal(ctx, ctx.X(1), ctx.Y(2) + 2.5, QStringLiteral("月"), CaptionSize);
    TextCentredNominal(ctx, ctx.X(1), ctx.Y(3) + 2.5, QStringLiteral("日"), CaptionSize);
}

void DrawTitleLines(FigureContext& ctx) {
    TextLeft(ctx, ctx.X(0) + 20, ctx.Y(6) + 2, QStringLiteral("調査名："), TitleSize);
    TextLeft(ctx, ctx.X(0) + 20, ctx.Y(5) + 4, QStringLiteral("番　号："), TitleSize);
    if (ctx.FigureNameAbove == 1)
        TextCentred(ctx, (ctx.X(0) + ctx.X(6)) / 2, ctx.Y(6), ctx.FigureName, GaugeFigureNameSize);
    if (BothColumnDirections(ctx)) {
        const double xn = ctx.X(4) + (ctx.X(5) - ctx.X(4)) * 2 / 3;
        TextLeft(ctx, xn, ctx.Y(5) + 10, ctx.In.Styles.DirectionTexts[0], TitleSize);
        TextLeft(ctx, xn, ctx.Y(5) + 4, ctx.In.Styles.DirectionTexts[1], TitleSize);
    }
    TextLeft(ctx, ctx.X(5) + (ctx.X(6) - ctx.X(5)) * 0.5, ctx.Y(5) + 4, ScaleBarUnitText(ctx),
             TitleSize);
}

void DrawGaugeDateBand(FigureContext& ctx) {
    const int inner = ctx.In.Defaults.WakuWidth1;
    DateBandRows rows;
    rows.Year = {true, ctx.Y(1), ctx.Y(1), ctx.Y(4), inner};
    rows.Month = {true, ctx.Y(2), ctx.Y(2), ctx.Y(4), inner};
    rows.Day = {true, ctx.Y(3), ctx.Y(3), ctx.Y(4), inner};
    DateBand(ctx, rows);
}

void DrawSurveyNameAndNumber(FigureContext& ctx) {
    const auto& gauge = ctx.In.GaugeData;
    const auto& plot = ctx.In.GaugePlot;
    const double x = ctx.X(2) + 15;

    const QString& name = gauge.SurveyName;
    TextLeft(ctx, x, ctx.Y(6) + 2, name, FittingSize(ctx, name, TitleSize, 0.5, 5, 70));

    const QString& number = gauge.BoreholeNo;
    const double size = FittingSize(ctx, number, TitleSize, 0.5, 5, 70);
    QString text = number;
    if (plot.DateNo[0] != plot.DateNo[1])
        text += QStringLiteral("  (基準日") + FormatDate(gauge.Date(plot.DateNo[0]), u"yyyy/m/d") +
                QStringLiteral(")");
    TextLeft(ctx, x, ctx.Y(5) + 4, text, size);
}

void DrawMeasurementDayLabels(FigureContext& ctx) {
    if (ctx.DailyAxis()) return;
    const auto& gauge = ctx.In.GaugeData;
    const PenSpec pen = Pen(ctx.In.Defaults.WakuWidth1);
    for (int j : SelectedMeasurements(ctx.In.GaugePlot, ctx.In.GaugeData, false)) {
        const double x = ctx.TimeX(gauge.Date(j));
        TextCentred(ctx, x, ctx.Y(3) + 2.5, FormatDate(gauge.Date(j), u"d"), 7);
        Line(ctx, x, ctx.Y(4), x, ctx.Y(4) - 1, pen);
    }
}

void DrawFigureNameBelow(FigureContext& ctx) {
    if (ctx.FigureNameAbove != 0 || ctx.FigureName.isEmpty()) return;
    const double size = ctx.GaugeFigure ? GaugeFigureNameSize : ctx.FigureNameSize;
    const double width = MeasureFigureText(ctx, ctx.FigureName, size).width();
    TextTopLeft(ctx, (ctx.X(0) + ctx.X(6)) / 2 - width / 2, ctx.Y(0) - 4, ctx.FigureName, size);
}
