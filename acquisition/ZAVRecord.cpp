/*
 * Converts a ZAVRecord to and from its 1352 bytes by walking the ZAVFields table and dispatching
 * on each field's member kind. Point sets and the block table are written by helpers here using
 * their fixed inner layouts, and texts go through the ZAVText functions. InitHeader sets the
 * header fields that ValidateZAVHeader checks. The checksum is stamped separately over the whole
 * file.
 */
#include "acquisition/ZAVRecord.h"

#include "acquisition/ZAVLayout.h"
#include "acquisition/ZAVText.h"

#include <QtEndian>

#include <cstring>

namespace stoupe {

namespace {

void putPointSet(char* at, const ZAVPointSet& set) {
    namespace L = ZAVPointSetLayout;
    qToLittleEndian<qint16>(set.nScale, at + L::nScale);
    qToLittleEndian<qint16>(set.nCount, at + L::nCount);
    // All ten entries are written whatever nCount is. The two padding bytes at the end of each
    // entry are never written, so they stay 0 from the zeroed buffer.
    for (int i = 0; i < ZAVPointSet::MaxPoints; ++i) {
        char* entry = at + L::Entries + i * L::EntrySize;
        const ZAVPoint& point = set.points[size_t(i)];
        qToLittleEndian<qint32>(point.uidID, entry + L::uidID);
        qToLittleEndian<qint16>(point.nX, entry + L::nX);
        qToLittleEndian<qint16>(point.nY, entry + L::nY);
        qToLittleEndian<qint16>(point.nTag, entry + L::nTag);
    }
}

ZAVPointSet getPointSet(const char* at) {
    namespace L = ZAVPointSetLayout;
    ZAVPointSet set;
    set.nScale = qFromLittleEndian<qint16>(at + L::nScale);
    set.nCount = qFromLittleEndian<qint16>(at + L::nCount);
    // All ten entries are read, including those beyond nCount, so a round trip gives back an equal
    // set.
    for (int i = 0; i < ZAVPointSet::MaxPoints; ++i) {
        const char* entry = at + L::Entries + i * L::EntrySize;
        ZAVPoint& point = set.points[size_t(i)];
        point.uidID = qFromLittleEndian<qint32>(entry + L::uidID);
        point.nX = qFromLittleEndian<qint16>(entry + L::nX);
        point.nY = qFromLittleEndian<qint16>(entry + L::nY);
        point.nTag = qFromLittleEndian<qint16>(entry + L::nTag);
    }
    return set;
}

void putBlocks(char* at, const ZAVBlockTable& blocks) {
    namespace L = ZAVBlockLayout;
    for (size_t i = 0; i < blocks.size(); ++i) {
        // Entry i starts i × 12 bytes in, so the third entry starts at byte 24 of the table.
        char* entry = at + i * L::EntrySize;
        qToLittleEndian<qint32>(blocks[i].lType, entry + L::lType);
        qToLittleEndian<qint32>(blocks[i].lOffset, entry + L::lOffset);
        qToLittleEndian<qint32>(blocks[i].lLength, entry + L::lLength);
    }
}

ZAVBlockTable getBlocks(const char* at) {
    namespace L = ZAVBlockLayout;
    ZAVBlockTable blocks{};
    for (size_t i = 0; i < blocks.size(); ++i) {
        const char* entry = at + i * L::EntrySize;
        blocks[i].lType = qFromLittleEndian<qint32>(entry + L::lType);
        blocks[i].lOffset = qFromLittleEndian<qint32>(entry + L::lOffset);
        blocks[i].lLength = qFromLittleEndian<qint32>(entry + L::lLength);
    }
    return blocks;
}

} // namespace

ZAVAppVersion ThisAppVersion() {
    // The three version numbers come from build definitions.
    return {STOUPE_VERSION_MAJOR, STOUPE_VERSION_MINOR, STOUPE_VERSION_PATCH};
}

void InitHeader(ZAVRecord& record, ZAVAppVersion version) {
    record.nLength = ZAVRecord::Size;
    record.lSignature = ZAVRecord::Signature;
    record.lSignature2 = ZAVRecord::Signature;
    record.nVersion = 1;
    record.nMinorVersion = 1;
    // lReserved is always written as 1.
    record.lReserved = 1;
    record.nAppMajor = version.major;
    record.nAppMinor = version.minor;
    record.nAppRevision = version.revision;
    record.lChecksum = 0;
}

QByteArray encodeRecord(const ZAVRecord& record) {
    // The buffer starts zero-filled, which is what leaves reserved and padding bytes at 0, because
    // the monostate branch writes nothing.
    QByteArray bytes(ZAVRecord::Size, '\0');
    for (const ZAVField& field : ZAVFields()) {
        char* at = bytes.data() + field.offset;
        std::visit(
            Visitor{
                [](std::monostate) {},
                [&](qint16 ZAVRecord::*m) { qToLittleEndian<qint16>(record.*m, at); },
                [&](qint32 ZAVRecord::*m) { qToLittleEndian<qint32>(record.*m, at); },
                [&](QString ZAVRecord::*m) { writeTextField(at, field.width / 2, record.*m); },
                [&](ZAVPointSet ZAVRecord::*m) { putPointSet(at, record.*m); },
                [&](ZAVBlockTable ZAVRecord::*m) { putBlocks(at, record.*m); },
            },
            field.member);
    }
    return bytes;
}

ZAVRecord decodeRecord(QByteArrayView bytes) {
    // The local buffer is zeroed, so input of 100 bytes gives a record whose fields beyond byte
    // 100 are 0.
    char header[ZAVRecord::Size] = {};
    // An empty view may have null data, so it is never passed to memcpy.
    if (!bytes.isEmpty())
        std::memcpy(header, bytes.data(),
                    size_t(std::min<qsizetype>(bytes.size(), ZAVRecord::Size)));
    // The record is rebuilt field by field from the padded buffer, so input shorter than 1352
    // bytes is never read past its end.
    ZAVRecord record;
    for (const ZAVField& field : ZAVFields()) {
        const char* at = header + field.offset;
        std::visit(
            Visitor{
                [](std::monostate) {},
                [&](qint16 ZAVRecord::*m) { record.*m = qFromLittleEndian<qint16>(at); },
                [&](qint32 ZAVRecord::*m) { record.*m = qFromLittleEndian<qint32>(at); },
                [&](QString ZAVRecord::*m) { record.*m = readTextField(at, field.width / 2); },
                [&](ZAVPointSet ZAVRecord::*m) { record.*m = getPointSet(at); },
                [&](ZAVBlockTable ZAVRecord::*m) { record.*m = getBlocks(at); },
            },
            field.member);
    }
    return record;
}

} // namespace stoupe
