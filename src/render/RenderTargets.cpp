/*
 * Draws one page through a PageRenderer onto a device chosen by the target: an in-memory RGB32
 * image, a QPdfWriter or a QSvgGenerator. The page's Dpi sets line widths and the device's
 * resolution sets positions. Image files are drawn whole into memory and then encoded as PNG or
 * BMP; SVG is generated into a buffer and its font-family attributes rewritten before it reaches
 * the device. The save functions only build a content callback that SaveFileAtomically runs with
 * its own device, so nothing is drawn until that save calls it.
 */
#include "RenderTargets.h"

#include "FontMapping.h"
#include "PageRenderer.h"
#include "PngWriter.h"
#include "drawing/BoundsCanvas.h"
#include "platform/PageMemory.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <cmath>
#include <limits>

namespace {

constexpr double MmPerInch = 25.4;
// PDF and SVG are written finer than the page's pixel so that positions are
// exact; line widths stay in the page's pixels.
constexpr int PdfResolution = 1200;
constexpr int SvgResolution = 2540; // 100 units a millimetre

QString ExtensionOf(const QString& path) {
    return QFileInfo(path).suffix().toLower();
}

// Rounds the page's millimetre size to whole device units. A4 portrait at 300 dpi gives
// 210/25.4*300 = 2480.3 → 2480 by 297/25.4*300 = 3507.9 → 3508.
QSize PixelSize(const PageTarget& page, double dpi) {
    const QSizeF mm = page.SizeMm();
    return QSize(int(std::lround(mm.width() / MmPerInch * dpi)),
                 int(std::lround(mm.height() / MmPerInch * dpi)));
}

// deviceDpi: the resolution the painter's device is written at.
void Paint(QPainter& painter, double deviceDpi, const PageTarget& page, const StyleTables& styles,
           const PageDrawer& draw) {
    // The scale maps the page's Dpi onto the device's resolution; for an image both are page.Dpi,
    // for PDF the device runs at 1200.
    PageRenderer renderer(painter, PageScale::OfDevice(deviceDpi, page.Dpi), styles);
    // A PDF figure of many marks would otherwise write each as a text object
    // of its own (a hundred bytes each, the whole page held until it ends).
    renderer.Canvas().SetTextBatching(true);
    draw(renderer.Canvas());
}

// A page image of tens of megabytes in memory made for it (see PageMemory.h).
QImage PageImageOfSize(QSize size) {
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const double bytes = double(bytesPerLine) * size.height();
    // Empty sizes and sizes above half the largest qsizetype are left to QImage's own constructor,
    // which may give a null image; the same fallback is used when the page memory cannot be had.
    if (size.isEmpty() || bytes > double(std::numeric_limits<qsizetype>::max() / 2))
        return QImage(size, QImage::Format_RGB32);
    void* pixels = AllocatePageMemory(std::size_t(bytes));
    if (!pixels) return QImage(size, QImage::Format_RGB32);
    // The cleanup function hands the block back to FreePageMemory when the image releases its
    // data.
    return QImage(
        static_cast<uchar*>(pixels), size.width(), size.height(), bytesPerLine,
        QImage::Format_RGB32, [](void* data) { FreePageMemory(data); }, pixels);
}

} // namespace

QSizeF PageTarget::SizeMm() const {
    const QSizeF size = Size.size(QPageSize::Millimeter);
    return Orientation == QPageLayout::Landscape ? size.transposed() : size;
}

QImage RenderPageImage(const PageTarget& page, const StyleTables& styles, const PageDrawer& draw) {
    QImage image = PageImageOfSize(PixelSize(page, page.Dpi));
    if (image.isNull()) return image;
    // Stored so that WritePagePng writes a pHYs chunk: 300 dpi gives 300/25.4*1000 = 11811 dots a
    // metre.
    const int dotsPerMeter = int(std::lround(page.Dpi / MmPerInch * 1000));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // Neither allocation path clears the pixels, so the white fill must come before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    Paint(painter, page.Dpi, page, styles, draw);
    painter.end();
    return image;
}

namespace {

// The document's creator, title, resolution and paper without margins; false
// when the writer refuses the paper.
bool SetUpPdfWriter(QPdfWriter& writer, const PageTarget& page) {
    writer.setCreator(QStringLiteral("Pelvaro"));
    writer.setTitle(page.Title);
    writer.setResolution(PdfResolution);
    // Zero margins put the painter's origin at the paper's corner, as on the image and SVG
    // targets.
    return writer.setPageLayout(QPageLayout(page.Size, page.Orientation, QMarginsF(0, 0, 0, 0),
                                            QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0)));
}

} // namespace

bool WritePagePdf(QIODevice& out, const PageTarget& page, const StyleTables& styles,
                  const PageDrawer& draw) {
    QPdfWriter writer(&out);
    if (!SetUpPdfWriter(writer, page)) return false;
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    Paint(painter, writer.resolution(), page, styles, draw);
    return painter.end();
}

static bool WritePagesPdf(QIODevice& out, const PageTarget& page, const StyleTables& styles,
                          int pageCount, const NumberedPageDrawer& draw) {
    QPdfWriter writer(&out);
    if (!SetUpPdfWriter(writer, page)) return false;
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    const bool pagesAdded = RenderPages(
        painter, writer, PageScale::OfDevice(writer.resolution(), page.Dpi), styles, pageCount, draw);
    // painter.end() comes first in the && so it runs even when a page failed to be added.
    return painter.end() && pagesAdded;
}

namespace {

// The generator names the family the program asked for ("ＭＳ Ｐゴシック"),
// which a viewer elsewhere may not have: the installed font it was drawn with
// and a generic family follow it.
QByteArray WithFallbackFonts(const QByteArray& svg) {
    // Rebuilds the text from the spans between matches, plus one rewritten attribute per match.
    // For example, font-family="A B" with no substitutes becomes font-family="'A B', sans-serif".
    QString text = QString::fromUtf8(svg);
    static const QRegularExpression familyAttribute(QStringLiteral("font-family=\"([^\"]*)\""));
    QString result;
    qsizetype last = 0;
    for (auto it = familyAttribute.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString family = m.captured(1);
        QStringList families{family};
        const QStringList substitutes = JapaneseFontSubstitutes(family);
        // Only the first substitute is added, so each family gets at most one installed font after
        // it.
        if (!substitutes.isEmpty()) families << substitutes.first();
        // A family containing the ゴシック text and no full-width Ｐ falls back to monospace; any other
        // family falls back to sans-serif.
        const bool fixed =
            family.contains(QStringLiteral("ゴシック")) && !family.contains(QStringLiteral("Ｐ"));
        families << (fixed ? QStringLiteral("monospace") : QStringLiteral("sans-serif"));
        // Names with spaces are single-quoted because the attribute itself sits in double quotes;
        // names already quoted are left alone.
        for (QString& name : families)
            if (name.contains(u' ') && !name.startsWith(u'\'')) name = u'\'' + name + u'\'';
        result += QStringView(text).mid(last, m.capturedStart() - last);
        result += QStringLiteral("font-family=\"%1\"").arg(families.join(QStringLiteral(", ")));
        last = m.capturedEnd();
    }
    result += QStringView(text).mid(last);
    return result.toUtf8();
}

} // namespace

bool WritePageSvg(QIODevice& out, const PageTarget& page, const StyleTables& styles,
                  const PageDrawer& draw) {
    // The SVG is built in memory because its font attributes can only be rewritten once the
    // generator has finished.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(SvgResolution);
    const QSize pixels = PixelSize(page, SvgResolution);
    generator.setSize(pixels);
    // The view box equals the size, so one SVG unit is one generator pixel: A3 landscape is 42000
    // by 29700 units.
    generator.setViewBox(QRect(QPoint(0, 0), pixels));
    generator.setTitle(page.Title.isEmpty() ? QStringLiteral("Pelvaro") : page.Title);
    generator.setDescription(QStringLiteral("Pelvaro"));
    QPainter painter;
    if (!painter.begin(&generator)) return false;
    Paint(painter, SvgResolution, page, styles, draw);
    if (!painter.end()) return false;
    const QByteArray svg = WithFallbackFonts(buffer.data());
    // Nothing reaches out unless painting ended; a short write is reported as false.
    return out.write(svg) == svg.size();
}

bool IsImageFileExtension(const QString& path) {
    const QString ext = ExtensionOf(path);
    return ext == u"png" || ext == u"bmp";
}

double PageImageBytes(const PageTarget& page) {
    const QSizeF mm = page.SizeMm();
    // Unrounded pixel counts times four bytes: A4 at 300 dpi is about 2480.3 × 3507.9 × 4 ≈ 34.8
    // million bytes.
    return mm.width() / MmPerInch * page.Dpi * (mm.height() / MmPerInch * page.Dpi) * 4;
}

QRectF MeasurePageBounds(const PageTarget& page, const StyleTables& styles,
                         const PageDrawer& draw) {
    // The fonts are measured at the page's resolution on a painter of one
    // pixel; nothing is painted on it.
    QImage pixel(1, 1, QImage::Format_RGB32);
    QPainter painter(&pixel);
    // Device and page resolutions are equal, so the bounds come out as in RenderPageImage at the
    // same Dpi.
    PageRenderer renderer(painter, PageScale::OfDevice(page.Dpi, page.Dpi), styles);
    BoundsCanvas bounds(renderer.Canvas(), false);
    draw(bounds);
    painter.end();
    return bounds.Bounds();
}

SaveContent PagesPdfContent(const PageTarget& page, const StyleTables& styles, int pageCount,
                            const NumberedPageDrawer& draw) {
    return [=](QIODevice& out) { return WritePagesPdf(out, page, styles, pageCount, draw); };
}

MaybeFileError SavePagesPdf(const QString& path, const PageTarget& page, const StyleTables& styles,
                            int pageCount, const NumberedPageDrawer& draw) {
    return SaveFileAtomically(path, PagesPdfContent(page, styles, pageCount, draw));
}

bool IsPageFileExtension(const QString& path) {
    const QString ext = ExtensionOf(path);
    return ext == u"pdf" || ext == u"svg" || ext == u"png" || ext == u"bmp";
}

SaveContent PageFileContent(const QString& path, const PageTarget& page, const StyleTables& styles,
                            const PageDrawer& draw) {
    const QString ext = ExtensionOf(path);
    // The extension is taken once here. Anything other than pdf, svg or png is written as BMP, and
    // through SavePage that can only be bmp.
    return [=](QIODevice& out) {
        if (ext == u"pdf") return WritePagePdf(out, page, styles, draw);
        if (ext == u"svg") return WritePageSvg(out, page, styles, draw);
        const QImage image = RenderPageImage(page, styles, draw);
        if (image.isNull()) return false;
        return ext == u"png" ? WritePagePng(out, image) : image.save(&out, "BMP");
    };
}

MaybeFileError SavePage(const QString& path, const PageTarget& page, const StyleTables& styles,
                        const PageDrawer& draw) {
    // An unknown extension is reported against the path without creating any file.
    if (!IsPageFileExtension(path))
        return FileError{path,
                         QStringLiteral("出力の拡張子 '.%1' は扱えません (.pdf、.svg、.png、.bmp)")
                             .arg(ExtensionOf(path))};
    return SaveFileAtomically(path, PageFileContent(path, page, styles, draw));
}
