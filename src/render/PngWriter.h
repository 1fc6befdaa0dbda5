// PNG files of page images, written faster than the general image writer:
// light compression without per-row filter trials. A page is mostly white, so
// the file stays small; the pixels are exactly those of the image.
#pragma once

class QIODevice;
class QImage;

// Writes an RGB image (alpha ignored) with its resolution; false when the
// device refuses the bytes or the image is empty.
bool WritePagePng(QIODevice& out, const QImage& image);
