/*
 * Loads a picture into m_picture from a JPEG file, a JPEG byte block or a BMP file, and writes it
 * out again as JPEG, whole or cropped, to a file or onto a byte array. Every load first drops the
 * held picture, so a failed load leaves nothing held. JPEG bytes are checked from their header
 * against the pixel and side limits, turned upright, then decoded. Saves encode at JPEGQuality and
 * go through encodeInto and writeFile.
 */
#include "pictures/ImagingComponent.h"

#include "pictures/BmpReader.h"
#include "pictures/ExifOrientation.h"
#include "pictures/JpegCodec.h"
#include "pictures/PictureBuffer.h"

#include "pictures/FileWriter.h"

#include <QFile>
#include <QFileInfo>

namespace stoupe {

namespace {

// Only regular files (or links to them) are read: opening a FIFO or reading
// a device could block or never end.
bool isRegularFile(const QString& fileName) {
    return QFileInfo(fileName).isFile();
}

// Maps each BMP reader result to the matching ImagingStatus; a value outside the listed cases
// falls through to CannotReadFile.
int32_t statusOf(BmpReadResult result) {
    switch (result) {
    case BmpReadResult::Ok:
        return ImagingStatus::Ok;
    case BmpReadResult::NotBMP:
        return ImagingStatus::NotBMP;
    case BmpReadResult::Unsupported:
        return ImagingStatus::UnsupportedBMP;
    case BmpReadResult::Inconsistent:
        return ImagingStatus::CorruptBMP;
    case BmpReadResult::TooLarge:
        return ImagingStatus::TooLarge;
    case BmpReadResult::OutOfMemory:
        return ImagingStatus::OutOfMemory;
    case BmpReadResult::ReadFailed:
        return ImagingStatus::CannotReadFile;
    }
    return ImagingStatus::CannotReadFile;
}

} // namespace

int32_t ImagingComponent::LoadJPEGFile(const QString& fileName,
                                       const DecodedJPEGSink& decodedJPEG) {
    ClearPicture(1);
    QFile file(fileName);
    if (!isRegularFile(fileName) || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return ImagingStatus::CannotReadFile;
    }
    const qint64 size = file.size();
    if (size == 0) {
        return ImagingStatus::EmptyData;
    }
    // The size is checked before allocating, so the buffer never exceeds MaxJPEGBytes.
    if (size > MaxJPEGBytes) {
        return ImagingStatus::TooLarge;
    }
    LargeBuffer buffer(static_cast<size_t>(size));
    // A failed allocation shows up as a null buffer, not as an exception.
    if (buffer.data() == nullptr) {
        return ImagingStatus::OutOfMemory;
    }
    // A short read counts as an unreadable file.
    if (file.read(reinterpret_cast<char*>(buffer.data()), size) != size) {
        return ImagingStatus::CannotReadFile;
    }
    file.close();
    // fromRawData wraps the buffer without copying it; the buffer stays alive until LoadJPEGBytes
    // has returned.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(buffer.data()),
                                                     static_cast<qsizetype>(size));
    return LoadJPEGBytes(bytes, decodedJPEG);
}

int32_t ImagingComponent::LoadJPEGBytes(const QByteArray& bytes,
                                        const DecodedJPEGSink& decodedJPEG) {
    // Cleared again because callers may reach this method directly with their own bytes.
    ClearPicture(1);
    const int32_t headerStatus = CheckJPEGHeader(bytes, m_pixelLimit, MaxSide);
    if (headerStatus != ImagingStatus::Ok) {
        return headerStatus; // refused before the turn, which works on the whole picture
    }
    LargeBuffer upright;
    size_t uprightSize = 0;
    // When the turn succeeds, upright holds the rewritten JPEG and is wrapped without copying;
    // otherwise the bytes as given are decoded.
    const QByteArray jpeg =
        TurnJPEGUpright(bytes, upright, uprightSize)
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(upright.data()),
                                      static_cast<qsizetype>(uprightSize))
            : bytes;
    QImage picture;
    const int32_t status = DecodeJPEG(jpeg, m_pixelLimit, MaxSide, picture);
    if (status != ImagingStatus::Ok) {
        return status;
    }
    m_picture = std::move(picture);
    if (decodedJPEG) {
        // The sink sees the bytes that were actually decoded, which are the upright copy when a
        // turn happened.
        decodedJPEG(jpeg.constData(), jpeg.size());
    }
    return ImagingStatus::Ok;
}

int32_t ImagingComponent::LoadBMPFile(const QString& fileName) {
    ClearPicture(1);
    QFile file(fileName);
    if (!isRegularFile(fileName) || !file.open(QIODevice::ReadOnly)) {
        return ImagingStatus::CannotReadFile;
    }
    if (file.size() == 0) {
        return ImagingStatus::EmptyData;
    }
    QImage picture;
    const int32_t status = statusOf(ReadBMP(file, m_pixelLimit, MaxSide, picture));
    if (status == ImagingStatus::Ok) {
        m_picture = std::move(picture);
    }
    return status;
}

int32_t ImagingComponent::SaveJPEGFile(const QString& fileName, int appendFlag) {
    if (m_picture.isNull()) {
        return ImagingStatus::NothingHeld;
    }
    return encodeInto(fileName, m_picture.rect(), appendFlag);
}

int32_t ImagingComponent::SaveCroppedJPEGFile(const QString& fileName, int32_t left, int32_t top,
                                              int32_t right, int32_t bottom, int32_t& xOffset,
                                              int32_t& yOffset, int appendFlag) {
    if (m_picture.isNull()) {
        return ImagingStatus::NothingHeld;
    }
    // Clips to the picture with right and bottom exclusive: left -5, top 10, right 50, bottom 30
    // on a 40 by 40 picture gives columns 0 to 39, rows 10 to 29, and offsets 0 and 10.
    const int64_t x0 = std::max<int64_t>(left, 0);
    const int64_t y0 = std::max<int64_t>(top, 0);
    const int64_t x1 = std::min<int64_t>(right, m_picture.width());
    const int64_t y1 = std::min<int64_t>(bottom, m_picture.height());
    if (x1 <= x0 || y1 <= y0) {
        return ImagingStatus::BadRectangle;
    }
    // QRect's corner constructor is inclusive, hence the minus one.
    const QRect area(QPoint(int(x0), int(y0)), QPoint(int(x1 - 1), int(y1 - 1)));
    const int32_t status = encodeInto(fileName, area, appendFlag);
    // The offsets are written only when the file was written.
    if (status == ImagingStatus::Ok) {
        xOffset = area.left();
        yOffset = area.top();
    }
    return status;
}

int32_t ImagingComponent::AppendJPEG(QByteArray& bytes) const {
    if (m_picture.isNull()) {
        return ImagingStatus::NothingHeld;
    }
    EncodedJPEG jpeg;
    const int32_t status = EncodeJPEG(m_picture, m_picture.rect(), JPEGQuality, jpeg);
    if (status == ImagingStatus::Ok) {
        // Appends to whatever the array already holds.
        bytes.append(jpeg.data(), jpeg.size());
    }
    return status;
}

void ImagingComponent::ClearPicture(int flag) {
    // Any flag other than 1 leaves the held picture in place.
    if (flag == 1) {
        m_picture = QImage();
    }
}

int32_t ImagingComponent::encodeInto(const QString& fileName, const QRect& area,
                                     int appendFlag) const {
    EncodedJPEG jpeg;
    const int32_t status = EncodeJPEG(m_picture, area, JPEGQuality, jpeg);
    if (status != ImagingStatus::Ok) {
        return status;
    }
    const QByteArrayView bytes(jpeg.data(), jpeg.size());
    // An appendFlag of 1 appends to the file and any other value replaces it; every writeFile
    // failure becomes CannotWriteFile.
    return writeFile(fileName, bytes, appendFlag == 1) == FileWriteResult::Written
               ? ImagingStatus::Ok
               : ImagingStatus::CannotWriteFile;
}

} // namespace stoupe
