// One drawn page sent to the targets other than the printer: an image (the
// preview, PNG, BMP), PDF and SVG. The page is drawn by a callback on a
// canvas in page millimetres; files are saved atomically.
#pragma once

#include "PageRenderer.h"
#include "common/AtomicSave.h"
#include "common/FileError.h"
#include "common/StyleTables.h"
#include "drawing/Canvas.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <functional>

class QIODevice;

using PageDrawer = std::function<void(Canvas& canvas)>;

struct PageTarget {
    QPageSize Size{QPageSize::A4};
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    double Dpi = 300; // image pixels per inch; PDF and SVG draw line widths in these pixels
    QString Title;    // the document title of PDF and SVG (the figure name)

    // Page width and height in millimetres, turned for landscape.
    QSizeF SizeMm() const;
};

// A white image of the page at the target's resolution with the page drawn on it.
QImage RenderPageImage(const PageTarget& page, const StyleTables& styles, const PageDrawer& draw);

// The page as PDF (exact page size, no margins) or SVG, written to an open device.
bool WritePagePdf(QIODevice& out, const PageTarget& page, const StyleTables& styles,
                  const PageDrawer& draw);
bool WritePageSvg(QIODevice& out, const PageTarget& page, const StyleTables& styles,
                  const PageDrawer& draw);

// The page saved by the extension of path: .pdf, .svg, .png or .bmp (any
// case), through the one atomic save (SaveFileAtomically).
MaybeFileError SavePage(const QString& path, const PageTarget& page, const StyleTables& styles,
                        const PageDrawer& draw);
// Pages 1..pageCount of a report in one PDF file, saved atomically like SavePage.
MaybeFileError SavePagesPdf(const QString& path, const PageTarget& page, const StyleTables& styles,
                            int pageCount, const NumberedPageDrawer& draw);

// What SavePage and SavePagesPdf hand to the atomic save: the file's contents
// written to the save's device (the page file by the extension of path).
SaveContent PageFileContent(const QString& path, const PageTarget& page, const StyleTables& styles,
                            const PageDrawer& draw);
SaveContent PagesPdfContent(const PageTarget& page, const StyleTables& styles, int pageCount,
                            const NumberedPageDrawer& draw);

// True for the extensions SavePage writes.
bool IsPageFileExtension(const QString& path);
// True for the image extensions (.png, .bmp), whose pixels are all held in memory.
bool IsImageFileExtension(const QString& path);

// Bytes of the pixels of the page as an image at the target's resolution.
double PageImageBytes(const PageTarget& page);

// The box in page millimetres of everything the drawer draws, measured with
// the fonts of the target's resolution but without painting the page.
QRectF MeasurePageBounds(const PageTarget& page, const StyleTables& styles, const PageDrawer& draw);
