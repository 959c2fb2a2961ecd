/*
 * Builds inputs for the picture tests in memory: synthetic RGB pictures, JPEGs encoded through the
 * TurboJPEG API, an EXIF orientation block inserted into a JPEG, and 24-bit BMP files. Small
 * helpers write and read files and compare pixels within a tolerance. The damage helpers at the
 * end return an empty array when the marker they need is absent. Encoding and file writing throw
 * std::runtime_error on failure instead of returning codes.
 */
#include "pictures/PictureFixtures.h"

#include <QFile>
#include <QRandomGenerator>

#include <turbojpeg.h>

#include <cstdlib>
#include <stdexcept>

namespace stoupe::test {

// The top-left quarter is pure red. Elsewhere red is 0, green rises with y and blue with x, from
// 64 to below 192. For 96 by 64, the corner is x < 24 and y < 16, and the last row has green 64 +
// 128*63/64 = 190.
QImage patternPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        // Rows are reached through scanLine because RGB888 rows may be padded past width*3 bytes.
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const bool corner = x < width / 4 && y < height / 4;
            line[x * 3 + 0] = corner ? 255 : 0;
            line[x * 3 + 1] = corner ? 0 : uchar(64 + 128 * y / height);
            line[x * 3 + 2] = corner ? 0 : uchar(64 + 128 * x / width);
        }
    }
    return picture;
}

// The generator is seeded, so the same seed gives the same bytes on every run.
QImage noisePicture(int width, int height, uint32_t seed) {
    QImage picture(width, height, QImage::Format_RGB888);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        uchar* line = picture.scanLine(y);
        // Fills every byte of the row, three per pixel.
        for (int x = 0; x < width * 3; ++x) {
            line[x] = uchar(random.bounded(256));
        }
    }
    return picture;
}

// tjCompress2 allocates the output buffer; its contents are copied into a QByteArray, and the
// buffer is freed with tjFree on both the success and failure paths. Progressive falls through to
// 4:2:0 like the default kind, while CMYK always uses 4:4:4.
QByteArray encodeJpeg(const QImage& picture, int quality, JpegKind kind) {
    tjhandle handle = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    int rc;
    const int w = picture.width(), h = picture.height();
    if (kind == JpegKind::Cmyk) {
        // Inverted CMYK as Adobe writes it: C, M, Y = R, G, B and K = 255
        // (no black ink) show the same colours.
        QByteArray cmyk(qsizetype(w) * h * 4, Qt::Uninitialized);
        for (int y = 0; y < h; ++y) {
            const uchar* in = picture.constScanLine(y);
            for (int x = 0; x < w; ++x) {
                char* p = cmyk.data() + (qsizetype(y) * w + x) * 4;
                p[0] = char(in[x * 3]);
                p[1] = char(in[x * 3 + 1]);
                p[2] = char(in[x * 3 + 2]);
                p[3] = char(255);
            }
        }
        rc = tjCompress2(handle, reinterpret_cast<const uchar*>(cmyk.constData()), w, w * 4, h,
                         TJPF_CMYK, &out, &size, TJSAMP_444, quality, 0);
    } else {
        const int subsampling = kind == JpegKind::Baseline444 ? TJSAMP_444
                                : kind == JpegKind::Grayscale ? TJSAMP_GRAY
                                                              : TJSAMP_420;
        const int flags = kind == JpegKind::Progressive ? TJFLAG_PROGRESSIVE : 0;
        // The pitch is bytesPerLine, so any padding at row ends is skipped.
        rc = tjCompress2(handle, picture.constBits(), w, int(picture.bytesPerLine()), h, TJPF_RGB,
                         &out, &size, subsampling, quality, flags);
    }
    // The handle is destroyed before the result is checked, so the throw below does not leave it
    // behind.
    tjDestroy(handle);
    if (rc != 0) {
        tjFree(out);
        throw std::runtime_error("test JPEG could not be encoded");
    }
    QByteArray jpeg(reinterpret_cast<const char*>(out), qsizetype(size));
    tjFree(out);
    return jpeg;
}

// Builds a minimal TIFF block: byte-order mark, the number 42, and offset 8 for the single IFD,
// which directly follows the 8-byte header. Each entry holds a tag, type, count and 4-byte value
// field. A next-IFD offset of 0 ends the chain.
QByteArray withExifOrientation(const QByteArray& jpeg, int orientation, bool bigEndian) {
    QByteArray tiff;
    auto put16 = [&](uint16_t v) {
        if (bigEndian) {
            tiff.append(char(v >> 8)).append(char(v & 255));
        } else {
            tiff.append(char(v & 255)).append(char(v >> 8));
        }
    };
    // Big-endian writes the high half first.
    auto put32 = [&](uint32_t v) {
        if (bigEndian) {
            put16(uint16_t(v >> 16));
            put16(uint16_t(v));
        } else {
            put16(uint16_t(v));
            put16(uint16_t(v >> 16));
        }
    };
    tiff.append(bigEndian ? "MM" : "II");
    put16(42);
    put32(8);
    put16(2);      // two entries: a harmless one, then the orientation
    put16(0x010F); // Make, ASCII, 4 bytes inline
    put16(2);
    put32(4);
    // The count 4 includes the terminating null of "Tst", so the value fits inline.
    tiff.append("Tst", 4);
    put16(0x0112);
    put16(3);
    put32(1);
    // A SHORT value sits in the first two bytes of the 4-byte field, padded by the zero after it.
    put16(uint16_t(orientation));
    put16(0);
    put32(0);
    QByteArray segment("\xFF\xE1", 2);
    // The APP1 length counts its own two bytes, the six-byte "Exif\0\0" header and the TIFF block:
    // 2 + 6 + 38 = 46.
    const int length = 2 + 6 + int(tiff.size());
    segment.append(char(length >> 8)).append(char(length & 255));
    segment.append("Exif\0\0", 6).append(tiff);
    // The segment goes straight after the two-byte start-of-image marker.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// Overwrites existing bytes, so the array must already reach offset + 4.
void setLe32(QByteArray& bytes, int offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[offset + i] = char((value >> (8 * i)) & 255);
    }
}

void setLe16(QByteArray& bytes, int offset, uint16_t value) {
    bytes[offset] = char(value & 255);
    bytes[offset + 1] = char(value >> 8);
}

QByteArray encodeBmp24(const QImage& picture, bool topDown) {
    const int w = picture.width(), h = picture.height();
    // Rows are rounded up to a multiple of four bytes. Width 5 gives 15 pixel bytes and a stride
    // of 16; width 40 gives exactly 120.
    const int stride = (w * 3 + 3) & ~3;
    // The 54 bytes cover the 14-byte file header and the 40-byte info header; fields not set below
    // stay zero.
    QByteArray bmp(54 + stride * h, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    setLe32(bmp, 2, uint32_t(bmp.size()));
    setLe32(bmp, BmpPixelOffset, 54);
    setLe32(bmp, BmpInfoSize, 40);
    setLe32(bmp, BmpWidth, uint32_t(w));
    // A negative height marks top-down rows; the cast stores its two's complement.
    setLe32(bmp, BmpHeight, uint32_t(topDown ? -h : h));
    setLe16(bmp, BmpPlanes, 1);
    setLe16(bmp, BmpBitCount, 24);
    // Offset 34 holds the size of the pixel data.
    setLe32(bmp, 34, uint32_t(stride * h));
    for (int y = 0; y < h; ++y) {
        // Bottom-up files store the last picture row first.
        const int fileRow = topDown ? y : h - 1 - y;
        const uchar* in = picture.constScanLine(y);
        char* out = bmp.data() + 54 + fileRow * stride;
        for (int x = 0; x < w; ++x) {
            // BMP stores blue, green, red.
            out[x * 3] = char(in[x * 3 + 2]);
            out[x * 3 + 1] = char(in[x * 3 + 1]);
            out[x * 3 + 2] = char(in[x * 3]);
        }
        for (int p = w * 3; p < stride; ++p) {
            out[p] = char(0xEE); // padding the reader must skip
        }
    }
    return bmp;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // Truncates any existing content, and throws if the open fails or fewer bytes are written.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        throw std::runtime_error("test file could not be written");
    }
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // A missing or unreadable file gives an empty array, the same as reading an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Checks red, green and blue each within the tolerance; alpha is ignored.
bool closeTo(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Damage of the kinds camera files and careless tools leave behind.
QByteArray withoutEndMarker(const QByteArray& jpeg) {
    // Empty when the file does not end with the end-of-image marker.
    return jpeg.endsWith("\xFF\xD9") ? jpeg.chopped(2) : QByteArray();
}
QByteArray withBytesBeforeFrame(QByteArray jpeg) {
    // Finds the first baseline frame header, or else the progressive one. jpeg is a copy, so the
    // insertion leaves the caller's array intact.
    qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0)
        frame = jpeg.indexOf(QByteArray("\xFF\xC2", 2)); // progressive
    return frame < 0 ? QByteArray() : jpeg.insert(frame, QByteArray("\x00\x17\x2a\x00", 4));
}
// The file up to (not including) its last scan header.
QByteArray withoutLastScan(const QByteArray& jpeg) {
    const qsizetype scan = jpeg.lastIndexOf(QByteArray("\xFF\xDA", 2));
    // Empty when there is no scan header.
    return scan < 0 ? QByteArray() : jpeg.first(scan);
}

} // namespace stoupe::test
