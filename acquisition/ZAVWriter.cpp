/*
 * Builds the file in memory in two passes over one record copy. The record is first encoded with
 * empty point sets and no blocks as a placeholder. Each view with a photograph then appends its
 * JPEG and gets a block entry. Padding follows, and the filled record is encoded again over the
 * placeholder before stamping.
 */
#include "acquisition/ZAVWriter.h"

#include "acquisition/ZAVChecksum.h"

#include <limits>
#include <memory>
#include <new>

namespace stoupe {

namespace {

bool hasPhotograph(const ZAVView& view) {
    return view.photograph && !view.photograph->Empty_();
}

// Adds (p mod 4) + extra zero bytes, unless nothing is written.
void pad(QByteArray& image, ZAVWriteMode mode, int extra = 0) {
    if (mode != ZAVWriteMode::Compare)
        image.append(image.size() % 4 + extra, '\0');
}

int32_t buildImage(const ZAVAcquisition& acquisition, ZAVWriteMode mode, bool bStamp,
                   QByteArray& image, int32_t& detail) {
    ZAVRecord record = acquisition.record;
    InitHeader(record);
    record.FrontPoints = record.LeftPoints = record.RightPoints = ZAVPointSet{};
    record.nBlocks = 0;
    record.Blocks = {};

    // A block starts where the image ends (compare mode writes no block).
    image = encodeRecord(record);
    // Points are encoded even in compare mode, so a missing point object still fails there; the
    // block then has length 0 at the current image size.
    auto addView = [&](const ZAVView& view, ZAVPointSet& set, qint32 type) -> int32_t {
        if (!hasPhotograph(view))
            return ZAVResult::Ok;
        if (const int32_t code = encodePointSet(view.points, mode, set))
            return code;
        const qint64 at = image.size();
        if (mode != ZAVWriteMode::Compare) {
            if (const int32_t written = view.photograph->AppendJPEG(image)) {
                detail = written;
                return ZAVResult::PhotographNotAdded;
            }
        }
        // Offsets and lengths are stored as qint32, so a larger image is rejected.
        if (image.size() > std::numeric_limits<qint32>::max())
            return ZAVResult::OtherFault;
        const qint64 length = image.size() - at;
        record.Blocks[size_t(record.nBlocks)] = {type, qint32(at), qint32(length)};
        ++record.nBlocks;
        return ZAVResult::Ok;
    };

    if (const int32_t code = addView(acquisition.front, record.FrontPoints, ZAVBlock::Front))
        return code;
    // Example: a 1353-byte image gets 1 zero byte, giving 1354.
    pad(image, mode);
    const bool right = acquisition.RightProfile;
    if (const int32_t code =
            addView(acquisition.profile, right ? record.RightPoints : record.LeftPoints,
                    right ? ZAVBlock::RightProfile : ZAVBlock::LeftProfile))
        return code;
    pad(image, mode);
    // Continuing the example: if 1354 bytes stand after the profile, 2 bytes give 1356, then 0 + 2
    // more give 1358.
    pad(image, mode, 2);

    const QByteArray header = encodeRecord(record);
    // This overwrites the placeholder at offset 0 with the record that now has its point sets,
    // nBlocks and block table.
    image.replace(0, header.size(), header);
    // Stamping comes last because lChecksum must cover every final byte, the rewritten header
    // included.
    if (bStamp && mode != ZAVWriteMode::Compare)
        StampZAV(image);
    return ZAVResult::Ok;
}

} // namespace

int32_t BuildZAVImage(const ZAVAcquisition& acquisition, ZAVWriteMode mode, bool bStamp,
                      QByteArray& image, int32_t& detail) {
    detail = 0;
    int32_t code = ZAVResult::OtherFault;
    try {
        code = buildImage(acquisition, mode, bStamp, image, detail);
    } catch (const std::bad_alloc&) {
        code = ZAVResult::OutOfMemory;
    }
    if (code != ZAVResult::Ok)
        image = QByteArray();
    return code;
}

int32_t BuildUploadImage(const ZAVAcquisition& acquisition, QByteArray& image, int32_t& detail) {
    if (const int32_t code = BuildZAVImage(acquisition, ZAVWriteMode::Upload, true, image, detail))
        return code;
    // Example: a 2 MB image tries 32 MB, which unique_ptr frees at once; only success matters.
    const size_t working = size_t(image.size()) * 16;
    if (!std::unique_ptr<char[]>(new (std::nothrow) char[working])) {
        image = QByteArray();
        return ZAVResult::OutOfMemory;
    }
    return ZAVResult::Ok;
}

QByteArray CompareRecordBytes(const ZAVAcquisition& acquisition) {
    QByteArray image;
    int32_t detail = 0;
    // The code is ignored because a failed build leaves the image empty.
    BuildZAVImage(acquisition, ZAVWriteMode::Compare, false, image, detail);
    return image;
}

} // namespace stoupe
