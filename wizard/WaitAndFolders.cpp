/*
 * Returns the user's documents folder, creating it when missing; empty when unavailable or
 * creation fails.
 */
#include "wizard/WaitAndFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace stoupe {

QString documentsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    return folder;
}

} // namespace stoupe
