#include "drawing/EvaluationFigure.h"

#include "common/Dates.h"
#include "drawing/DateRamp.h"
#include "drawing/EvaluationLayout.h"

#include <algorithm>
#include <cmath>

namespace {

const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");
constexpr int Black = 0;
constexpr int GridColor = 7; // silver
constexpr double TitlePt = 14;
constexpr double InfoPt = 9;
constexpr double HeadingPt = 10;
constexpr double CaptionPt = 8;
constexpr double TickPt = 7;
constexpr double LegendPt = 7.5;
constexpr double LegendLine = 3.6; // mm per legend entry
constexpr double SampleLength = 9; // mm of line in a legend entry

FontSpec Font(double sizePt) {
    FontSpec font;
    font.Family = Gothic;
    font.SizePt = sizePt;
    return font;
}

PenSpec Pen(int widthPx, int style, int color) {
    PenSpec pen;
    pen.WidthPx = widthPx;
    pen.Style = style;
    pen.ColorIndex = color;
    return pen;
}

// A text placed by a point of its measured box: align -1 left, 0 centre, 1
// right at x; centred vertically on y.
void Text(Canvas& canvas, double x, double y, const QString& text, double sizePt, int align,
          int color = Black) {
    if (text.isEmpty()) return;
    const QSizeF size = canvas.MeasureText(text, Font(sizePt));
    const double left = align < 0 ? x : align == 0 ? x - size.width() / 2 : x - size.width();
    canvas.DrawText({left, y - size.height() / 2}, text, Font(sizePt), color);
}

QString DateText(double serial) {
    return FormatDate(serial, u"yyyy/m/d");
}

QString CaptionOf(EvaluationPanelKind kind, bool inclinometer) {
    switch (kind) {
    case EvaluationPanelKind::Profiles:
        return inclinometer ? QStringLiteral("変位量 (mm)") : QStringLiteral("累積量 (μ)");
    case EvaluationPanelKind::Faces:
        return QStringLiteral("面別変位量 (mm)");
    case EvaluationPanelKind::CheckValues:
        break;
    }
    return QStringLiteral("チェック値");
}

void DrawCurve(Canvas& canvas, const EvaluationFigureLayout& layout, const EvaluationPanel& panel,
               const std::vector<float>& depths, const std::vector<double>& values,
               const PenSpec& pen) {
    std::vector<QPointF> points;
    const std::size_t n = std::min(depths.size(), values.size());
    for (std::size_t i = 0; i < n; ++i)
        if (std::isfinite(values[i]))
            points.push_back({panel.XOf(values[i]), layout.YOf(panel, depths[i])});
    if (points.size() == 1) {
        // A single depth: a short stroke across its point, so it is seen.
        const QPointF p = points.front();
        canvas.DrawLine({p.x() - 1, p.y()}, {p.x() + 1, p.y()}, pen);
        return;
    }
    if (points.size() > 1) canvas.DrawPolyline(points, pen);
}

void DrawPanelFrame(Canvas& canvas, const EvaluationFigureLayout& layout,
                    const EvaluationPanel& panel, bool inclinometer) {
    const QRectF& box = panel.Box;
    const PenSpec grid = Pen(1, 2, GridColor);
    for (double depth : layout.Depths.Ticks()) {
        const double y = layout.YOf(panel, depth);
        if (depth > layout.Depths.Low && depth < layout.Depths.High)
            canvas.DrawLine({box.left(), y}, {box.right(), y}, grid);
        Text(canvas, box.left() - 1.2, y, TickText(depth, layout.Depths.Step), TickPt, 1);
    }
    for (double value : panel.Values.Ticks()) {
        const double x = panel.XOf(value);
        const bool zero = std::abs(value) < panel.Values.Step * 1e-9;
        const bool inside = value > panel.Values.Low && value < panel.Values.High;
        if (inside)
            canvas.DrawLine({x, box.top()}, {x, box.bottom()},
                            zero && panel.Kind != EvaluationPanelKind::CheckValues
                                ? Pen(1, 0, Black)
                                : grid);
        Text(canvas, x, box.bottom() + 2.6, TickText(value, panel.Values.Step), TickPt, 0);
    }
    const PenSpec frame = Pen(1, 0, Black);
    canvas.DrawLine(box.topLeft(), box.topRight(), frame);
    canvas.DrawLine(box.topRight(), box.bottomRight(), frame);
    canvas.DrawLine(box.bottomRight(), box.bottomLeft(), frame);
    canvas.DrawLine(box.bottomLeft(), box.topLeft(), frame);
    Text(canvas, box.center().x(), box.top() - 3, CaptionOf(panel.Kind, inclinometer), CaptionPt,
         0);
    Text(canvas, box.left() - 1.2, box.top() - 3, QStringLiteral("(m)"), TickPt, 1);
}

void DrawPanelCurves(Canvas& canvas, const EvaluationFigureLayout& layout,
                     const EvaluationPanel& panel, const EvaluationFigureValues& v) {
    const auto d = std::size_t(panel.Direction);
    if (panel.Kind == EvaluationPanelKind::Faces) {
        const auto& faces = v.Faces[d];
        DrawCurve(canvas, layout, panel, v.Depths, faces[2], Pen(1, 0, FacesMeanColor));
        // The 180° face dashed over a wider 0° face: both show where they meet.
        DrawCurve(canvas, layout, panel, v.Depths, faces[0], Pen(EmphasisWidth, 0, Face0Color));
        DrawCurve(canvas, layout, panel, v.Depths, faces[1], Pen(2, 1, Face180Color));
        return;
    }
    const auto& curves =
        panel.Kind == EvaluationPanelKind::Profiles ? v.Profiles[d] : v.CheckCurves[d];
    const int count = int(curves.size());
    // Oldest first, so the newest lies on top.
    for (int k = 0; k < count; ++k)
        DrawCurve(canvas, layout, panel, v.Depths, curves[std::size_t(k)].Values,
                  Pen(k == count - 1 ? EmphasisWidth : 1, 0, DateRampColor(k, count)));
}

// The bounds of the stable zone across the profiles, with its name.
void DrawStableZone(Canvas& canvas, const EvaluationFigureLayout& layout,
                    const EvaluationPanel& panel, const EvaluationFigureValues& v) {
    if (!v.HasZone()) return;
    const PenSpec pen = Pen(1, 3, StableZoneColor);
    double top = panel.Box.bottom();
    for (double depth : {v.ZoneFrom, v.ZoneTo}) {
        const double y = std::clamp(layout.YOf(panel, depth), panel.Box.top(), panel.Box.bottom());
        canvas.DrawLine({panel.Box.left(), y}, {panel.Box.right(), y}, pen);
        top = std::min(top, y);
    }
    // Above the upper bound at the left, where the profiles of a settled
    // bottom rarely reach.
    Text(canvas, panel.Box.left() + 0.8, top - 1.8, QStringLiteral("不動層"), TickPt, -1,
         StableZoneColor);
}

// The legend column: the dates with their ramp colours (thinned to every n-th
// when they do not fit, the newest always shown), then the faces.
void DrawLegend(Canvas& canvas, const EvaluationFigureLayout& layout,
                const EvaluationFigureValues& v) {
    const QRectF& box = layout.Legend;
    double y = box.top() + 2;
    Text(canvas, box.left(), y, QStringLiteral("測定日"), CaptionPt, -1);
    y += LegendLine + 1;

    const auto& curves = v.Profiles[0];
    const int count = int(curves.size());
    bool anyFlag = false;
    for (const auto& direction : v.CheckCurves)
        for (const DepthCurve& c : direction)
            anyFlag = anyFlag || c.Flagged;
    const double reserved = (v.Inclinometer ? 5 * LegendLine + 2 : 0) + (anyFlag ? 3 * LegendLine : 0);
    const int room = std::max(2, int((box.bottom() - y - reserved) / LegendLine) - 1);
    const int every = count > room ? (count + room - 2) / (room - 1) : 1;
    auto flagged = [&](int k) {
        for (const auto& direction : v.CheckCurves)
            if (std::size_t(k) < direction.size() && direction[std::size_t(k)].Flagged)
                return true;
        return false;
    };
    for (int k = 0; k < count; ++k) {
        if (k % every != 0 && k != count - 1) continue;
        const int color = DateRampColor(k, count);
        canvas.DrawLine({box.left(), y}, {box.left() + SampleLength, y},
                        Pen(k == count - 1 ? EmphasisWidth : 1, 0, color));
        QString label = DateText(curves[std::size_t(k)].Date);
        if (flagged(k)) label += QStringLiteral(" ※");
        Text(canvas, box.left() + SampleLength + 1.5, y, label, LegendPt, -1);
        y += LegendLine;
    }
    if (every > 1)
        Text(canvas, box.left(), y, QStringLiteral("(%1 日ごとに表示)").arg(every), LegendPt - 1,
             -1);
    y += LegendLine;
    Text(canvas, box.left(), y, QStringLiteral("基準日 ") + DateText(v.ReferenceDate), LegendPt,
         -1);
    y += LegendLine + 1;

    if (v.Inclinometer && v.FaceDate > 0) {
        double faceDate = 0;
        for (const DepthCurve& c : curves)
            if (c.DateIndex == v.FaceDate) faceDate = c.Date;
        Text(canvas, box.left(), y, QStringLiteral("面別変位量 ") + DateText(faceDate), LegendPt,
             -1);
        y += LegendLine;
        const struct {
            QString label;
            PenSpec pen;
        } faces[] = {{QStringLiteral("0ﾟ"), Pen(EmphasisWidth, 0, Face0Color)},
                     {QStringLiteral("180ﾟ"), Pen(2, 1, Face180Color)},
                     {QStringLiteral("変位量"), Pen(1, 0, FacesMeanColor)}};
        for (const auto& face : faces) {
            canvas.DrawLine({box.left(), y}, {box.left() + SampleLength, y}, face.pen);
            Text(canvas, box.left() + SampleLength + 1.5, y, face.label, LegendPt, -1);
            y += LegendLine;
        }
        y += 1;
    }
    if (anyFlag)
        Text(canvas, box.left(), y, QStringLiteral("※ チェック値のばらつき\n　 が大きい測定"),
             LegendPt - 0.5, -1);
}

void DrawTitle(Canvas& canvas, const EvaluationFigureLayout& layout,
               const EvaluationFigureValues& v) {
    const QRectF& band = layout.Title;
    Text(canvas, band.center().x(), band.top() + 3, EvaluationFigureTitle(v.Inclinometer), TitlePt,
         0);
    Text(canvas, band.left(), band.top() + 11,
         QStringLiteral("件　名 : ") + v.SurveyName + QStringLiteral("　　番  号 : ") +
             v.BoreholeNo,
         InfoPt, -1);
}

} // namespace

QString EvaluationFigureTitle(bool inclinometer) {
    return (inclinometer ? QStringLiteral("孔内傾斜計") : QStringLiteral("パイプ歪計")) +
           QStringLiteral("　評価図");
}

void DrawEvaluationFigure(Canvas& canvas, const EvaluationFigureValues& values, QSizeF paperMm) {
    const EvaluationFigureLayout layout = LayOutEvaluationFigure(values, paperMm);
    DrawTitle(canvas, layout, values);
    if (!values.Error.isEmpty()) {
        Text(canvas, layout.Title.left(), layout.Title.bottom() + 6, values.Error, HeadingPt, -1);
        return;
    }
    for (int d = 0; d < 2; ++d) {
        const EvaluationPanel* first = layout.PanelOf(EvaluationPanelKind::Profiles, d);
        Text(canvas, first->Box.left() - 9, first->Box.top() - 9.5,
             values.DirectionTexts[std::size_t(d)], HeadingPt, -1);
    }
    for (const EvaluationPanel& panel : layout.Panels) {
        DrawPanelFrame(canvas, layout, panel, values.Inclinometer);
        if (panel.Kind == EvaluationPanelKind::Profiles)
            DrawStableZone(canvas, layout, panel, values);
        DrawPanelCurves(canvas, layout, panel, values);
    }
    DrawLegend(canvas, layout, values);
}
