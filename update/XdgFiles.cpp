/*
 * Works out the XDG config and data search folders from the environment and reads small regular
 * files with checks made on the opened descriptor. homeVariable gives the first folder, which
 * takes precedence, and listVariable gives the rest. Both keep only absolute entries and clean
 * them. ReadRegularFile does not depend on the folder lookup.
 */
#include "update/XdgFiles.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stoupe {

namespace {

// An XDG base-directory variable: the home one, else its default under $HOME.
QString homeVariable(const char* name, const QString& underHome) {
    const QString value = qEnvironmentVariable(name);
    // A value that is set but relative, such as "cfg", falls back to the default under $HOME, just
    // as an unset or empty one does.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + underHome);
}

// A colon-separated XDG list; relative entries are ignored.
QStringList listVariable(const char* name, const QString& fallback) {
    QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        value = fallback;
    QStringList folders;
    // SkipEmptyParts drops the empty entries left by "::" or a trailing colon. The fallback is
    // used only when the variable is empty or unset, so a value with only relative entries gives
    // an empty list, not the default.
    for (const QString& folder : value.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(folder))
            folders << QDir::cleanPath(folder);
    return folders;
}

} // namespace

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxSize) {
    const QByteArray encoded = QFile::encodeName(path);
    // O_NONBLOCK keeps open from waiting on a FIFO that has no writer.
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    // The type and size are checked on the open descriptor, so they describe the object that will
    // be read, not a path that could be swapped after the check.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxSize) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes;
    // A file of size 0 gives an empty array: the loop never runs and the result is an empty
    // QByteArray, not nullopt.
    bytes.resize(qsizetype(info.st_size));
    qsizetype got = 0;
    bool failed = false;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            failed = true; // a part read is no file's content
            break;
        }
        if (n == 0)
            break; // the file became shorter while it was read
        got += n;
    }
    ::close(fd);
    if (failed)
        return std::nullopt;
    // A file that shrank returns only the bytes read. A file that grew is read only up to its size
    // at fstat.
    bytes.truncate(got);
    return bytes;
}

QStringList ConfigFolders() {
    return QStringList{homeVariable("XDG_CONFIG_HOME", QStringLiteral(".config"))} +
           listVariable("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
}

QStringList DataFolders() {
    return QStringList{homeVariable("XDG_DATA_HOME", QStringLiteral(".local/share"))} +
           listVariable("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
}

} // namespace stoupe
