/*
 * Builds the reduced picture an editor shows from a JPEG, decoded by libjpeg-turbo at the smallest
 * of its scaling factors that still gives the detail asked for. fromJPEG gets the full size from
 * the header check, picks a factor with chooseScale and decodes with decodeAt, which records the
 * factor and the resulting scale. The JPEG bytes are kept, so ensureDetail can later decode again
 * at a finer factor when the view needs more pixels. fromImage holds an already decoded picture
 * and no bytes, so it is never decoded again. ReadJPEGForEditor reads a file, checks its header,
 * turns it upright when TurnJPEGUpright reports a turn, and builds the photo from the upright
 * bytes, which it also hands back.
 */
#include "pictures/EditorPhoto.h"

#include "pictures/ExifOrientation.h"
#include "pictures/ImagingComponent.h"
#include "pictures/JpegCodec.h"
#include "pictures/JpegRows.h"
#include "pictures/PictureBuffer.h"

#include <QFile>
#include <QFileInfo>

#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace stoupe {

namespace {

// A side of the picture decoded at num/denom, rounded up as the decoder does.
int scaled(int dimension, int num, int denom) {
    // Widened to 64 bits so dimension * num cannot overflow; for example, 1001 pixels at 1/8 gives
    // (1001 + 7) / 8 = 126.
    return int((int64_t(dimension) * num + denom - 1) / denom);
}

} // namespace

// No JPEG is kept here, so ensureDetail returns true without decoding.
std::shared_ptr<EditorPhoto> EditorPhoto::fromImage(const QImage& picture) {
    if (picture.isNull()) {
        return nullptr;
    }
    std::shared_ptr<EditorPhoto> photo(new EditorPhoto);
    photo->m_full = picture.size();
    photo->m_picture = picture;
    return photo;
}

std::shared_ptr<EditorPhoto> EditorPhoto::fromJPEG(const QByteArray& jpeg,
                                                   double pixelsPerPhotoPixel, int32_t& status) {
    // An empty fitInto leaves the ratio as given; a ratio of 0 asks for the smallest factor there
    // is.
    return fromJPEGWith(jpeg, QSize(), pixelsPerPhotoPixel, status);
}

std::shared_ptr<EditorPhoto> EditorPhoto::fromJPEG(const QByteArray& jpeg, QSize fitInto,
                                                   int32_t& status) {
    return fromJPEGWith(jpeg, fitInto, 0, status);
}

std::shared_ptr<EditorPhoto> EditorPhoto::fromJPEGWith(const QByteArray& jpeg, QSize fitInto,
                                                       double pixelsPerPhotoPixel,
                                                       int32_t& status) {
    QSize full;
    // The header decides the full size, through the last argument, before any pixel is decoded.
    status = CheckJPEGHeader(jpeg, ImagingComponent::DefaultPixelLimit, ImagingComponent::MaxSide,
                             &full);
    if (status != ImagingStatus::Ok) {
        return nullptr;
    }
    std::shared_ptr<EditorPhoto> photo(new EditorPhoto);
    photo->m_jpeg = jpeg;
    photo->m_full = full;
    if (!fitInto.isEmpty()) {
        // The tighter of the two sides wins: 4000x3000 into 800x700 gives min(0.2, 0.233) = 0.2.
        pixelsPerPhotoPixel = std::min(double(fitInto.width()) / full.width(),
                                       double(fitInto.height()) / full.height());
    }
    int num = 1, denom = 1;
    chooseScale(photo->m_full, pixelsPerPhotoPixel, num, denom);
    status = photo->decodeAt(num, denom);
    if (status != ImagingStatus::Ok) {
        return nullptr;
    }
    return photo;
}

void EditorPhoto::chooseScale(QSize full, double pixelsPerPhotoPixel, int& num, int& denom) {
    num = denom = 1;
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    // The need is capped at 1, and only factors strictly below the best so far are taken, starting
    // from 1, so the result never goes above 1/1 and stays 1/1 when nothing smaller is detailed
    // enough. With need 0.2 on 4000x3000 the width needed is 800: 1/8 gives 500 and is passed
    // over, while 1/4 gives 1000 and can win.
    const double need = std::min(pixelsPerPhotoPixel, 1.0);
    const int64_t needWidth = int64_t(std::ceil(need * full.width()));
    const int64_t needHeight = int64_t(std::ceil(need * full.height()));
    double best = 1;
    for (int i = 0; factors != nullptr && i < count; ++i) {
        const double value = double(factors[i].num) / factors[i].denom;
        if (value >= best || scaled(full.width(), factors[i].num, factors[i].denom) < needWidth ||
            scaled(full.height(), factors[i].num, factors[i].denom) < needHeight) {
            continue;
        }
        best = value;
        num = factors[i].num;
        denom = factors[i].denom;
    }
}

bool EditorPhoto::ensureDetail(double pixelsPerPhotoPixel) {
    if (m_jpeg.isEmpty()) {
        return true;
    }
    int num = 1, denom = 1;
    chooseScale(m_full, pixelsPerPhotoPixel, num, denom);
    // Compares num/denom with m_num/m_denom by cross-multiplying, so there is no rounding; a held
    // 1/4 against a wanted 1/8 gives 1 * 4 <= 1 * 8, and nothing is decoded.
    if (int64_t(num) * m_denom <= int64_t(m_num) * denom) {
        return true; // what is held is detailed enough
    }
    return decodeAt(num, denom) == ImagingStatus::Ok;
}

int32_t EditorPhoto::decodeAt(int num, int denom) {
    const int w = scaled(m_full.width(), num, denom), h = scaled(m_full.height(), num, denom);
    QImage image = AllocateRGB888(w, h);
    if (image.isNull()) {
        return ImagingStatus::OutOfMemory;
    }
    // On a failed allocation or decode the held picture, factor and scale stay as they were,
    // because they are replaced only below.
    if (const int32_t status = DecodeJPEGRows(m_jpeg, image, num, denom);
        status != ImagingStatus::Ok) {
        return status;
    }
    m_picture = std::move(image);
    m_num = num;
    m_denom = denom;
    // Taken from the rounded-up width rather than num/denom: 1001 pixels at 1/8 gives 126 / 1001.
    m_scale = double(w) / m_full.width();
    return ImagingStatus::Ok;
}

} // namespace stoupe

namespace stoupe {

int32_t ReadJPEGForEditor(const QString& fileName, QSize fitInto, QByteArray& upright,
                          std::shared_ptr<EditorPhoto>& photo) {
    // Both outputs are cleared first, so every failure returns them empty.
    photo.reset();
    upright.clear();
    QFile file(fileName);
    // Only regular files: a FIFO or a device could block or never end.
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return ImagingStatus::CannotReadFile;
    }
    const qint64 size = file.size();
    if (size == 0) {
        return ImagingStatus::EmptyData;
    }
    // The size limit is checked before the buffer for the whole file is allocated.
    if (size > ImagingComponent::MaxJPEGBytes) {
        return ImagingStatus::TooLarge;
    }
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    // A short read, for example from a file that shrank after its size was taken, counts as
    // unreadable.
    if (file.read(bytes.data(), size) != size) {
        return ImagingStatus::CannotReadFile;
    }
    file.close();
    const int32_t headerStatus =
        CheckJPEGHeader(bytes, ImagingComponent::DefaultPixelLimit, ImagingComponent::MaxSide);
    if (headerStatus != ImagingStatus::Ok) {
        return headerStatus; // refused before the turn, which works on the whole picture
    }
    LargeBuffer turned;
    size_t turnedSize = 0;
    // When no turn is made, the bytes read stay as they are.
    if (TurnJPEGUpright(bytes, turned, turnedSize)) {
        bytes = QByteArray(reinterpret_cast<const char*>(turned.data()),
                           static_cast<qsizetype>(turnedSize));
    }
    int32_t status = ImagingStatus::Ok;
    photo = EditorPhoto::fromJPEG(bytes, fitInto, status);
    if (photo) {
        // The upright bytes are handed back only together with a photo, so they always match what
        // it decoded.
        upright = bytes;
    }
    return status;
}

} // namespace stoupe
