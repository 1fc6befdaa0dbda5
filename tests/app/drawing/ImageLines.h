// Where the frame of a figure lies on an image: the middle of the leftmost
// vertical line, a dark run at least minRun pixels long (texts never make
// such runs), in pixels from the left edge; -1 when there is none. The
// middle, because line widths are device pixels and differ between targets.
#pragma once

#include <QImage>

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
