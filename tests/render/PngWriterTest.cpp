// Page images written as PNG read back pixel for pixel, with their resolution.
#include "render/PngWriter.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

TEST(PngWriter, ReadsBackPixelForPixelWithItsResolution) {
    // Wide enough that the compressed rows fill several chunks, with noise
    // that does not compress and white that does.
    QImage image(1500, 700, QImage::Format_RGB32);
    image.fill(Qt::white);
    QRandomGenerator random(7);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawEllipse(QRectF(100.3, 420.7, 900, 250));
    painter.end();
    image.setDotsPerMeterX(7874);
    image.setDotsPerMeterY(3937);

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WritePagePng(out, image));
    QImage read;
    ASSERT_TRUE(read.loadFromData(out.data(), "PNG"));
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), image);
    EXPECT_EQ(read.dotsPerMeterX(), 7874);
    EXPECT_EQ(read.dotsPerMeterY(), 3937);
}

TEST(PngWriter, ReportsADeviceThatRefusesTheBytes) {
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QBuffer closed;
    EXPECT_FALSE(WritePagePng(closed, image));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_FALSE(WritePagePng(out, QImage()));
}

} // namespace
