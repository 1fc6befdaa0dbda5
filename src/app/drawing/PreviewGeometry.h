// The size of a preview picture shaped like the printer page: nine tenths of
// the screen's height less the room of the window's buttons, narrowed where a
// wide page would not fit the screen's width.
#pragma once

#include <QSize>
#include <QSizeF>

struct PreviewGeometry {
    QSize PicturePx;      // the picture in screen pixels
    double DotsPerMm = 1; // screen pixels per picture millimetre
    double Fit = 1;       // picture millimetres per page millimetre (PreviewFit)
};

PreviewGeometry PreviewGeometryFor(QSizeF pageMm, QSize screenPx, double screenDpi);
