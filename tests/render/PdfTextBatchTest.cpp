// Texts that follow one another in one font and colour go to the PDF writer as
// one text object, each glyph exactly where it stands when every text is
// written alone, however many lines the object spans.
#include "common/StyleTables.h"
#include "render/FontMapping.h"
#include "render/PainterCanvas.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <zlib.h>

#include <vector>

namespace {

struct Glyph {
    QString Id;
    double X, Y; // on the page, device pixels
};

// The glyphs of every text object of the page and the number of objects.
std::vector<Glyph> GlyphsOf(const QByteArray& pdf, int& objects) {
    std::vector<Glyph> glyphs;
    objects = 0;
    static const QRegularExpression stream(QStringLiteral("stream\\n"));
    static const QRegularExpression move(
        QStringLiteral("(-?[\\d.]+) (-?[\\d.]+) Td <([0-9A-F]+)> Tj"));
    const QString latin = QString::fromLatin1(pdf);
    for (auto it = stream.globalMatch(latin); it.hasNext();) {
        const auto m = it.next();
        const qsizetype end = pdf.indexOf("endstream", m.capturedEnd());
        std::vector<unsigned char> out(4 << 20);
        uLongf size = uLongf(out.size());
        if (uncompress(out.data(), &size,
                       reinterpret_cast<const Bytef*>(pdf.constData() + m.capturedEnd()),
                       uLong(end - m.capturedEnd())) != Z_OK)
            continue;
        const QString content =
            QString::fromLatin1(reinterpret_cast<const char*>(out.data()), qsizetype(size));
        for (const QString& object : content.split(QStringLiteral("BT\n")).mid(1)) {
            ++objects;
            double x = 0, y = 0;
            for (auto g = move.globalMatch(object.section(QStringLiteral("ET\n"), 0, 0));
                 g.hasNext();) {
                const auto t = g.next();
                x += t.captured(1).toDouble();
                y += t.captured(2).toDouble();
                glyphs.push_back({t.captured(3), x, y});
            }
        }
    }
    return glyphs;
}

// Rows of a table page, with a line under the first half.
constexpr int Rows = 50;

QByteArray TablePdf(bool batched) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QPdfWriter writer(&out);
    writer.setResolution(1200);
    QPainter painter(&writer);
    {
        PainterCanvas canvas(painter, 1200 / 25.4, StyleTables::Defaults(), 4);
        canvas.SetTextBatching(batched);
        const FontSpec font{QStringLiteral("ＭＳ Ｐゴシック"), 9, false};
        for (int row = 0; row < Rows; ++row) {
            // Per row: a number, a date, a heading in another font, a number.
            const double y = 20 + row * 4.5;
            canvas.DrawText({10, y}, QStringLiteral("-12.5"), font, 0);
            canvas.DrawText({30, y}, QStringLiteral("2020/4/%1 12:00").arg(row + 1), font, 0);
            canvas.DrawText({70, y}, QStringLiteral("累積量"), FontSpec{font.Family, 10, false}, 0);
            canvas.DrawText({90, y}, QString::number(row * 1.25), font, 0);
            if (row == Rows / 2 - 1) canvas.DrawLine({10, y + 4}, {100, y + 4}, PenSpec{1, 2, 0});
        }
    }
    painter.end();
    return out.data();
}

TEST(PdfTextBatch, OneTextObjectPerFontRunWithEveryGlyphInItsPlace) {
    int alone = 0, batched = 0;
    const std::vector<Glyph> single = GlyphsOf(TablePdf(false), alone);
    const std::vector<Glyph> joined = GlyphsOf(TablePdf(true), batched);
    EXPECT_EQ(alone, 4 * Rows);
    // In each half: the first row's two texts, then per row the heading and
    // the last number joined to the next row's first two texts. The line ends
    // the object it follows.
    EXPECT_EQ(batched, 2 * (Rows + 1));
    ASSERT_EQ(joined.size(), single.size());
    ASSERT_GT(single.size(), 20u * Rows);
    // Every object starts from the page origin, so the moves add up to the
    // glyph's place on the page.
    for (std::size_t i = 0; i < single.size(); ++i) {
        EXPECT_EQ(joined[i].Id, single[i].Id) << i;
        EXPECT_NEAR(joined[i].X, single[i].X, 1e-3) << i;
        EXPECT_NEAR(joined[i].Y, single[i].Y, 1e-3) << i;
    }
}

} // namespace
