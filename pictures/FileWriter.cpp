/*
 * Writes a block of bytes to a file through QFile and reports whether opening, writing or
 * flushing, or closing failed.
 */
#include "pictures/FileWriter.h"

#include <QFile>

namespace stoupe {

FileWriteResult writeFile(const QString& path, QByteArrayView bytes, bool append) {
    QFile file(path);
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | (append ? QIODevice::Append : QIODevice::Truncate);
    if (!file.open(mode))
        return FileWriteResult::NotOpened;
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()) {
        file.close();
        return FileWriteResult::NotWritten;
    }
    file.close();
    // close() returns nothing, so any error it meets can only be read back through error()
    // afterwards.
    return file.error() == QFileDevice::NoError ? FileWriteResult::Written
                                                : FileWriteResult::NotClosed;
}

} // namespace stoupe
