// Feeds arbitrary bytes to the acquisition-file reader: once as they are and
// once with their checksum made right, so that the block table, the
// photographs and the point sets are reached too. Whatever reads is written
// again with the program's writer and must read back.
#include "acquisition/ZAVChecksum.h"
#include "acquisition/ZAVReader.h"
#include "acquisition/ZAVWriter.h"
#include "pictures/ImagingComponent.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace stoupe;

// A photograph decoded by the imaging component, with a small pixel limit so
// that a lying JPEG header costs no time; it keeps the bytes it decoded.
class FuzzPhotograph : public ZAVPhotograph {
public:
    FuzzPhotograph() { m_imaging.setPixelLimit(1 << 20); }
    bool Empty_() const override { return m_imaging.PictureState() == ImagingComponent::NoPicture; }
    int32_t AppendJPEG(QByteArray& file) const override {
        file.append(m_jpeg);
        return 0;
    }
    void ReadJPEGArray(const QByteArray& jpeg) override {
        m_jpeg = m_imaging.LoadJPEGBytes(jpeg) == ImagingStatus::Ok ? jpeg : QByteArray();
    }

private:
    ImagingComponent m_imaging;
    QByteArray m_jpeg;
};

ZAVPhotographFactory photographs() {
    return [] { return std::make_unique<FuzzPhotograph>(); };
}

// The stored points as an editor would hold them after a load.
EditorPoints editorPoints(const ZAVPointSet& set) {
    QVector<ReferenceFeaturePoint> everyId;
    for (const ZAVPoint& point : set.points) {
        everyId.append(ReferenceFeaturePoint{});
        everyId.back().uidID = point.uidID;
    }
    const auto decoded = decodePointSet(set, everyId);
    EditorPoints points;
    for (const VisualFeaturePoint& point : decoded.value())
        points.append(point);
    return points;
}

void writeAgain(const ZAVContents& contents) {
    ZAVAcquisition acquisition;
    acquisition.record = contents.record;
    acquisition.front = {contents.front.get(), editorPoints(contents.record.FrontPoints)};
    acquisition.RightProfile = contents.RightProfile;
    acquisition.profile = {
        contents.profile.get(),
        editorPoints(contents.RightProfile ? contents.record.RightPoints : contents.leftPoints())};
    QByteArray image;
    int32_t detail = 0;
    if (BuildZAVImage(acquisition, ZAVWriteMode::Save, true, image, detail) != ZAVResult::Ok)
        __builtin_trap();
    if (ReadZAVBytes(image, photographs()).code != ZAVResult::Ok)
        __builtin_trap();
    (void)CompareRecordBytes(acquisition);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)ReadZAVBytes(bytes, photographs());

    QByteArray stamped(bytes.constData(), bytes.size());
    StampZAV(stamped);
    const ZAVReadResult read = ReadZAVBytes(stamped, photographs());
    if (read.code == ZAVResult::Ok)
        writeAgain(read.contents);
    return 0;
}
