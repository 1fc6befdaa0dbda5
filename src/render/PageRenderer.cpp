#include "PageRenderer.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace {

constexpr double MmPerInch = 25.4;

QPainter& WithPageHints(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    return painter;
}

} // namespace

PageScale PageScale::OfDevice(double deviceDpi, double lineDpi) {
    return PageScale{deviceDpi / MmPerInch, deviceDpi / lineDpi};
}

PageScale PageScale::OfPicture(double dotsPerMm) {
    return PageScale{dotsPerMm, 1};
}

PageRenderer::PageRenderer(QPainter& painter, const PageScale& scale, const StyleTables& styles)
    : canvas_(WithPageHints(painter), scale.DotsPerMm, styles, scale.PenScale) {}

bool RenderPages(QPainter& painter, QPagedPaintDevice& device, const PageScale& scale,
                 const StyleTables& styles, int pageCount, const NumberedPageDrawer& draw) {
    PageRenderer renderer(painter, scale, styles);
    PainterCanvas& canvas = renderer.Canvas();
    canvas.SetTextBatching(true);
    for (int p = 1; p <= pageCount; ++p) {
        if (p > 1) {
            canvas.FlushTexts();
            if (!device.newPage()) return false;
        }
        draw(canvas, p);
    }
    canvas.FlushTexts();
    return true;
}
