#include "acquisition/ZAVSave.h"

#include <QSaveFile>

namespace stoupe {

namespace {

constexpr qsizetype PieceSize = qsizetype(1) << 20;

bool writeWhole(QIODevice& file, QByteArrayView piece) {
    return file.write(piece.data(), piece.size()) == piece.size();
}

} // namespace

int32_t ReplaceZAVFile(const QString& path, QByteArrayView bytes, const ZAVPieceWriter& writer) {
    // QSaveFile writes to a new file in the target's folder (an unnamed one
    // where the file system allows, so that even a killed program leaves
    // nothing behind) and renames it over the target in commit().
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return ZAVResult::NotCreated;
    const ZAVPieceWriter& write = writer ? writer : ZAVPieceWriter(writeWhole);
    for (qsizetype at = 0; at < bytes.size(); at += PieceSize) {
        if (!write(file, bytes.sliced(at, std::min(PieceSize, bytes.size() - at)))) {
            file.cancelWriting();
            file.commit(); // discards the new file; the target is not touched
            return ZAVResult::NotWritten;
        }
    }
    if (!file.commit())
        return file.error() == QFileDevice::WriteError ? ZAVResult::NotWritten
                                                       : ZAVResult::NotReplaced;
    return ZAVResult::Ok;
}

int32_t WriteZAVFile(const QString& path, const ZAVAcquisition& acquisition, bool bStamp,
                     ZAVWriteMode mode, int32_t& detail, const ZAVPieceWriter& writer) {
    QByteArray image;
    if (const int32_t code = BuildZAVImage(acquisition, mode, bStamp, image, detail))
        return code;
    return ReplaceZAVFile(path, image, writer);
}

} // namespace stoupe
