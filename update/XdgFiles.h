#pragma once

// Where the desktop keeps its files, as the freedesktop.org base-directory
// conventions name them, and a careful read of a file found there.
//
//   ConfigFolders()   $XDG_CONFIG_HOME (else ~/.config), then $XDG_CONFIG_DIRS
//                     (else /etc/xdg)
//   DataFolders()     $XDG_DATA_HOME (else ~/.local/share), then $XDG_DATA_DIRS
//                     (else /usr/local/share:/usr/share)
// Relative entries are ignored; every folder is a clean absolute path.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace stoupe {

// The most a desktop list or settings file is read to.
inline constexpr qint64 kMaxListFileSize = 1024 * 1024;

// The bytes of a regular file of at most maxSize bytes; nullopt for anything
// else (missing, a folder, a pipe or device, too large, a read error).
// Opening never waits on a pipe.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxSize);

// The folders searched, in order of precedence, as the environment names them.
QStringList ConfigFolders();
QStringList DataFolders();

} // namespace stoupe
