/*
 * Paints a small fixed-size preview of one series row's style: a horizontal line across the middle
 * in the row's pen and palette colour, with the row's mark text centred just below it. SetStyle
 * stores an optional style and repaints only when it changes. While no style is set, paintEvent
 * draws nothing and only the white background shows. All positions are given in a 585 by 270 unit
 * picture that is scaled to the widget's size.
 */
#include "plotsettings/FrmWLGSetSample.h"

#include <QPainter>

namespace {

// The picture's own coordinates: 585 across and 270 down, whatever its size.
constexpr double UserWidth = 585;
constexpr double UserHeight = 270;

// Turns the stored line style number into a pen style; 0 and any number outside 1 to 5 give a
// solid line, and 5 gives no pen, so only the mark shows.
Qt::PenStyle PenStyleOf(int lineStyle) {
    switch (lineStyle) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

} // namespace

SeriesRowSample::SeriesRowSample(const StyleTables& styles, QWidget* parent)
    : QWidget(parent), styles_(styles) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // Fixing the size at the 58 by 24 hint keeps the scale factors in paintEvent the same for
    // every paint.
    setFixedSize(sizeHint());
}

QSize SeriesRowSample::sizeHint() const {
    return {58, 24};
}

void SeriesRowSample::SetStyle(const std::optional<SeriesRowSampleStyle>& style) {
    // An equal style skips the repaint; a change between nullopt and a style counts as a change.
    if (style == style_) return;
    style_ = style;
    update();
}

void SeriesRowSample::paintEvent(QPaintEvent*) {
    if (!style_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // At 58 by 24 pixels, sx is about 0.099 and sy about 0.089, so the line at 135 units falls
    // near y 12, the vertical middle.
    const double sx = width() / UserWidth;
    const double sy = height() / UserHeight;
    const int index = style_->ColorIndex;
    // An index outside the palette falls back to the palette's first colour.
    const PaletteColor c = index >= 0 && index < int(styles_.Palette.size())
                               ? styles_.Palette[std::size_t(index)]
                               : styles_.Palette[0];
    const QColor colour(c.r, c.g, c.b);

    // A width of zero or less is drawn 1 pixel wide.
    QPen pen(colour, style_->Width < 1 ? 1 : style_->Width, PenStyleOf(style_->LineStyle));
    painter.setPen(pen);
    painter.drawLine(QPointF(5 * sx, 135 * sy), QPointF(580 * sx, 135 * sy));

    // An empty mark is treated like なし, and only the line is drawn.
    if (style_->Mark == QStringLiteral("なし") || style_->Mark.isEmpty()) return;
    QFont font(QStringLiteral("ＭＳ ゴシック"));
    if (style_->MarkSize > 0) font.setPointSizeF(style_->MarkSize);
    painter.setFont(font);
    painter.setPen(colour);
    // The mark is measured in the chosen font, and a box of that size is centred at (293, 140)
    // units, a little below the line, so the text stays centred whatever its length.
    const QRectF box = painter.boundingRect(QRectF(), Qt::AlignCenter, style_->Mark);
    QRectF placed(QPointF(0, 0), box.size());
    placed.moveCenter(QPointF(293 * sx, 140 * sy));
    painter.drawText(placed, Qt::AlignCenter, style_->Mark);
}
