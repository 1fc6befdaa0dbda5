#include "RenderTargets.h"

#include "PainterCanvas.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>

namespace {

constexpr double MmPerInch = 25.4;
// PDF and SVG are written finer than the page's pixel so that positions are
// exact; line widths stay in the page's pixels.
constexpr int PdfResolution = 1200;
constexpr int SvgResolution = 2540; // 100 units a millimetre

QString ExtensionOf(const QString& path) {
    return QFileInfo(path).suffix().toLower();
}

QSize PixelSize(const PageTarget& page, double dpi) {
    const QSizeF mm = page.SizeMm();
    return QSize(int(std::lround(mm.width() / MmPerInch * dpi)),
                 int(std::lround(mm.height() / MmPerInch * dpi)));
}

// deviceDpi: the resolution the painter's device is written at.
void Paint(QPainter& painter, double deviceDpi, const PageTarget& page, const StyleTables& styles,
           const PageDrawer& draw) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    PainterCanvas canvas(painter, deviceDpi / MmPerInch, styles, deviceDpi / page.Dpi);
    draw(canvas);
}

} // namespace

QSizeF PageTarget::SizeMm() const {
    const QSizeF size = Size.size(QPageSize::Millimeter);
    return Orientation == QPageLayout::Landscape ? size.transposed() : size;
}

QImage RenderPageImage(const PageTarget& page, const StyleTables& styles, const PageDrawer& draw) {
    QImage image(PixelSize(page, page.Dpi), QImage::Format_RGB32);
    if (image.isNull()) return image;
    const int dotsPerMeter = int(std::lround(page.Dpi / MmPerInch * 1000));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    Paint(painter, page.Dpi, page, styles, draw);
    painter.end();
    return image;
}

bool WritePagePdf(QIODevice& out, const PageTarget& page, const StyleTables& styles,
                  const PageDrawer& draw) {
    QPdfWriter writer(&out);
    writer.setCreator(QStringLiteral("Pelvaro"));
    writer.setResolution(PdfResolution);
    if (!writer.setPageLayout(QPageLayout(page.Size, page.Orientation, QMarginsF(0, 0, 0, 0),
                                          QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0))))
        return false;
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    Paint(painter, writer.resolution(), page, styles, draw);
    return painter.end();
}

static bool WritePagesPdf(QIODevice& out, const PageTarget& page, const StyleTables& styles,
                          int pageCount, const NumberedPageDrawer& draw) {
    QPdfWriter writer(&out);
    writer.setCreator(QStringLiteral("Pelvaro"));
    writer.setResolution(PdfResolution);
    if (!writer.setPageLayout(QPageLayout(page.Size, page.Orientation, QMarginsF(0, 0, 0, 0),
                                          QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0))))
        return false;
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    for (int p = 1; p <= pageCount; ++p) {
        if (p > 1 && !writer.newPage()) return false;
        Paint(painter, writer.resolution(), page, styles, [&](Canvas& canvas) { draw(canvas, p); });
    }
    return painter.end();
}

bool WritePageSvg(QIODevice& out, const PageTarget& page, const StyleTables& styles,
                  const PageDrawer& draw) {
    QSvgGenerator generator;
    generator.setOutputDevice(&out);
    generator.setResolution(SvgResolution);
    const QSize pixels = PixelSize(page, SvgResolution);
    generator.setSize(pixels);
    generator.setViewBox(QRect(QPoint(0, 0), pixels));
    generator.setTitle(QStringLiteral("Pelvaro"));
    QPainter painter;
    if (!painter.begin(&generator)) return false;
    Paint(painter, SvgResolution, page, styles, draw);
    return painter.end();
}

MaybeFileError SavePagesPdf(const QString& path, const PageTarget& page, const StyleTables& styles,
                            int pageCount, const NumberedPageDrawer& draw) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return FileError{path, file.errorString()};
    if (!WritePagesPdf(file, page, styles, pageCount, draw)) {
        file.cancelWriting();
        return FileError{path, QStringLiteral("the pages could not be written")};
    }
    if (!file.commit()) return FileError{path, file.errorString()};
    return std::nullopt;
}

bool IsPageFileExtension(const QString& path) {
    const QString ext = ExtensionOf(path);
    return ext == u"pdf" || ext == u"svg" || ext == u"png" || ext == u"bmp";
}

MaybeFileError SavePage(const QString& path, const PageTarget& page, const StyleTables& styles,
                        const PageDrawer& draw) {
    const QString ext = ExtensionOf(path);
    if (!IsPageFileExtension(path))
        return FileError{path,
                         QStringLiteral("unknown output type '.%1' (pdf, svg, png, bmp)").arg(ext)};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return FileError{path, file.errorString()};
    bool written = false;
    if (ext == u"pdf") {
        written = WritePagePdf(file, page, styles, draw);
    } else if (ext == u"svg") {
        written = WritePageSvg(file, page, styles, draw);
    } else {
        const QImage image = RenderPageImage(page, styles, draw);
        written = !image.isNull() && image.save(&file, ext == u"png" ? "PNG" : "BMP");
    }
    if (!written) {
        file.cancelWriting();
        return FileError{path, QStringLiteral("the page could not be written")};
    }
    if (!file.commit()) return FileError{path, file.errorString()};
    return std::nullopt;
}
