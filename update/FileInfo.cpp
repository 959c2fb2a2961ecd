/*
 * Gathers a version record for each .dll, .exe and .avi file under a folder. ListFiles walks the
 * tree, and ReadFileVersion turns a version block obtained through the caller's reader into a
 * record. CollectFileVersions joins these records under names relative to the base folder and ends
 * the list with the record ProgramRecord builds for the running program.
 */
#include "update/FileInfo.h"

#include <QDir>
#include <QFileInfo>

namespace stoupe {

QDateTime ZeroDate() {
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0, 0));
}

bool ListFiles(const QString& folder, QStringList& list) {
    const QDir dir(folder);
    if (!dir.exists() || !QFileInfo(folder).isReadable())
        return false;
    const QDir::Filters common = QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    const QStringList subfolders =
        dir.entryList(QDir::Dirs | QDir::NoSymLinks | common, QDir::Unsorted);
    const QFileInfoList files = dir.entryInfoList(QDir::Files | common, QDir::Unsorted);
    for (const QFileInfo& file : files)
        list << file.filePath();
    // False from any subfolder is passed up at once, so one unreadable folder anywhere in the tree
    // fails the whole walk.
    for (const QString& sub : subfolders)
        if (!ListFiles(dir.filePath(sub), list))
            return false;
    return true;
}

bool ReadFileVersion(FileVersionRecord& record, const QString& path,
                     const VersionBlockReader& reader) {
    // A missing reader counts the same as a file without a version block: zeros and success.
    const std::optional<VerInfo> info = reader ? reader(path) : std::nullopt;
    if (!info) {
        record.Major = record.Minor = record.Revision = 0;
        return true;
    }
    // Revision packs two parts: 127 and 255 give 32767, the largest accepted, while 128 and 0 give
    // 32768, which fails the whole collection.
    if (info->FileVerRevision < 0 || info->FileVerRevision > 32767)
        return false;
    record.Major = qint16(info->FileVerMajor);
    record.Minor = qint16(info->FileVerMinor);
    record.Revision = qint16(info->FileVerRevision);
    return true;
}

FileVersionRecord ProgramRecord(int major, int minor, int revision, const QString& executable) {
    FileVersionRecord record;
    record.Major = qint16(major);
    record.Minor = qint16(minor);
    record.Revision = qint16(revision);
    record.Name = QFileInfo(executable).completeBaseName();
    record.Date = ZeroDate();
    return record;
}

bool CollectFileVersions(const QString& baseFolder, const FileVersionRecord& program,
                         const VersionBlockReader& reader, QList<FileVersionRecord>& list) {
    list.clear();
    QString root = QDir::cleanPath(baseFolder);
    // The trailing slash lets mid(root.size()) start past the separator. An empty baseFolder is
    // refused below, since root would otherwise become "/".
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    QStringList paths;
    if (baseFolder.isEmpty() || !ListFiles(root, paths))
        return false;
    for (const QString& path : paths) {
        const QString ending = path.right(4).toLower();
        const bool video = ending == QLatin1String(".avi");
        if (!video && ending != QLatin1String(".dll") && ending != QLatin1String(".exe"))
            continue;
        FileVersionRecord record;
        record.Date = ZeroDate();
        // A video keeps version 0.0.0 from the record's defaults and takes its modification time
        // instead of the zero date.
        if (video)
            record.Date = QFileInfo(path).lastModified();
        else if (!ReadFileVersion(record, path, reader))
            return false;
        record.Name = path.mid(root.size()).replace(QLatin1Char('/'), QLatin1Char('\\'));
        list << record;
    }
    list << program;
    return true;
}

} // namespace stoupe
