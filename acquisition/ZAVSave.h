#pragma once

// Writing an acquisition file to disk without ever putting the user's
// previous save at risk: the new file is written beside the target and takes
// its place only once it is complete, stamped and flushed. On any failure
// (a full disk, a photograph that will not add, the program killed half-way)
// the previous file stays byte for byte as it was and no partial file is left.

#include "acquisition/ZAVWriter.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <functional>

namespace stoupe {

// Writes one piece of the new file to the open device and says whether all
// of it was written. The default writes it; tests put failing or dying
// writers here.
using ZAVPieceWriter = std::function<bool(QIODevice& file, QByteArrayView piece)>;

// Replaces the file at `path` with `bytes` as described above. Returns 0,
// NotCreated (the new file cannot be made beside the target), NotWritten (a
// write or the final flush failed) or NotReplaced (it could not take the
// target's place).
int32_t ReplaceZAVFile(const QString& path, QByteArrayView bytes,
                       const ZAVPieceWriter& writer = {});

// Save As: builds the file (BuildZAVImage) and replaces the file at `path`
// with it. The result codes of both; `detail` as BuildZAVImage sets it.
int32_t WriteZAVFile(const QString& path, const ZAVAcquisition& acquisition, bool bStamp,
                     ZAVWriteMode mode, int32_t& detail, const ZAVPieceWriter& writer = {});

} // namespace stoupe
