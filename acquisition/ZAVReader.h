#pragma once

// Reading an acquisition file into a plain value. The whole file is read and
// checked (header, word sum, block table, every photograph decoded, point
// sets against their photographs) before the caller sees anything, so a load
// either gets a complete acquisition or a result code and changes nothing.

#include "acquisition/ZAVHeaderCheck.h"
#include "acquisition/ZAVPhotograph.h"
#include "acquisition/ZAVRecord.h"
#include "acquisition/ZAVResult.h"

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

namespace stoupe {

struct ZAVContents {
    ZAVRecord record; // as the file holds it
    // Decoded photographs: the front view's and the profile view's; null
    // when the file has no block for that view.
    std::unique_ptr<ZAVPhotograph> front;
    std::unique_ptr<ZAVPhotograph> profile;
    // The profile view shows the right side: RightPoints holds points.
    bool RightProfile = false;
    // The file holds two profile blocks: the left profile's blocks were
    // skipped and its points count for nothing.
    bool LeftIgnored = false;

    // The left profile's points as the load applies them (none when LeftIgnored).
    ZAVPointSet leftPoints() const { return LeftIgnored ? ZAVPointSet{} : record.LeftPoints; }
};

struct ZAVReadResult {
    int32_t code = ZAVResult::OtherFault;
    // The numbered error when the header was refused (codes 5 and 7).
    std::optional<ZAVHeaderError> headerError;
    // Complete when code is 0, else empty.
    ZAVContents contents;
};

// Reads the file at `path`; `makePhotograph` gives a fresh holder for each
// photograph block. Result codes 0 and 2 to 14 (ZAVResult.h).
ZAVReadResult ReadZAVFile(const QString& path, const ZAVPhotographFactory& makePhotograph);
// The same checks over a file's bytes held in memory (codes 4 to 14).
ZAVReadResult ReadZAVBytes(QByteArrayView file, const ZAVPhotographFactory& makePhotograph);

// No photograph holder accepts more JPEG bytes than this; a larger block is
// refused before it is read.
constexpr qint64 ZAVMaxBlockBytes = qint64(256) << 20;

} // namespace stoupe
