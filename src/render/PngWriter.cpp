/*
 * Writes a QImage as a PNG stream straight to a device: the signature, IHDR, a pHYs chunk when the
 * image has a resolution, the pixels as 8-bit RGB rows deflated by zlib into IDAT chunks, and
 * IEND. ChunkWriter frames each chunk with its big-endian length, type and CRC. One row buffer is
 * refilled for each scanline, and one output buffer is emptied as a chunk whenever it fills. Any
 * refused write or zlib error ends the function with false.
 */
#include "PngWriter.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QtEndian>
#include <zlib.h>

#include <vector>

namespace {

// Light compression: a page compresses well at the fastest levels already.
constexpr int CompressionLevel = 3;
// Capacity of the deflate output buffer and so the largest IDAT data; 600 KiB of compressed pixels
// go out as chunks of 256, 256 and 88 KiB.
constexpr std::size_t ChunkBytes = 256 * 1024;

class ChunkWriter {
public:
    explicit ChunkWriter(QIODevice& out) : out_(out) {}

    bool Write(const char type[4], const unsigned char* data, std::size_t size) {
        unsigned char head[8];
        qToBigEndian(quint32(size), head);
        std::copy(type, type + 4, head + 4);
        // The CRC covers the type and the data but not the length, so it starts from the four type
        // bytes in head.
        uLong crc = crc32(0, head + 4, 4);
        if (size > 0) crc = crc32(crc, data, uInt(size));
        unsigned char tail[4];
        qToBigEndian(quint32(crc), tail);
        return out_.write(reinterpret_cast<const char*>(head), 8) == 8 &&
               (size == 0 ||
                out_.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size)) &&
               out_.write(reinterpret_cast<const char*>(tail), 4) == 4;
    }

private:
    QIODevice& out_;
};

} // namespace

bool WritePagePng(QIODevice& out, const QImage& source) {
    if (source.isNull()) return false;
    // Both accepted formats hold one 32-bit QRgb per pixel, which the row loop reads directly;
    // ARGB32 alpha is dropped there.
    const QImage image =
        source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
            ? source
            : source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width(), height = image.height();
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (out.write(signature, 8) != 8) return false;
    ChunkWriter chunks(out);

    // Bytes 10 to 12 (compression, filter and interlace method) stay zero from the initializer.
    unsigned char header[13] = {};
    qToBigEndian(quint32(width), header);
    qToBigEndian(quint32(height), header + 4);
    header[8] = 8; // bits per channel
    header[9] = 2; // truecolour, no alpha
    if (!chunks.Write("IHDR", header, sizeof header)) return false;
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        unsigned char resolution[9];
        qToBigEndian(quint32(image.dotsPerMeterX()), resolution);
        qToBigEndian(quint32(image.dotsPerMeterY()), resolution + 4);
        resolution[8] = 1; // per metre
        if (!chunks.Write("pHYs", resolution, sizeof resolution)) return false;
    }

    z_stream z{};
    if (deflateInit(&z, CompressionLevel) != Z_OK) return false;
    // One filter byte, then three bytes a pixel: 2480 pixels give 7441 bytes a row.
    std::vector<unsigned char> row(std::size_t(width) * 3 + 1);
    std::vector<unsigned char> compressed(ChunkBytes);
    z.next_out = compressed.data();
    z.avail_out = uInt(compressed.size());
    bool ok = true;
    auto flushChunk = [&] { // the compressed bytes so far as one IDAT chunk
        const std::size_t used = compressed.size() - z.avail_out;
        z.next_out = compressed.data();
        z.avail_out = uInt(compressed.size());
        return used == 0 || chunks.Write("IDAT", compressed.data(), used);
    };
    for (int y = 0; y < height && ok; ++y) {
        const QRgb* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        unsigned char* p = row.data();
        *p++ = 0; // no filter
        for (int x = 0; x < width; ++x) {
            const QRgb c = pixels[x];
            *p++ = static_cast<unsigned char>(qRed(c));
            *p++ = static_cast<unsigned char>(qGreen(c));
            *p++ = static_cast<unsigned char>(qBlue(c));
        }
        z.next_in = row.data();
        z.avail_in = uInt(row.size());
        while (ok && z.avail_in > 0) {
            if (z.avail_out == 0) ok = flushChunk();
            if (ok && deflate(&z, Z_NO_FLUSH) == Z_STREAM_ERROR) ok = false;
        }
    }
    int result = Z_OK;
    // Z_FINISH returns Z_OK while it lacks output space, so the buffer is emptied and deflate
    // called again until it returns Z_STREAM_END.
    while (ok && result == Z_OK) {
        if (z.avail_out == 0) ok = flushChunk();
        if (ok) result = deflate(&z, Z_FINISH);
    }
    ok = ok && result == Z_STREAM_END && flushChunk();
    deflateEnd(&z);
    return ok && chunks.Write("IEND", nullptr, 0);
}
