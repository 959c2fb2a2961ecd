#include "update/StartBrowser.h"

#include "update/DesktopEntries.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>

namespace stoupe {

namespace {

// The full path of the program a command names: an absolute path as it is,
// a bare name looked up in PATH. Empty, with code set, when there is none
// that may be run.
QString resolveProgram(const QString& program, int& code) {
    if (program.contains(QLatin1Char('/'))) {
        if (!QDir::isAbsolutePath(program) || !QFileInfo(program).isFile()) {
            code = ENOENT;
            return {};
        }
        if (!QFileInfo(program).isExecutable()) {
            code = EACCES;
            return {};
        }
        return program;
    }
    const QString found = program.isEmpty() ? QString() : QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        code = ENOENT;
    return found;
}

// Starts a split command; false, with code set, when it did not start.
bool startCommand(const QStringList& command, int& code) {
    code = 0;
    const QString program = resolveProgram(command.value(0), code);
    if (program.isEmpty())
        return false;
    const ProgramLauncher& launcher = programLauncher();
    if (!launcher.start || !launcher.start(program, command.mid(1))) {
        code = ENOEXEC;
        return false;
    }
    return true;
}

// The program the desktop opens a MIME type with, trying the type's more
// general kinds when the type itself has none.
std::optional<DesktopEntry> applicationFor(const QMimeType& type) {
    if (!type.isValid())
        return std::nullopt;
    return DefaultApplication(QStringList{type.name()} + type.allAncestors());
}

} // namespace

ProgramLauncher& programLauncher() {
    static ProgramLauncher launcher{[](const QString& program, const QStringList& args) {
                                        return QProcess::startDetached(program, args);
                                    },
                                    QStringLiteral("xdg-open")};
    return launcher;
}

int OpenInBrowser(const QString& prefix, const QString& target, int& code) {
    code = 0;
    const QString address = prefix + target;
    const bool localPage = prefix.isEmpty() && !target.contains(QLatin1String("://"));
    if (localPage && !QFileInfo(target).isFile()) {
        code = ENOENT;
        return OpenFileMissing;
    }

    QStringList types{QStringLiteral("text/html")};
    if (!localPage) {
        const QString scheme = address.section(QLatin1String("://"), 0, 0).toLower();
        types << QStringLiteral("x-scheme-handler/") + scheme;
    }
    const std::optional<DesktopEntry> browser = DefaultApplication(types);
    if (!browser)
        return OpenNoProgram;

    if (const auto command = ExpandExec(*browser, address); command && startCommand(*command, code))
        return OpenStarted;

    // The browser would not start with the address: hand the address to the
    // desktop's own opener, which picks the program by the address itself.
    if (startCommand({programLauncher().opener, address}, code))
        return OpenStarted;
    return OpenNotStarted;
}

int OpenDocument(const QString& folder, const QString& fileName, int& code) {
    code = 0;
    const QString path = folder.isEmpty() ? fileName : QDir(folder).filePath(fileName);
    if (!QFileInfo(path).isFile()) {
        code = ENOENT;
        return OpenFileMissing;
    }
    const std::optional<DesktopEntry> entry = applicationFor(QMimeDatabase().mimeTypeForFile(path));
    if (!entry)
        return OpenNoProgram;
    std::optional<QStringList> command = ExpandExec(*entry, path);
    if (!command) {
        code = ENOEXEC;
        return OpenNotStarted;
    }

    // An association whose program is not there: the program named for the
    // file's extension instead, given the document as its one argument.
    int unused = 0;
    if (resolveProgram(command->first(), unused).isEmpty()) {
        const QString suffix = QFileInfo(path).suffix();
        const QString other = suffix.isEmpty() ? QString() : CommandForType(suffix);
        if (!other.isEmpty())
            command = QStringList{other, path};
    }
    return startCommand(*command, code) ? OpenStarted : OpenNotStarted;
}

QString CommandForType(const QString& type) {
    QMimeDatabase types;
    QMimeType mime;
    if (type.contains(QLatin1Char('/'))) {
        mime = types.mimeTypeForName(type);
    } else {
        QString extension = type.trimmed();
        while (extension.startsWith(QLatin1Char('.')))
            extension.remove(0, 1);
        if (extension.isEmpty())
            return {};
        const QList<QMimeType> matches =
            types.mimeTypesForFileName(QStringLiteral("file.") + extension);
        if (!matches.isEmpty())
            mime = matches.first();
    }
    if (!mime.isValid())
        return {};
    const std::optional<DesktopEntry> entry = DefaultApplication(mime.name());
    if (!entry)
        return {};
    const auto args = SplitExec(entry->exec);
    return args ? args->first().trimmed() : QString();
}

} // namespace stoupe
