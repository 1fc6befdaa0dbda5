#include "RenderTargets.h"

#include "FontMapping.h"
#include "PainterCanvas.h"
#include "drawing/BoundsCanvas.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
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
    writer.setTitle(page.Title);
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
        return FileError{
            path,
            QStringLiteral("出力の拡張子 '.%1' は扱えません (.pdf、.svg、.png、.bmp)").arg(ext)};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileError{path,
                         QStringLiteral("ファイルを作成できません (%1)").arg(file.errorString())};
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
        return FileError{path, QStringLiteral("ページを書き出せません")};
    }
    if (!file.commit())
        return FileError{path,
                         QStringLiteral("ファイルを保存できません (%1)").arg(file.errorString())};
    return std::nullopt;
}
