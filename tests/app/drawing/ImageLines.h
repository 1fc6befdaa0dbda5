// Where the frame of a figure lies on an image: the middle of the leftmost
// vertical line, a dark run at least minRun pixels long (texts never make
// such runs), in pixels from the left edge; -1 when there is none. The
// middle, because line widths are device pixels and differ between targets.
#pragma once

#include <QImage>
#include <QRect>
#include <algorithm>

// The box around every dark pixel of an image; empty when there is none.
inline QRect InkBox(const QImage& image) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qGray(line[x]) < 200) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

inline double LeftmostVerticalLine(const QImage& image, int minRun) {
    auto hasLine = [&](int x) {
        for (int y = 0, run = 0; y < image.height(); ++y)
            if ((run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0) >= minRun) return true;
        return false;
    };
    for (int x = 0; x < image.width(); ++x)
        if (hasLine(x)) {
            int last = x;
            while (last + 1 < image.width() && hasLine(last + 1))
                ++last;
            return (x + last) / 2.0 + 0.5;
        }
    return -1;
}
