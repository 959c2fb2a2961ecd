#pragma once

// The versions of the installed files, as the update check reports them.
//
//   CollectFileVersions(base, program, reader, list)
//       every file under base at any depth whose name ends in .dll, .exe or
//       .avi (any case), in listing order, then the program's own record.
//       .dll and .exe: the version block through `reader` (0.0.0 when there
//       is none), date zero. .avi: version 0.0.0, the file's modification time.
//       Names are relative to base with "\" between folders
//       ("Lang\EN\TextCore.dll"). False when the folder cannot be listed or a
//       version does not fit (third part × 256 + fourth above 32767).
//   ListFiles(folder, list)   appends the full path of every file under folder:
//       the folder's own files (hidden ones too) in the order the file system
//       gives them, then each subfolder's, in that order. Links to folders are
//       not followed, so a loop of links cannot make the walk endless.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace stoupe {

struct FileVersionRecord {
    qint16 Major = 0;
    qint16 Minor = 0;
    qint16 Revision = 0; // third part × 256 + fourth part
    QString Name;
    QDateTime Date; // ZeroDate() unless the file is a video
};

// 30 December 1899, 00:00:00: the date reported for files without one.
QDateTime ZeroDate();

// The fixed part of one file's version block.
struct VerInfo {
    quint16 FileVerMajor = 0;
    quint16 FileVerMinor = 0;
    qint32 FileVerRevision = 0; // third part × 256 + fourth part
};

// Reads a file's version block; nullopt when the file has none.
using VersionBlockReader = std::function<std::optional<VerInfo>(const QString& path)>;

bool ListFiles(const QString& folder, QStringList& list);

// Major, Minor and Revision of `record` from the file's version block (0, 0, 0
// when it has none); false when the revision does not fit 16 bits.
bool ReadFileVersion(FileVersionRecord& record, const QString& path,
                     const VersionBlockReader& reader);

// The program's own record: its version and the executable's name without
// folder and extension.
FileVersionRecord ProgramRecord(int major, int minor, int revision, const QString& executable);

bool CollectFileVersions(const QString& baseFolder, const FileVersionRecord& program,
                         const VersionBlockReader& reader, QList<FileVersionRecord>& list);

} // namespace stoupe
