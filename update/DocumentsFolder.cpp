#include "update/DocumentsFolder.h"

#include "update/XdgFiles.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace stoupe {

namespace {

// The value of XDG_DOCUMENTS_DIR in user-dirs.dirs, quoting undone; nullopt
// when the file or the line is missing or malformed.
std::optional<QString> documentsEntry(const QString& file) {
    const auto bytes = ReadRegularFile(file, kMaxListFileSize);
    if (!bytes)
        return std::nullopt;
    std::optional<QString> found;
    for (const QByteArray& raw : bytes->split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        static const QString key = QStringLiteral("XDG_DOCUMENTS_DIR=");
        if (!line.startsWith(key))
            continue;
        const QString quoted = line.mid(key.size());
        if (!quoted.startsWith(QLatin1Char('"')))
            continue;
        QString value;
        bool closed = false;
        for (qsizetype i = 1; i < quoted.size(); ++i) {
            const QChar c = quoted[i];
            if (c == QLatin1Char('"')) {
                closed = true;
                break;
            }
            if (c == QLatin1Char('\\') && i + 1 < quoted.size())
                value += quoted[++i];
            else
                value += c;
        }
        if (closed)
            found = value; // the last line of the key wins, as in the shell
    }
    return found;
}

} // namespace

QString MyDocumentsFolder() {
    const QString home = QDir::homePath();
    if (!QDir::isAbsolutePath(home))
        return {};

    QString folder = home + QStringLiteral("/Documents");
    const QString configHome = ConfigFolders().first();
    if (const auto entry = documentsEntry(configHome + QStringLiteral("/user-dirs.dirs"))) {
        if (entry->startsWith(QLatin1String("$HOME/")))
            folder = home + entry->mid(5);
        else if (*entry == QLatin1String("$HOME"))
            return {};
        else if (entry->startsWith(QLatin1Char('/')))
            folder = *entry;
        // Anything else is not a path the desktop would use: the default stands.
    }
    folder = QDir::cleanPath(folder);
    if (folder == home)
        return {};
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        return {};
    return folder;
}

} // namespace stoupe
