// The QPainter canvas: millimetres and points to pixels, pen styles, palette,
// Japanese text measured in the mapped fonts, page sizes of the paper codes.
#include "render/PainterCanvas.h"
#include "common/StyleTables.h"
#include "render/FontMapping.h"
#include "render/PaperSizes.h"
#include "render/RenderTargets.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <memory>

namespace {

class PainterCanvasTest : public ::testing::Test {
protected:
    StyleTables styles = StyleTables::Defaults();

    // A white A4 page at 100 dpi with the drawing on it.
    QImage Page(const PageDrawer& draw) {
        PageTarget page;
        page.Dpi = 100;
        return RenderPageImage(page, styles, draw);
    }
};

bool IsWhite(QRgb c) {
    return qRed(c) > 250 && qGreen(c) > 250 && qBlue(c) > 250;
}

TEST_F(PainterCanvasTest, MillimetresBecomePixelsOfTheDevice) {
    // A horizontal line 25.4 mm from the top, 25.4 to 50.8 mm across: pixels 100 to 200.
    const QImage image = Page([](Canvas& c) {
        c.DrawLine({25.4, 25.527}, {50.8, 25.527},
                   PenSpec{1, 0, 12}); // the middle of pixel row 100
    });
    ASSERT_EQ(image.size(), QSize(827, 1169));
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        if (!IsWhite(image.pixel(x, 100))) {
            if (first < 0) first = x;
            last = x;
        }
    EXPECT_NEAR(first, 100, 1);
    EXPECT_NEAR(last, 200, 1);
    // Palette colour 12 is bright red.
    const QRgb mid = image.pixel(150, 100);
    EXPECT_GT(qRed(mid), 200);
    EXPECT_LT(qGreen(mid), 120);
}

TEST_F(PainterCanvasTest, FilledRectangleCoversWhatLiesUnderIt) {
    // A thick black line, then a white box over its middle from 25.4 to 50.8 mm.
    const QImage image = Page([](Canvas& c) {
        c.DrawLine({10, 30}, {70, 30}, PenSpec{8, 0, 0});
        c.FillRect(QRectF(QPointF(25.4, 20), QPointF(50.8, 40)), 15);
        c.DrawLine({10, 35}, {70, 35}, PenSpec{8, 0, 0}); // drawn after: on top
    });
    const int row = int(30 / 25.4 * 100), over = int(35 / 25.4 * 100);
    EXPECT_FALSE(IsWhite(image.pixel(90, row)));
    EXPECT_TRUE(IsWhite(image.pixel(102, row)));
    EXPECT_TRUE(IsWhite(image.pixel(198, row)));
    EXPECT_FALSE(IsWhite(image.pixel(210, row)));
    EXPECT_FALSE(IsWhite(image.pixel(150, over)));
}

TEST_F(PainterCanvasTest, StyleFiveDrawsNothingAndDashesLeaveGaps) {
    const QImage none = Page([](Canvas& c) { c.DrawLine({10, 10}, {100, 10}, PenSpec{2, 5, 0}); });
    for (int x = 0; x < 500; ++x)
        ASSERT_TRUE(IsWhite(none.pixel(x, 39)));
    const QImage dotted = Page([](Canvas& c) {
        c.DrawLine({10, 10.1}, {100, 10.1}, PenSpec{1, 2, 0});
    });
    int inked = 0, blank = 0;
    for (int x = 60; x < 380; ++x)
        (IsWhite(dotted.pixel(x, 39)) && IsWhite(dotted.pixel(x, 40)) ? blank : inked)++;
    EXPECT_GT(inked, 50);
    EXPECT_GT(blank, 50);
}

TEST_F(PainterCanvasTest, TextSizesAreExactPointsInTheMappedFonts) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.setDotsPerMeterX(11811); // 300 dpi
    image.setDotsPerMeterY(11811);
    QPainter painter(&image);
    PainterCanvas canvas(painter, 300 / 25.4, styles);
    FontSpec font; // ＭＳ Ｐゴシック, 10.5 points
    const QSizeF small = canvas.MeasureText(QStringLiteral("あいうえお"), font);
    font.SizePt = 21;
    const QSizeF large = canvas.MeasureText(QStringLiteral("あいうえお"), font);
    EXPECT_NEAR(large.width() / small.width(), 2.0, 0.02);
    // Full-width characters of the fixed-pitch font are one em wide: 21 pt is 7.41 mm.
    FontSpec fixed{QStringLiteral("ＭＳ ゴシック"), 21, false};
    EXPECT_NEAR(canvas.MeasureText(QStringLiteral("あいうえお"), fixed).width() / 5, 21 * 25.4 / 72,
                0.1);
    // Fractional sizes are kept, not rounded to whole points or pixels.
    font.SizePt = 10.5 * 0.37;
    const QSizeF zoomed = canvas.MeasureText(QStringLiteral("あいうえお"), font);
    EXPECT_NEAR(zoomed.width() / small.width(), 0.37, 0.02);
    // A text with a line break spans both lines.
    font.SizePt = 10.5;
    const QSizeF twoLines = canvas.MeasureText(QStringLiteral("あいうえお\r\nか"), font);
    EXPECT_DOUBLE_EQ(twoLines.width(), small.width());
    EXPECT_GT(twoLines.height(), 1.8 * small.height());
    painter.end();
}

TEST(PaperSizes, CodesAndNames) {
    const struct {
        int Code;
        double Width, Height;
    } cases[] = {{9, 210, 297},  {8, 297, 420},      {11, 148, 210}, {12, 257, 364},
                 {13, 182, 257}, {14, 215.9, 330.2}, {0, 210, 297},  {99, 210, 297}};
    for (const auto& c : cases) {
        const QSizeF mm = PageSizeOfPaperCode(c.Code).size(QPageSize::Millimeter);
        EXPECT_NEAR(mm.width(), c.Width, 0.5) << c.Code;
        EXPECT_NEAR(mm.height(), c.Height, 0.5) << c.Code;
    }
    EXPECT_EQ(PaperCodeOfName(QStringLiteral("a3")), 8);
    EXPECT_EQ(PaperCodeOfName(QStringLiteral("B4")), 12);
    EXPECT_EQ(PaperCodeOfName(QStringLiteral("Folio")), 14);
    EXPECT_EQ(PaperCodeOfName(QStringLiteral("9")), 9);
    EXPECT_FALSE(PaperCodeOfName(QStringLiteral("A9")));
    PageTarget page;
    page.Size = PageSizeOfPaperCode(8);
    page.Orientation = QPageLayout::Landscape;
    EXPECT_NEAR(page.SizeMm().width(), 420, 0.5);
}

} // namespace
