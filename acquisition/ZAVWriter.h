#pragma once

// Building an acquisition file's bytes from what the wizard holds: the
// gathered record, the two point editors' points and the two photographs.
// The whole file is built in memory, so the upload image and a file written
// to disk are the same bytes by construction.

#include "acquisition/ZAVPhotograph.h"
#include "acquisition/ZAVPoints.h"
#include "acquisition/ZAVRecord.h"
#include "acquisition/ZAVResult.h"

#include <QByteArray>

#include <cstdint>

namespace stoupe {

// One view: its photograph (null or Empty_ when there is none; a view
// without a photograph gets no block and an empty point set, whatever its
// editor holds) and its editor's points.
struct ZAVView {
    const ZAVPhotograph* photograph = nullptr;
    EditorPoints points;
};

struct ZAVAcquisition {
    // The fields gathered from the pages (crHeadRGB to uidSpectacles). The
    // writer gives its copy a fresh header and fills the point sets, nBlocks
    // and the block table itself.
    ZAVRecord record;
    ZAVView front;
    ZAVView profile;
    // The profile photograph shows the right side: its points go to
    // RightPoints and its block is of type 6003, else LeftPoints and 6002.
    bool RightProfile = true;
};

// Builds the file: the header, then the front and the profile photograph,
// each followed by (p mod 4) zero bytes (p: the length so far), then
// (p mod 4) + 2 zero bytes. With bStamp the header's lChecksum makes the
// word sum 0. In compare mode `image` is the 1352 bytes of the record alone
// (block entries with lLength 0, offsets as if nothing had been written).
// Returns 0 or a result code (PointDataNotFound, PhotographNotAdded with
// `detail` set to the holder's write result, OutOfMemory, OtherFault);
// `image` is empty on failure.
int32_t BuildZAVImage(const ZAVAcquisition& acquisition, ZAVWriteMode mode, bool bStamp,
                      QByteArray& image, int32_t& detail);

// The bytes a submission sends: the whole stamped file in upload mode, equal
// byte for byte to the file WriteZAVFile writes with bStamp in upload mode.
// Also checks that the encoding's working area (16 bytes per byte of the
// file) can be had, so that the upload does not fail for memory half-way
// (OutOfMemory).
int32_t BuildUploadImage(const ZAVAcquisition& acquisition, QByteArray& image, int32_t& detail);

// The record as compare mode builds it, for the change tracking snapshot;
// empty when an editor misses a point object.
QByteArray CompareRecordBytes(const ZAVAcquisition& acquisition);

} // namespace stoupe
