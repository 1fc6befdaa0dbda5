// The one set-up of a QPainter for drawing pages: the render hints, the
// device's pixels per page millimetre and the scale of line widths, made once
// for every target (image files and the preview, PDF, SVG, printers, report
// pages and their pictures). Line widths are pixels of a page of the line
// resolution whatever the device's own, so a figure has the same weight on
// every target.
#pragma once

#include "PainterCanvas.h"
#include "common/StyleTables.h"
#include "drawing/Canvas.h"

#include <functional>

class QPagedPaintDevice;

// Drawers of the numbered pages of a report (1, 2, ...).
using NumberedPageDrawer = std::function<void(Canvas& canvas, int page)>;

// Printers draw line widths as pixels of a page of this resolution.
inline constexpr double PrinterLineDpi = 300;

struct PageScale {
    double DotsPerMm = 0; // device pixels per page millimetre
    double PenScale = 1;  // device pixels per pixel of line width

    // A device of deviceDpi pixels per inch whose line widths are pixels of a
    // page of lineDpi.
    static PageScale OfDevice(double deviceDpi, double lineDpi);
    // A picture on screen of dotsPerMm pixels per millimetre, line widths in
    // its own pixels.
    static PageScale OfPicture(double dotsPerMm);
};

// Sets the painter (begun on its device) up for a page and holds the canvas
// the drawers draw on. The canvas finishes its texts when the renderer goes.
class PageRenderer {
public:
    PageRenderer(QPainter& painter, const PageScale& scale, const StyleTables& styles);

    PainterCanvas& Canvas() { return canvas_; }

private:
    PainterCanvas canvas_;
};

// Pages 1..pageCount on a paged device (a PDF writer or a printer) whose
// painter has begun, through one canvas whose fonts and texts serve every page
// (texts of a PDF device go out batched). False when the device refused a new
// page; the caller ends the painter.
bool RenderPages(QPainter& painter, QPagedPaintDevice& device, const PageScale& scale,
                 const StyleTables& styles, int pageCount, const NumberedPageDrawer& draw);
