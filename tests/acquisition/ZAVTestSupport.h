#pragma once

// Helpers of the acquisition tests: a photograph that is just bytes, records
// with every field set, and editing a file's header and restamping it.

#include "acquisition/ZAVChecksum.h"
#include "acquisition/ZAVLayout.h"
#include "acquisition/ZAVPhotograph.h"
#include "acquisition/ZAVPoints.h"
#include "acquisition/ZAVRecord.h"

#include <QtEndian>

namespace stoupe::test {

// A photograph whose JPEG is a given byte string. AppendJPEG can be told to
// fail after adding part of it; ReadJPEGArray accepts bytes that open with a
// JPEG start marker.
class BytesPhotograph : public ZAVPhotograph {
public:
    explicit BytesPhotograph(QByteArray jpeg = {}) : m_jpeg(std::move(jpeg)) {}
    bool Empty_() const override { return m_jpeg.isEmpty(); }
    int32_t AppendJPEG(QByteArray& file) const override {
        if (failWith) {
            file.append(m_jpeg.left(m_jpeg.size() / 2));
            return failWith;
        }
        file.append(m_jpeg);
        return 0;
    }
    void ReadJPEGArray(const QByteArray& jpeg) override {
        m_jpeg = jpeg.startsWith("\xFF\xD8") ? jpeg : QByteArray();
    }
    const QByteArray& jpeg() const { return m_jpeg; }

    int32_t failWith = 0;

private:
    QByteArray m_jpeg;
};

inline ZAVPhotographFactory bytesPhotographs() {
    return [] { return std::make_unique<BytesPhotograph>(); };
}

// A JPEG-looking byte string of the given length.
inline QByteArray fakeJpeg(qsizetype length, char fill = 'j') {
    QByteArray bytes(length, fill);
    bytes[0] = '\xFF';
    if (length > 1)
        bytes[1] = '\xD8';
    return bytes;
}

inline VisualFeaturePoint placed(qint32 uid, float x, float y, qint16 tag = 0) {
    VisualFeaturePoint point;
    point.uidID = uid;
    point.posx = x;
    point.posY = y;
    point.nTag = tag;
    point.bVisible = true;
    return point;
}

inline VisualFeaturePoint unplaced(qint32 uid) {
    VisualFeaturePoint point;
    point.uidID = uid;
    return point;
}

// Writes a 16- or 32-bit number at a byte offset of the file and stamps the
// file again, so that only that number is wrong.
inline void setAt(QByteArray& file, int offset, qint32 value, int width = 4, bool restamp = true) {
    if (width == 2)
        qToLittleEndian<qint16>(qint16(value), file.data() + offset);
    else
        qToLittleEndian<qint32>(value, file.data() + offset);
    if (restamp)
        StampZAV(file);
}

// The same for a field of the header, by its offset and width in the layout.
inline void setField(QByteArray& file, std::string_view name, qint32 value, bool restamp = true) {
    const ZAVField* field = findZAVField(name);
    setAt(file, field->offset, value, field->width, restamp);
}

} // namespace stoupe::test
