/*
 * Paints one report page across the widget's width: a white sheet, then the page drawer at a scale
 * of pixels per millimetre.
 */
#include "reports/PagePicture.h"

#include "render/PageRenderer.h"

#include <QPainter>

PagePicture::PagePicture(const StyleTables& styles, QWidget* parent)
    : QWidget(parent), styles_(styles) {
    setObjectName(QStringLiteral("Picture"));
    setAutoFillBackground(false);
}

void PagePicture::SetPaper(QSizeF paperMm) {
    paper_ = paperMm;
    update();
}

void PagePicture::SetDrawer(PageDrawer draw) {
    draw_ = std::move(draw);
    update();
}

void PagePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // A 420-pixel-wide picture of a 210 mm sheet draws at 2 pixels per mm; a paper width of zero
    // or less leaves the sheet blank.
    if (!draw_ || paper_.width() <= 0) return;
    // Millimetres of the sheet onto the picture's width: fonts scale with it.
    PageRenderer renderer(painter, PageScale::OfPicture(width() / paper_.width()), styles_);
    draw_(renderer.Canvas());
}
