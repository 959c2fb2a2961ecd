#pragma once

// The integrity rule of an acquisition file: the 16-bit little-endian words
// of the whole file, summed modulo 65536, give 0. The header's lChecksum
// (written as 0 while the file is built) is set last to make it so.

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace stoupe {

// Continues a word sum over bytes that follow `sum` as a file does; an odd
// final byte counts as the low byte of a word whose high byte is 0, so only
// the last piece of a file may have an odd length.
quint16 ZAVWordSum(QByteArrayView bytes, quint16 sum = 0);

// The lChecksum that makes the word sum of `file` (whose lChecksum is 0) 0.
qint32 ZAVChecksumFor(QByteArrayView file);

// Sets lChecksum in the header of a whole file held in memory (at least a
// record long; shorter arrays are left alone).
void StampZAV(QByteArray& file);

} // namespace stoupe
