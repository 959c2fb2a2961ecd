#pragma once

#include <QByteArrayView>
#include <QString>

namespace stoupe {

// How writing a whole block of bytes to a file ended.
enum class FileWriteResult {
    Written = 0,
    NotOpened = 1,  // the file could not be opened (or created)
    NotWritten = 2, // fewer bytes were written or the flush failed
    NotClosed = 3,  // the file reported an error when it was closed
};

// Opens the file for append or replace (replacing empties it first), writes
// the bytes, flushes and closes it, and reports which step failed.
FileWriteResult writeFile(const QString& path, QByteArrayView bytes, bool append);

} // namespace stoupe
