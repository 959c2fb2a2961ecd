/*
 * Holds one picture for reading and writing in three parts: an ImagingComponent with the decoded
 * pixels, JPEG bytes whose full decode waits until pixels are needed, and a copy of the loaded
 * JPEG kept in an open temporary file. Every read first empties all three. A JPEG load keeps its
 * bytes through the decoder's sink. A later write copies those bytes unchanged unless re-encoding
 * is allowed and comes out more than 30% smaller. Writes return Written or a failure code: an
 * ImagingStatus or copy code added to a PictureWrite base that tells which step failed.
 */
#include "pictures/PictureFile.h"

#include "app/TempFile.h"
#include "pictures/FileWriter.h"

namespace stoupe {

namespace {
const QString TempPrefix = QStringLiteral("orv");
const QString TempExtension = QStringLiteral("jp");
} // namespace

// Removes the temporary file along with the object.
PictureFile::~PictureFile() {
    discardKeptJPEG();
    m_imaging.ClearPicture(1);
}

bool PictureFile::Empty_() const {
    return m_deferredJPEG.isEmpty() && m_imaging.PictureState() == ImagingComponent::NoPicture;
}

// With false, the picture, the deferred bytes and the kept file are all left as they are.
void PictureFile::Empty_(bool bEmpty) {
    m_imaging.ClearPicture(bEmpty ? 1 : 0);
    if (bEmpty) {
        m_deferredJPEG.clear();
        discardKeptJPEG();
    }
}

QImage PictureFile::Picture() const {
    decodeDeferred();
    return m_imaging.HeldPicture();
}

// Decodes the deferred bytes at most once. They are cleared only after a successful load, so a
// failure leaves them to be tried again and Empty_() stays false.
bool PictureFile::decodeDeferred() const {
    if (m_deferredJPEG.isEmpty()) {
        return true;
    }
    // The bytes were checked whole by the reduced decode; only memory can fail here.
    if (m_imaging.LoadJPEGBytes(m_deferredJPEG) != ImagingStatus::Ok) {
        return false;
    }
    m_deferredJPEG.clear();
    return true;
}

int32_t PictureFile::ReadJPEGForEditor(const QString& fileName, QSize fitInto,
                                       std::shared_ptr<EditorPhoto>& shown) {
    Empty_(true);
    QByteArray upright;
    const int32_t status = stoupe::ReadJPEGForEditor(fileName, fitInto, upright, shown);
    if (status == ImagingStatus::Ok) {
        // The upright bytes are both kept as the file to copy on write and deferred for decoding,
        // so no pixels are held until Picture() or a re-encoding write needs them.
        keepJPEGBytes(upright.constData(), upright.size());
        m_deferredJPEG = upright; // shares the bytes the editor decodes from
    }
    return status;
}

int32_t PictureFile::ReadBMP(const QString& fileName) {
    Empty_(true);
    return m_imaging.LoadBMPFile(fileName);
}

int32_t PictureFile::ReadJPEG(const QString& fileName) {
    Empty_(true);
    // The sink's bytes are valid only during the call, so keepJPEGBytes writes them to a temporary
    // file while the load runs.
    return m_imaging.LoadJPEGFile(
        fileName, [this](const char* data, qsizetype size) { keepJPEGBytes(data, size); });
}

int32_t PictureFile::ReadJPEGArray(const QByteArray& byteJPEG) {
    Empty_(true);
    return m_imaging.LoadJPEGBytes(
        byteJPEG, [this](const char* data, qsizetype size) { keepJPEGBytes(data, size); });
}

int32_t PictureFile::WriteJPEG(const QString& fileName, bool bAppend, bool bMayRecodeJPEG) {
    int32_t xOffset = 0, yOffset = 0;
    return writePicture(fileName, bAppend, bMayRecodeJPEG, Rectangle{}, xOffset, yOffset, false);
}

int32_t PictureFile::WriteCroppedJPEG(const QString& fileName, int32_t Left, int32_t Top,
                                      int32_t Right, int32_t Bottom, int32_t& xOffset,
                                      int32_t& yOffset, bool bAppend) {
    // Cropping always allows re-encoding. If the re-encoding loses to the kept file, or the pixels
    // cannot be decoded, the kept JPEG is stored whole instead.
    return writePicture(fileName, bAppend, true, Rectangle{Left, Top, Right, Bottom}, xOffset,
                        yOffset, true);
}

int32_t PictureFile::AppendJPEG(QByteArray& bytes) {
    if (Empty_()) {
        return PictureWrite::NothingHeld;
    }
    // A kept JPEG is always appended as it is, without the size comparison that writePicture
    // makes.
    if (m_kept) {
        const int32_t code = AppendOpenFile(m_kept.get(), bytes);
        return code == 0 ? PictureWrite::Written : code + PictureWrite::CopyKeptFailed;
    }
    if (!decodeDeferred()) {
        return ImagingStatus::OutOfMemory + PictureWrite::WholeEncodeFailed;
    }
    const int32_t status = m_imaging.AppendJPEG(bytes);
    return status == ImagingStatus::Ok ? PictureWrite::Written
                                       : status + PictureWrite::WholeEncodeFailed;
}

// Re-encoding wins only when it is more than 30% smaller. With 10000 kept bytes, 7692 × 13 = 99996
// < 100000 passes and 7693 × 13 = 100009 fails.
bool PictureFile::ReencodingIsWorthIt(qint64 keptLength, qint64 reencodedLength) {
    // reencoded * 1.3 < kept, in whole numbers so that the boundary is exact.
    return reencodedLength * 13 < keptLength * 10;
}

int32_t PictureFile::writePicture(const QString& destination, bool bAppend, bool mayRecode,
                                  const Rectangle& rectangle, int32_t& xOffset, int32_t& yOffset,
                                  bool cropped) {
    if (Empty_()) {
        return PictureWrite::NothingHeld;
    }
    // Pixels are needed when there is no kept JPEG to copy or when re-encoding may be chosen. A
    // failed decode is fatal only when there is no kept file.
    if ((!m_kept || mayRecode) && !decodeDeferred()) {
        if (!m_kept) {
            return ImagingStatus::OutOfMemory +
                   (cropped ? PictureWrite::CroppedEncodeFailed : PictureWrite::WholeEncodeFailed);
        }
        mayRecode = false; // no pixels to re-encode: the kept bytes are passed on
    }
    const int appendFlag = bAppend ? 1 : 0;
    if (!m_kept) {
        // No kept JPEG: encode straight into the destination.
        if (cropped) {
            const int32_t status = m_imaging.SaveCroppedJPEGFile(
                destination, rectangle.left, rectangle.top, rectangle.right, rectangle.bottom,
                xOffset, yOffset, appendFlag);
            return status == ImagingStatus::Ok ? PictureWrite::Written
                                               : status + PictureWrite::CroppedEncodeFailed;
        }
        const int32_t status = m_imaging.SaveJPEGFile(destination, appendFlag);
        return status == ImagingStatus::Ok ? PictureWrite::Written
                                           : status + PictureWrite::WholeEncodeFailed;
    }
    // useKept is set only when the re-encoded file is not small enough; every other outcome,
    // failures included, is returned as it is.
    if (mayRecode) {
        bool useKept = false;
        const int32_t result =
            reencodeAndCompare(destination, bAppend, rectangle, xOffset, yOffset, cropped, useKept);
        if (!useKept) {
            return result;
        }
    }
    // The kept JPEG is stored whole.
    if (cropped) {
        // The whole picture is stored, so the written part starts at the picture's corner.
        xOffset = 0;
        yOffset = 0;
    }
    const int32_t code = CopyOpenFile(m_kept.get(), destination, bAppend);
    return code == 0 ? PictureWrite::Written : code + PictureWrite::CopyKeptFailed;
}

int32_t PictureFile::reencodeAndCompare(const QString& destination, bool bAppend,
                                        const Rectangle& rectangle, int32_t& xOffset,
                                        int32_t& yOffset, bool cropped, bool& useKept) {
    useKept = false;
    // The re-encoding goes to a temporary file first so that its size can be compared before
    // anything reaches the destination.
    const QString tempPath = MakeTempFile(TempExtension, TempPrefix);
    if (tempPath.isEmpty()) {
        return PictureWrite::NoTempName;
    }
    int32_t result = PictureWrite::NothingWritten;
    int32_t tempX = 0, tempY = 0;
    const int32_t status =
        cropped ? m_imaging.SaveCroppedJPEGFile(tempPath, rectangle.left, rectangle.top,
                                                rectangle.right, rectangle.bottom, tempX, tempY, 0)
                : m_imaging.SaveJPEGFile(tempPath, 0);
    // Constructed only after encoding, so size() reads the finished file from disk.
    QFile reencoded(tempPath);
    if (status != ImagingStatus::Ok) {
        result = status + (cropped ? PictureWrite::CroppedReencodeFailed
                                   : PictureWrite::WholeReencodeFailed);
    } else if (reencoded.size() == 0) {
        result = PictureWrite::ReencodedEmpty;
    } else if (!ReencodingIsWorthIt(m_kept->size(), reencoded.size())) {
        useKept = true;
    } else if (!reencoded.open(QIODevice::ReadOnly)) {
        result = PictureWrite::ReencodedUnreadable;
    } else {
        const int32_t code = CopyOpenFile(&reencoded, destination, bAppend);
        reencoded.close();
        if (code != 0) {
            result = code + PictureWrite::CopyReencodedFailed;
        } else if (reencoded.error() != QFileDevice::NoError) {
            result = PictureWrite::ErrorAfterCopy;
        } else {
            result = PictureWrite::Written;
            if (cropped) {
                xOffset = tempX;
                yOffset = tempY;
            }
        }
    }
    // Removed on every path once the name was made, including when the kept JPEG wins.
    QFile::remove(tempPath);
    return result;
}

int32_t PictureFile::AppendOpenFile(QFile* source, QByteArray& bytes) {
    if (source == nullptr || !source->isOpen()) {
        return PictureWrite::NoSourceFile;
    }
    const qint64 length = source->size();
    if (length <= 0) {
        return PictureWrite::SourceEmpty;
    }
    // The kept file is reused for every write and stays open, so the previous read left its
    // position at the end.
    if (!source->seek(0)) {
        return PictureWrite::ReadFailed;
    }
    const qsizetype at = bytes.size();
    bytes.resize(at + length);
    if (source->read(bytes.data() + at, length) != length) {
        // Restores the array to its length before the call, so a failed read appends nothing.
        bytes.truncate(at);
        return PictureWrite::ReadFailed;
    }
    return 0;
}

int32_t PictureFile::CopyOpenFile(QFile* source, const QString& destination, bool bAppend) {
    QByteArray bytes;
    if (const int32_t code = AppendOpenFile(source, bytes)) {
        return code;
    }
    // The whole source is read into memory and then written in one go.
    switch (writeFile(destination, bytes, bAppend)) {
    case FileWriteResult::Written:
        return 0;
    case FileWriteResult::NotOpened:
        return PictureWrite::DestinationNotOpened;
    case FileWriteResult::NotWritten:
        return PictureWrite::WriteFailed;
    case FileWriteResult::NotClosed:
        break;
    }
    // NotClosed, and any value outside the cases, ends here.
    return PictureWrite::DestinationNotClosed;
}

void PictureFile::keepJPEGBytes(const char* data, qsizetype size) {
    discardKeptJPEG();
    const QString path = MakeTempFile(TempExtension, TempPrefix);
    if (path.isEmpty()) {
        return; // the picture will be encoded afresh when written
    }
    // Set before writing, so that discardKeptJPEG also removes a partly written file.
    m_keptPath = path;
    bool kept = writeFile(path, QByteArrayView(data, size), false) == FileWriteResult::Written;
    if (kept) {
        m_kept = std::make_unique<QFile>(path);
        kept = m_kept->open(QIODevice::ReadOnly);
    }
    if (!kept) {
        discardKeptJPEG();
    }
}

// Closes the file before removing it. The path is cleared, so a second call does nothing.
void PictureFile::discardKeptJPEG() {
    if (m_kept) {
        m_kept->close();
        m_kept.reset();
    }
    if (!m_keptPath.isEmpty() && QFile::exists(m_keptPath)) {
        QFile::remove(m_keptPath);
    }
    m_keptPath.clear();
}

} // namespace stoupe
