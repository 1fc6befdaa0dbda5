#include "RenderTargets.h"

#include "FontMapping.h"
#include "PainterCanvas.h"
#include "PngWriter.h"
#include "drawing/BoundsCanvas.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <cmath>
#include <cstdlib>
#include <limits>

#ifdef __linux__
#include <sys/mman.h>
#endif
#include <zlib.h>

// Qt's PDF writer deflates every page at zlib's default level, through
// deflateInit_. A long table is thousands of pages of text operators, and at the
// default level deflating them takes nearly half of the writing. Defined here,
// in the program, this entry point takes the place of zlib's own for the whole
// process (the platform's libraries link to zlib dynamically): a stream asked
// for at the default level is deflated at the fastest one, which writes a long
// table about a third faster for a file about a quarter larger. A caller that
// names its level gets exactly that level, as from zlib.
extern "C" int deflateInit_(z_streamp stream, int level, const char* version, int streamSize) {
    if (level == Z_DEFAULT_COMPRESSION) level = Z_BEST_SPEED;
    return deflateInit2_(stream, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY, version,
                         streamSize);
}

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

void PrepareHints(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

// deviceDpi: the resolution the painter's device is written at.
void Paint(QPainter& painter, double deviceDpi, const PageTarget& page, const StyleTables& styles,
           const PageDrawer& draw) {
    PrepareHints(painter);
    PainterCanvas canvas(painter, deviceDpi / MmPerInch, styles, deviceDpi / page.Dpi);
    draw(canvas);
}

// A page image of tens of megabytes is written once from end to end: on
// large pages its memory is mapped in a few steps instead of thousands, which
// makes clearing the page many times faster.
QImage PageImageOfSize(QSize size) {
    constexpr std::size_t LargePage = std::size_t(2) << 20;
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const double bytes = double(bytesPerLine) * size.height();
    if (size.isEmpty() || bytes > double(std::numeric_limits<qsizetype>::max() / 2))
        return QImage(size, QImage::Format_RGB32);
    const std::size_t rounded = (std::size_t(bytes) + LargePage - 1) / LargePage * LargePage;
    void* pixels = std::aligned_alloc(LargePage, rounded);
    if (!pixels) return QImage(size, QImage::Format_RGB32);
#ifdef MADV_HUGEPAGE
    madvise(pixels, rounded, MADV_HUGEPAGE);
#endif
    return QImage(
        static_cast<uchar*>(pixels), size.width(), size.height(), bytesPerLine,
        QImage::Format_RGB32, [](void* data) { std::free(data); }, pixels);
}

} // namespace

QSizeF PageTarget::SizeMm() const {
    const QSizeF size = Size.size(QPageSize::Millimeter);
    return Orientation == QPageLayout::Landscape ? size.transposed() : size;
}

QImage RenderPageImage(const PageTarget& page, const StyleTables& styles, const PageDrawer& draw) {
    QImage image = PageImageOfSize(PixelSize(page, page.Dpi));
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

namespace {

// The document's creator, title, resolution and paper without margins; false
// when the writer refuses the paper.
bool SetUpPdfWriter(QPdfWriter& writer, const PageTarget& page) {
    writer.setCreator(QStringLiteral("Pelvaro"));
    writer.setTitle(page.Title);
    writer.setResolution(PdfResolution);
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
    // One canvas for all pages: the fonts and texts it has prepared serve every page.
    bool pagesAdded = true;
    {
        PrepareHints(painter);
        PainterCanvas canvas(painter, writer.resolution() / MmPerInch, styles,
                             writer.resolution() / page.Dpi);
        canvas.SetTextBatching(true);
        for (int p = 1; p <= pageCount && pagesAdded; ++p) {
            if (p > 1) {
                canvas.FlushTexts();
                pagesAdded = writer.newPage();
            }
            if (pagesAdded) draw(canvas, p);
        }
        canvas.FlushTexts();
    }
    return painter.end() && pagesAdded;
}

namespace {

// The generator names the family the program asked for ("ＭＳ Ｐゴシック"),
// which a viewer elsewhere may not have: the installed font it was drawn with
// and a generic family follow it.
QByteArray WithFallbackFonts(const QByteArray& svg) {
    QString text = QString::fromUtf8(svg);
    static const QRegularExpression familyAttribute(QStringLiteral("font-family=\"([^\"]*)\""));
    QString result;
    qsizetype last = 0;
    for (auto it = familyAttribute.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString family = m.captured(1);
        QStringList families{family};
        const QStringList substitutes = JapaneseFontSubstitutes(family);
        if (!substitutes.isEmpty()) families << substitutes.first();
        const bool fixed =
            family.contains(QStringLiteral("ゴシック")) && !family.contains(QStringLiteral("Ｐ"));
        families << (fixed ? QStringLiteral("monospace") : QStringLiteral("sans-serif"));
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
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(SvgResolution);
    const QSize pixels = PixelSize(page, SvgResolution);
    generator.setSize(pixels);
    generator.setViewBox(QRect(QPoint(0, 0), pixels));
    generator.setTitle(page.Title.isEmpty() ? QStringLiteral("Pelvaro") : page.Title);
    generator.setDescription(QStringLiteral("Pelvaro"));
    QPainter painter;
    if (!painter.begin(&generator)) return false;
    Paint(painter, SvgResolution, page, styles, draw);
    if (!painter.end()) return false;
    const QByteArray svg = WithFallbackFonts(buffer.data());
    return out.write(svg) == svg.size();
}

bool IsImageFileExtension(const QString& path) {
    const QString ext = ExtensionOf(path);
    return ext == u"png" || ext == u"bmp";
}

double PageImageBytes(const PageTarget& page) {
    const QSizeF mm = page.SizeMm();
    return mm.width() / MmPerInch * page.Dpi * (mm.height() / MmPerInch * page.Dpi) * 4;
}

QRectF MeasurePageBounds(const PageTarget& page, const StyleTables& styles,
                         const PageDrawer& draw) {
    // One pixel is enough to paint on: everything outside it is clipped, and the
    // fonts are measured at the page's resolution all the same.
    QImage pixel(1, 1, QImage::Format_RGB32);
    QPainter painter(&pixel);
    PainterCanvas canvas(painter, page.Dpi / MmPerInch, styles);
    BoundsCanvas bounds(canvas);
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
    if (!IsPageFileExtension(path))
        return FileError{path,
                         QStringLiteral("出力の拡張子 '.%1' は扱えません (.pdf、.svg、.png、.bmp)")
                             .arg(ExtensionOf(path))};
    return SaveFileAtomically(path, PageFileContent(path, page, styles, draw));
}
