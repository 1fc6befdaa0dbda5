#include "plotsettings/RowStyleSample.h"

#include "render/PainterCanvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {

// The picture's own units: 585 across, 270 down; the line runs at 135 and
// the mark is centred a little below it, as in the figure's legends.
constexpr double UnitsAcross = 585;
constexpr double UnitsDown = 270;
constexpr double MarkFallbackPt = 9;
constexpr double MarkLargestPt = 72;

} // namespace

RowStyleSample::RowStyleSample(const StyleTables& styles, QWidget* parent)
    : QWidget(parent), styles_(styles) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(48, 18);
}

void RowStyleSample::SetStyle(const RowStyle& style) {
    style_ = style;
    update();
}

void RowStyleSample::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    PainterCanvas canvas(painter, styles_);
    const double mmAcross = width() / canvas.DotsPerMm();
    const double mmDown = height() / canvas.DotsPerMm();
    auto at = [&](double x, double y) {
        return QPointF(x / UnitsAcross * mmAcross, y / UnitsDown * mmDown);
    };

    PenSpec pen;
    pen.Style = style_.LineStyle;
    pen.WidthPx = style_.Width == 0 ? 1 : style_.Width;
    pen.ColorIndex = style_.ColorIndex;
    canvas.DrawLine(at(5, 135), at(580, 135), pen);

    if (style_.Mark == QStringLiteral("なし") || style_.Mark.isEmpty()) return;
    FontSpec font;
    font.Family = QStringLiteral("ＭＳ ゴシック");
    // A size above the picture's own height would only fill it.
    font.SizePt =
        style_.MarkSize > 0 ? std::min(double(style_.MarkSize), MarkLargestPt) : MarkFallbackPt;
    const QSizeF size = canvas.MeasureText(style_.Mark, font);
    const QPointF centre = at(293, 140);
    canvas.DrawText(centre - QPointF(size.width() / 2, size.height() / 2), style_.Mark, font,
                    style_.ColorIndex);
}
