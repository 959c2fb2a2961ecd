/*
 * Computes and writes the checksum that brings a file's little-endian word sum to zero. StampZAV
 * zeroes lChecksum, sums the whole file and stores the value that cancels the sum.
 */
#include "acquisition/ZAVChecksum.h"

#include "acquisition/ZAVLayout.h"
#include "acquisition/ZAVRecord.h"

#include <QtEndian>

namespace stoupe {

quint16 ZAVWordSum(QByteArrayView bytes, quint16 sum) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype pairs = bytes.size() / 2;
    quint32 total = sum;
    for (qsizetype i = 0; i < pairs; ++i)
        total += quint32(data[2 * i]) | (quint32(data[2 * i + 1]) << 8);
    if (bytes.size() % 2)
        total += data[bytes.size() - 1];
    return quint16(total);
}

qint32 ZAVChecksumFor(QByteArrayView file) {
    // A sum of 1 gives 65535 and a sum of 0 gives 0, because the final modulo stops 65536 from
    // being stored.
    return qint32((65536 - quint32(ZAVWordSum(file))) % 65536);
}

void StampZAV(QByteArray& file) {
    if (file.size() < ZAVRecord::Size)
        return;
    const int at = findZAVField("lChecksum")->offset;
    // Zeroing comes first so that a stale checksum already in the bytes is not counted in the sum.
    qToLittleEndian<qint32>(0, file.data() + at);
    qToLittleEndian<qint32>(ZAVChecksumFor(file), file.data() + at);
}

} // namespace stoupe
