#pragma once

// The desktop's own file-type associations, read the way the freedesktop.org
// conventions lay them out:
//
//   mimeapps.list files ([Default Applications], then [Added Associations],
//   less [Removed Associations]) in $XDG_CONFIG_HOME, $XDG_CONFIG_DIRS,
//   $XDG_DATA_HOME/applications and $XDG_DATA_DIRS/applications, each folder
//   first as "<desktop>-mimeapps.list" for every name in $XDG_CURRENT_DESKTOP;
//   then any installed application whose MimeType line names the type.
//
//   Desktop entries (.desktop files) are found by their id under the
//   applications/ folder of $XDG_DATA_HOME and $XDG_DATA_DIRS ("a-b.desktop"
//   may also live as a/b.desktop). Only [Desktop Entry] groups of Type
//   Application that are not Hidden count.
//
// Every file read here may be hostile: files above kMaxListFileSize are left
// unread, a malformed line is skipped, an Exec line that cannot be split makes
// the entry unusable. Nothing here starts a program.

#include "update/XdgFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace stoupe {

struct DesktopEntry {
    QString path; // the .desktop file
    QString name; // Name
    QString icon; // Icon
    QString exec; // Exec, as written
};

// The application the desktop opens files of this MIME type with, if any.
std::optional<DesktopEntry> DefaultApplication(const QString& mimeType);
// The same for the first of the types, in order, that has one; the desktop's
// files are read once for all of them.
std::optional<DesktopEntry> DefaultApplication(const QStringList& mimeTypes);

// Reads one desktop entry file; nullopt when it is not a usable application.
std::optional<DesktopEntry> ReadDesktopEntry(const QString& path);

// Splits an Exec line into its arguments: the value's escapes (\s \n \t \r
// \\) are undone, blanks separate arguments, a double-quoted argument keeps
// its blanks and takes \" \` \$ \\ as the escaped character. nullopt for an
// unterminated quote or an empty line. Field codes stay as they are.
std::optional<QStringList> SplitExec(const QString& exec);

// The command that opens `target` (a local path or an address) with the
// entry: its Exec line split, the field codes expanded (%f %F %u %U the
// target, %i "--icon" and the icon, %c the name, %k the entry's file, %% a
// percent sign; others dropped) and the target appended when the line has no
// file or address field. A local path becomes a file: URL for %u and %U.
// nullopt when the line cannot be split or names no program.
std::optional<QStringList> ExpandExec(const DesktopEntry& entry, const QString& target);

} // namespace stoupe
