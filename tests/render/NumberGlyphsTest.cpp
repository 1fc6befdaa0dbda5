// Numbers placed glyph by glyph must stand exactly where the text layout puts
// them, and measure what the font metrics measure, in the mapped fonts at the
// resolution PDF pages are written at.
#include "render/NumberGlyphs.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// The glyphs of one line as the text layout places them, from the baseline.
QGlyphRun LaidOut(const QString& text, const QFont& font, QPaintDevice* device) {
    // The layout gets the PDF writer as its paint device, the same device NumberGlyphs is built
    // with, so both measure at the writer's resolution.
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // Zero runs, or more than one (for instance glyphs split off into a fallback font), give an
    // empty run, which then fails every comparison with the placed run.
    if (runs.size() != 1) return {};
    QGlyphRun run = runs[0];
    QList<QPointF> positions = run.positions();
    // Layout positions count from the line's top; subtracting the ascent moves them to the
    // baseline. For example, with an ascent of 120 px a glyph at y = 120 ends up at y = 0.
    for (QPointF& p : positions)
        p.ry() -= line.ascent();
    run.setPositions(positions);
    return run;
}

TEST(NumberGlyphs, StandWhereTheLayoutPutsThemAndMeasureAsTheMetrics) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QPdfWriter writer(&out);
    // At 1200 dpi a 9-point font is 9 × 1200 / 72 = 150 pixels tall, so even small errors in an
    // advance show.
    writer.setResolution(1200);
    const QStringList texts = {QStringLiteral("0"),           QStringLiteral("-1234.56"),
                               QStringLiteral("(0.05)"),      QStringLiteral("2020/4/15"),
                               QStringLiteral("12:00"),       QStringLiteral("1,000 +7"),
                               QStringLiteral("11111111111"), QStringLiteral("-.-/:()")};
    // One proportional family and one fixed-pitch family, named as written in full-width
    // characters.
    for (const char* family : {"ＭＳ Ｐゴシック", "ＭＳ ゴシック"}) {
        // 3.3 points checks a fractional size and 16 a large one, next to the usual 9.
        for (double points : {9.0, 3.3, 16.0}) {
            QFont font(QString::fromUtf8(family));
            font.setPointSizeF(points);
            const NumberGlyphs numbers(font, &writer);
            ASSERT_TRUE(numbers.Usable()) << family << " " << points;
            const QFontMetricsF metrics(font, &writer);
            for (const QString& text : texts) {
                SCOPED_TRACE(text.toStdString() + " " + family);
                ASSERT_TRUE(numbers.Covers(text));
                // Exact floating-point equality: the summed advances must match the metrics to the
                // last bit.
                EXPECT_EQ(numbers.Width(text), metrics.horizontalAdvance(text));
                const QGlyphRun expected = LaidOut(text, font, &writer);
                const QGlyphRun placed = numbers.Run(text);
                EXPECT_EQ(placed.glyphIndexes(), expected.glyphIndexes());
                EXPECT_EQ(placed.positions(), expected.positions());
                // The same family shows the run uses the mapped font and not a substitute.
                EXPECT_EQ(placed.rawFont().familyName(), expected.rawFont().familyName());
            }
        }
    }
}

TEST(NumberGlyphs, OtherCharactersAreLeftToTheLayout) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QPdfWriter writer(&out);
    const NumberGlyphs numbers(QFont(QStringLiteral("ＭＳ Ｐゴシック")), &writer);
    // Only the empty text is covered; each other text holds a letter, full-width digits, U+2212
    // minus, a line break or a kanji.
    for (const char* text : {"", "12a", "１２", "1e5", "−3", "12\n3", "年"})
        EXPECT_EQ(numbers.Covers(QString::fromUtf8(text)), *text == 0) << text;
}

} // namespace
