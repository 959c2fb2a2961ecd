#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

namespace stoupe {

// The pixels the point editor shows a photograph from. A photograph given as
// a picture is shown from that picture. One given as JPEG bytes is shown from
// a reduced decode (the decoder's DCT scaling, 1/8 to 7/8) at the smallest
// scale that still gives at least one decoded pixel per screen pixel; a
// larger decode replaces it only when a zoom needs more pixels, and the
// full-size pixels are decoded only when nothing smaller will do. Feature
// points never see the scale: they are in full-size photograph pixels.
class EditorPhoto {
public:
    // A null picture gives nullptr.
    static std::shared_ptr<EditorPhoto> fromImage(const QImage& picture);
    // The JPEG must already be upright. It is decoded once at the scale that
    // `pixelsPerPhotoPixel` asks for, which also checks the whole stream; on
    // failure the result is nullptr and `status` an ImagingStatus.
    static std::shared_ptr<EditorPhoto> fromJPEG(const QByteArray& jpeg, double pixelsPerPhotoPixel,
                                                 int32_t& status);
    // The same, with the detail that shows the whole photograph in `fitInto`
    // device pixels (the editor at zoom 1).
    static std::shared_ptr<EditorPhoto> fromJPEG(const QByteArray& jpeg, QSize fitInto,
                                                 int32_t& status);
    // The JPEG the photograph is decoded from; empty for a picture.
    const QByteArray& jpeg() const { return m_jpeg; }

    QSize fullSize() const { return m_full; }
    // The decoded picture held now and its scale (decoded width / full width).
    const QImage& picture() const { return m_picture; }
    double scale() const { return m_scale; }
    bool fromJPEGBytes() const { return !m_jpeg.isEmpty(); }

    // Makes sure the held picture has at least this many pixels per full-size
    // photograph pixel (capped at 1), decoding a larger scale if needed. False
    // when that decode failed; the smaller picture is then kept.
    bool ensureDetail(double pixelsPerPhotoPixel);

    // The scale, as numerator and denominator of the decoder's factors, that
    // the given detail needs for a photograph of this size (1/1 for full size).
    static void chooseScale(QSize full, double pixelsPerPhotoPixel, int& num, int& denom);

private:
    EditorPhoto() = default;
    static std::shared_ptr<EditorPhoto> fromJPEGWith(const QByteArray& jpeg, QSize fitInto,
                                                     double pixelsPerPhotoPixel, int32_t& status);
    int32_t decodeAt(int num, int denom);

    QByteArray m_jpeg;
    QSize m_full;
    QImage m_picture;
    double m_scale = 1;
    int m_num = 1, m_denom = 1;
};

} // namespace stoupe

namespace stoupe {

// Reads a JPEG file for the editor: the same checks as the imaging component
// (a regular file, its size, the header's limits), turned upright by its EXIF
// orientation, then decoded at the scale that fills `fitInto` device pixels.
// `upright` receives the JPEG as shown (the turned bytes when it was turned).
// Returns an ImagingStatus; on failure `photo` is nullptr.
int32_t ReadJPEGForEditor(const QString& fileName, QSize fitInto, QByteArray& upright,
                          std::shared_ptr<EditorPhoto>& photo);

} // namespace stoupe
