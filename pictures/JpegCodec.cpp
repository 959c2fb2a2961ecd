/*
 * Checks a JPEG's size against the byte, side and pixel limits, decodes it into a newly allocated
 * RGB888 picture, and encodes an area of such a picture with TurboJPEG. CheckJPEGHeader and
 * DecodeJPEG share readHeader, so both refuse a picture by the same rules before any pixel memory
 * is allocated. EncodeJPEG writes into a buffer sized for the worst case and never lets the
 * encoder reallocate it.
 */
#include "pictures/JpegCodec.h"

#include "pictures/ImagingComponent.h"
#include "pictures/JpegRows.h"
#include "pictures/PictureBuffer.h"

#include <turbojpeg.h>

#include <memory>

namespace stoupe {

namespace {

// Lets unique_ptr call tjDestroy on the TurboJPEG handle on each return path of EncodeJPEG.
struct TjHandleDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, TjHandleDeleter>;

struct JPEGHeader {
    int width = 0, height = 0;
};

// The checks run from cheapest to costliest: the byte count is checked before libjpeg parses
// anything. The pixel product is taken in 64 bits, since 65500 × 65500 overflows 32 bits. With the
// default limit, 8000 × 6000 (48 megapixels) passes and 12000 × 11000 (132 megapixels) is
// TooLarge.
int32_t readHeader(const QByteArray& jpeg, int64_t pixelLimit, int maxSide, JPEGHeader& header) {
    if (jpeg.isEmpty()) {
        return ImagingStatus::EmptyData;
    }
    if (jpeg.size() > ImagingComponent::MaxJPEGBytes) {
        return ImagingStatus::TooLarge;
    }
    if (!ReadJPEGSize(jpeg, header.width, header.height) || header.width <= 0 ||
        header.height <= 0) {
        return ImagingStatus::NotJPEG;
    }
    if (header.width > maxSide || header.height > maxSide ||
        int64_t(header.width) * header.height > pixelLimit) {
        return ImagingStatus::TooLarge;
    }
    return ImagingStatus::Ok;
}

} // namespace

int32_t CheckJPEGHeader(const QByteArray& jpeg, int64_t pixelLimit, int maxSide, QSize* size) {
    JPEGHeader header;
    const int32_t status = readHeader(jpeg, pixelLimit, maxSide, header);
    // The size is written even on failure: zero when no header was read, the real size when the
    // picture was refused as too large.
    if (size != nullptr) {
        *size = QSize(header.width, header.height);
    }
    return status;
}

int32_t DecodeJPEG(const QByteArray& jpeg, int64_t pixelLimit, int maxSide, QImage& out) {
    // Cleared first so that every failure leaves `out` null; the new picture is moved in only once
    // all its rows have decoded.
    out = QImage();
    JPEGHeader header;
    const int32_t headerStatus = readHeader(jpeg, pixelLimit, maxSide, header);
    if (headerStatus != ImagingStatus::Ok) {
        return headerStatus;
    }
    QImage image = AllocateRGB888(header.width, header.height);
    if (image.isNull()) {
        return ImagingStatus::OutOfMemory;
    }
    const int32_t status = DecodeJPEGRows(jpeg, image);
    if (status != ImagingStatus::Ok) {
        return status;
    }
    out = std::move(image);
    return ImagingStatus::Ok;
}

int32_t EncodeJPEG(const QImage& image, const QRect& area, int quality, EncodedJPEG& out) {
    if (image.format() != QImage::Format_RGB888 || area.isEmpty() || !image.rect().contains(area)) {
        return ImagingStatus::EncodeFailed;
    }
    TjHandle handle(tjInitCompress());
    if (!handle) {
        return ImagingStatus::OutOfMemory;
    }
    const unsigned long capacity = tjBufSize(area.width(), area.height(), TJSAMP_420);
    if (capacity == static_cast<unsigned long>(-1)) {
        return ImagingStatus::EncodeFailed;
    }
    out.m_buffer = LargeBuffer(capacity);
    unsigned char* destination = out.m_buffer.data();
    if (destination == nullptr) {
        return ImagingStatus::OutOfMemory;
    }
    // On entry this tells the encoder how large the buffer is; on return it holds the JPEG's
    // length.
    out.m_size = capacity;
    const unsigned char* first =
        image.constScanLine(area.top()) + qsizetype(area.left()) * 3; // no detach
    // The pitch is the whole picture's row length, so the area's rows are read in place from the
    // full picture at three bytes a pixel.
    const int rc = tjCompress2(handle.get(), first, area.width(),
                               static_cast<int>(image.bytesPerLine()), area.height(), TJPF_RGB,
                               &destination, &out.m_size, TJSAMP_420, quality, TJFLAG_NOREALLOC);
    if (rc != 0 || out.m_size == 0 || destination != out.m_buffer.data()) {
        out.m_size = 0;
        return ImagingStatus::EncodeFailed;
    }
    return ImagingStatus::Ok;
}

} // namespace stoupe
