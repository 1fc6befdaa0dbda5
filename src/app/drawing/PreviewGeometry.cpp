/*
 * Sizes the preview picture to the page's proportions and the screen. The height comes from the
 * screen's height, the width is narrowed to fit the screen's width when needed, and Fit converts
 * page millimetres into picture millimetres.
 */
#include "drawing/PreviewGeometry.h"

#include <algorithm>
#include <cmath>

namespace {
// Room for the title bar and the row of buttons above the picture.
constexpr int ButtonRoomPx = 90;
constexpr double MmPerInch = 25.4;
} // namespace

PreviewGeometry PreviewGeometryFor(QSizeF pageMm, QSize screenPx, double screenDpi) {
    PreviewGeometry g;
    g.DotsPerMm = (screenDpi > 0 ? screenDpi : 96) / MmPerInch;
    // A missing or zero page size falls back to 210 by 297 mm, so the aspect never divides by
    // zero.
    if (!(pageMm.width() > 0 && pageMm.height() > 0)) pageMm = QSizeF(210, 297);
    const double aspect = pageMm.width() / pageMm.height();
    double height = std::max(100.0, 0.9 * screenPx.height() - ButtonRoomPx);
    double width = height * aspect;
    const double widest = std::max(100.0, 0.95 * screenPx.width());
    if (width > widest) {
        width = widest;
        height = width / aspect;
    }
    g.PicturePx = QSize(int(std::lround(width)), int(std::lround(height)));
    // Worked example: an A4 page on a screen 1000 pixels high at 96 dpi gives a height of 810, a
    // width of 573 and a Fit of about 0.72.
    g.Fit = g.PicturePx.width() / g.DotsPerMm / pageMm.width();
    return g;
}
