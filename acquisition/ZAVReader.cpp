/*
 * Reads an acquisition from a file or from bytes in memory through a common Source interface, with
 * every check done in readFrom. The checks are, in order: header decode and validation, a word sum
 * over the whole source in pieces, and range checks on the block and point counts. Then each front
 * or profile JPEG is decoded through the factory, and the point sets are matched to those
 * photographs. Every failure goes through fail, which empties the contents, and readGuarded turns
 * an allocation failure into OtherFault.
 */
#include "acquisition/ZAVReader.h"

#include "acquisition/ZAVChecksum.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <new>
#include <span>

namespace stoupe {

namespace {

// Where the bytes come from: a file on disk or an array in memory. A read
// never asks for more than the source's own size.
class Source {
public:
    virtual ~Source() = default;
    virtual qint64 size() const = 0;
    // Reads `length` bytes at `offset` into `out`; false when that fails.
    virtual bool read(qint64 offset, qint64 length, QByteArray& out) = 0;
};

class FileSource : public Source {
public:
    // The size is taken once when the source is built, and every later bounds check and read
    // length relies on it.
    explicit FileSource(QFile& file) : m_file(file), m_size(file.size()) {}
    qint64 size() const override { return m_size; }
    bool read(qint64 offset, qint64 length, QByteArray& out) override {
        out.resize(qsizetype(length));
        // On a seek failure or a short read this returns false, and out may be left partly filled.
        return m_file.seek(offset) && m_file.read(out.data(), length) == length;
    }

private:
    QFile& m_file;
    qint64 m_size;
};

class MemorySource : public Source {
public:
    explicit MemorySource(QByteArrayView bytes) : m_bytes(bytes) {}
    qint64 size() const override { return m_bytes.size(); }
    bool read(qint64 offset, qint64 length, QByteArray& out) override {
        // A read past the end, or with a negative offset or length, is refused instead of clamped.
        if (offset < 0 || length < 0 || offset + length > m_bytes.size())
            return false;
        out = m_bytes.sliced(offset, length).toByteArray();
        return true;
    }

private:
    QByteArrayView m_bytes;
};

// Reading in 1 MiB pieces caps how much memory the sum needs at once.
constexpr qint64 SumPiece = qint64(1) << 20; // even, so words never straddle two pieces

bool profileType(qint32 type) {
    return type == ZAVBlock::LeftProfile || type == ZAVBlock::RightProfile;
}

ZAVReadResult readFrom(Source& source, const ZAVPhotographFactory& makePhotograph) {
    ZAVReadResult result;
    ZAVContents& contents = result.contents;
    // Clearing contents drops any photographs already decoded, so a failed read never returns
    // partial data.
    auto fail = [&](int32_t code) {
        result.code = code;
        result.contents = ZAVContents{};
        return std::move(result);
    };

    // A file of 1352 bytes or fewer reads as a header of zeros.
    if (source.size() > ZAVRecord::Size) {
        QByteArray header;
        if (!source.read(0, ZAVRecord::Size, header))
            return fail(ZAVResult::HeaderUnreadable);
        contents.record = decodeRecord(header);
    }
    const ZAVRecord& record = contents.record;
    // The numbered header error is kept next to the code so the caller can show its number and
    // description.
    if (auto error = ValidateZAVHeader(record)) {
        result.headerError = error;
        return fail(error->resultCode());
    }

    quint16 sum = 0;
    QByteArray piece;
    // The sum carries across pieces. For example, a file of 3 MiB plus one byte is read in four
    // pieces, and only the last one is odd in length.
    for (qint64 at = 0; at < source.size(); at += SumPiece) {
        if (!source.read(at, std::min(SumPiece, source.size() - at), piece))
            return fail(ZAVResult::NotReadWhole);
        sum = ZAVWordSum(piece, sum);
    }
    // The piece buffer is freed before photographs are read and held.
    piece = QByteArray();
    if (sum != 0)
        return fail(ZAVResult::WordSumNotZero);

    // These range checks must run before the block table is sliced and before the point counts are
    // used, because a count of 9 would take the span past the eight entries.
    if (record.nBlocks < 0 || record.nBlocks > ZAVRecord::MaxBlocks)
        return fail(ZAVResult::OtherFault);
    for (const ZAVPointSet* set : {&record.FrontPoints, &record.LeftPoints, &record.RightPoints}) {
        if (set->nCount < 0 || set->nCount > ZAVPointSet::MaxPoints)
            return fail(ZAVResult::OtherFault);
    }

    const auto used = std::span(record.Blocks).first(size_t(record.nBlocks));
    // LeftIgnored is set when exactly two of the used entries have a profile type; a left and a
    // right profile, for example, sets it.
    contents.LeftIgnored = std::count_if(used.begin(), used.end(), [](const ZAVBlock& block) {
                               return profileType(block.lType);
                           }) == 2;
    for (const ZAVBlock& block : used) {
        if (block.lType != ZAVBlock::Front && !profileType(block.lType))
            continue; // not a photograph of ours
        if (block.lType == ZAVBlock::LeftProfile && contents.LeftIgnored)
            continue;
        // The end is computed in 64 bits, so two large qint32 values cannot overflow it.
        if (block.lOffset < 0 || block.lLength < 0 ||
            qint64(block.lOffset) + block.lLength > source.size())
            return fail(ZAVResult::BlockUnreadable);
        // The size cap is checked before reading, so an oversized length never causes an
        // allocation.
        if (block.lLength > ZAVMaxBlockBytes)
            return fail(ZAVResult::BlockUndecodable);
        QByteArray jpeg;
        if (!source.read(block.lOffset, block.lLength, jpeg))
            return fail(ZAVResult::BlockUnreadable);
        std::unique_ptr<ZAVPhotograph> photograph = makePhotograph();
        if (!photograph)
            return fail(ZAVResult::OtherFault);
        photograph->ReadJPEGArray(jpeg);
        if (photograph->Empty_())
            return fail(ZAVResult::BlockUndecodable);
        (block.lType == ZAVBlock::Front ? contents.front : contents.profile) =
            std::move(photograph);
    }

    if (record.FrontPoints.nCount > 0 && !contents.front)
        return fail(ZAVResult::FrontPointsWithoutPicture);
    // leftPoints() is empty when LeftIgnored is set, so ignored left points never require a
    // picture.
    if (contents.leftPoints().nCount > 0 && !contents.profile)
        return fail(ZAVResult::LeftPointsWithoutPicture);
    if (record.RightPoints.nCount > 0 && !contents.profile)
        return fail(ZAVResult::RightPointsWithoutPicture);
    // RightProfile depends only on the right point count, not on which block supplied the profile
    // picture.
    contents.RightProfile = record.RightPoints.nCount > 0;
    result.code = ZAVResult::Ok;
    return result;
}

ZAVReadResult readGuarded(Source& source, const ZAVPhotographFactory& makePhotograph) {
    try {
        return readFrom(source, makePhotograph);
    } catch (const std::bad_alloc&) {
        ZAVReadResult result;
        result.code = ZAVResult::OtherFault;
        return result;
    }
}

} // namespace

ZAVReadResult ReadZAVFile(const QString& path, const ZAVPhotographFactory& makePhotograph) {
    ZAVReadResult result;
    // A missing path is reported before any attempt to open it.
    if (!QFileInfo::exists(path)) {
        result.code = ZAVResult::FileMissing;
        return result;
    }
    // Only a regular file (or a link to one) is opened: a folder cannot be
    // read, and opening a named pipe or a device could wait for ever.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        result.code = ZAVResult::NotOpened;
        return result;
    }
    FileSource source(file);
    return readGuarded(source, makePhotograph);
}

ZAVReadResult ReadZAVBytes(QByteArrayView file, const ZAVPhotographFactory& makePhotograph) {
    MemorySource source(file);
    return readGuarded(source, makePhotograph);
}

} // namespace stoupe
