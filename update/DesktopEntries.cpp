#include "update/DesktopEntries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stoupe {

namespace {

// How many .desktop files the MimeType search reads at most per folder, so
// a huge or looping applications tree cannot stall the caller.
constexpr int MaxScannedEntries = 4000;

QString homeFolder() {
    const QString home = qEnvironmentVariable("HOME");
    return home.isEmpty() ? QDir::homePath() : home;
}

// An XDG base-directory variable: the home one, else its default under $HOME.
QString homeVariable(const char* name, const QString& underHome) {
    const QString value = qEnvironmentVariable(name);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(homeFolder() + QLatin1Char('/') + underHome);
}

// A colon-separated XDG list; relative entries are ignored.
QStringList listVariable(const char* name, const QString& fallback) {
    QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        value = fallback;
    QStringList folders;
    for (const QString& folder : value.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(folder))
            folders << QDir::cleanPath(folder);
    return folders;
}

// One INI-style file as groups of key/value pairs, in file order.
struct IniGroup {
    QString name;
    QList<std::pair<QString, QString>> values;

    QString value(const QString& key) const {
        for (const auto& [k, v] : values)
            if (k == key)
                return v;
        return {};
    }
    bool has(const QString& key) const {
        for (const auto& kv : values)
            if (kv.first == key)
                return true;
        return false;
    }
};

QList<IniGroup> parseIni(const QByteArray& bytes) {
    QList<IniGroup> groups;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            groups.append({line.mid(1, line.size() - 2), {}});
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0 || groups.isEmpty())
            continue;
        groups.last().values.append({line.left(equals).trimmed(), line.mid(equals + 1).trimmed()});
    }
    return groups;
}

QStringList splitList(const QString& value) {
    QStringList items;
    for (const QString& item : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = item.trimmed();
        if (!trimmed.isEmpty())
            items << trimmed;
    }
    return items;
}

// The file of desktop id `id` below `folder` (which ends in "/"): the file
// itself, or a-b.desktop as a/b.desktop.
QString resolveIdIn(const QString& folder, const QString& id) {
    const QFileInfo direct(folder + id);
    if (direct.isFile())
        return direct.filePath();
    for (qsizetype dash = id.indexOf(QLatin1Char('-')); dash > 0;
         dash = id.indexOf(QLatin1Char('-'), dash + 1)) {
        const QString sub = folder + id.left(dash);
        if (QFileInfo(sub).isDir()) {
            const QString found = resolveIdIn(sub + QLatin1Char('/'), id.mid(dash + 1));
            if (!found.isEmpty())
                return found;
        }
    }
    return {};
}

bool validId(const QString& id) {
    return id.endsWith(QLatin1String(".desktop")) && !id.contains(QLatin1Char('/')) &&
           !id.startsWith(QLatin1Char('.'));
}

std::optional<DesktopEntry> entryForId(const QString& id) {
    if (!validId(id))
        return std::nullopt;
    for (const QString& data : DataFolders()) {
        const QString file = resolveIdIn(data + QStringLiteral("/applications/"), id);
        if (!file.isEmpty())
            return ReadDesktopEntry(file); // the first file of that id hides later ones
    }
    return std::nullopt;
}

// The mimeapps.list files in order of precedence.
QStringList mimeappsFiles() {
    QStringList desktops;
    for (const QString& name :
         qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        desktops << name.toLower();
    QStringList folders = ConfigFolders();
    for (const QString& data : DataFolders())
        folders << data + QStringLiteral("/applications");
    QStringList files;
    for (const QString& folder : folders) {
        for (const QString& desktop : desktops)
            files << folder + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list");
        files << folder + QStringLiteral("/mimeapps.list");
    }
    return files;
}

// Whether an entry's command names a program at all.
bool usable(const DesktopEntry& entry) {
    const auto args = SplitExec(entry.exec);
    return args && !args->first().startsWith(QLatin1Char('%'));
}

} // namespace

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxSize) {
    const QByteArray encoded = QFile::encodeName(path);
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxSize) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.resize(qsizetype(info.st_size));
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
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

std::optional<DesktopEntry> ReadDesktopEntry(const QString& path) {
    const auto bytes = ReadRegularFile(path, kMaxListFileSize);
    if (!bytes)
        return std::nullopt;
    const QList<IniGroup> groups = parseIni(*bytes);
    if (groups.isEmpty() || groups.first().name != QLatin1String("Desktop Entry"))
        return std::nullopt;
    const IniGroup& group = groups.first();
    if (group.value(QStringLiteral("Type")) != QLatin1String("Application") ||
        group.value(QStringLiteral("Hidden")) == QLatin1String("true") ||
        !group.has(QStringLiteral("Exec")))
        return std::nullopt;
    DesktopEntry entry{path, group.value(QStringLiteral("Name")),
                       group.value(QStringLiteral("Icon")), group.value(QStringLiteral("Exec"))};
    if (!usable(entry))
        return std::nullopt;
    return entry;
}

std::optional<DesktopEntry> DefaultApplication(const QString& mimeType) {
    if (mimeType.isEmpty())
        return std::nullopt;
    struct ListFile {
        QStringList defaults, added, removed;
    };
    QList<ListFile> lists;
    for (const QString& file : mimeappsFiles()) {
        const auto bytes = ReadRegularFile(file, kMaxListFileSize);
        if (!bytes)
            continue;
        ListFile list;
        for (const IniGroup& group : parseIni(*bytes)) {
            const QStringList ids = splitList(group.value(mimeType));
            if (group.name == QLatin1String("Default Applications"))
                list.defaults << ids;
            else if (group.name == QLatin1String("Added Associations"))
                list.added << ids;
            else if (group.name == QLatin1String("Removed Associations"))
                list.removed << ids;
        }
        lists << list;
    }

    // A default names its application outright; the first one installed wins.
    for (const ListFile& list : lists)
        for (const QString& id : list.defaults)
            if (auto entry = entryForId(id))
                return entry;

    // Otherwise an added association, unless a file of higher precedence
    // removed it.
    QSet<QString> removed;
    for (const ListFile& list : lists) {
        for (const QString& id : list.added)
            if (!removed.contains(id))
                if (auto entry = entryForId(id))
                    return entry;
        for (const QString& id : list.removed)
            removed.insert(id);
    }

    // Last, any application that says it handles the type.
    QSet<QString> seen;
    for (const QString& data : DataFolders()) {
        const QString folder = data + QStringLiteral("/applications");
        QStringList files;
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext() && files.size() < MaxScannedEntries)
            files << it.next();
        files.sort();
        for (const QString& file : files) {
            const QString id = file.mid(folder.size() + 1).replace(QLatin1Char('/'), '-');
            if (seen.contains(id))
                continue;
            seen.insert(id);
            if (removed.contains(id))
                continue;
            const auto bytes = ReadRegularFile(file, kMaxListFileSize);
            if (!bytes)
                continue;
            const QList<IniGroup> groups = parseIni(*bytes);
            if (groups.isEmpty() ||
                !splitList(groups.first().value(QStringLiteral("MimeType"))).contains(mimeType))
                continue;
            if (auto entry = ReadDesktopEntry(file))
                return entry;
        }
    }
    return std::nullopt;
}

std::optional<QStringList> SplitExec(const QString& exec) {
    // First the escapes every string value of a desktop entry may hold.
    QString text;
    text.reserve(exec.size());
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (c != QLatin1Char('\\') || i + 1 == exec.size()) {
            text += c;
            continue;
        }
        const QChar next = exec[++i];
        switch (next.unicode()) {
        case 's':
            text += QLatin1Char(' ');
            break;
        case 'n':
            text += QLatin1Char('\n');
            break;
        case 't':
            text += QLatin1Char('\t');
            break;
        case 'r':
            text += QLatin1Char('\r');
            break;
        case '\\':
            text += QLatin1Char('\\');
            break;
        default: // kept for the quoting rules below
            text += c;
            text += next;
        }
    }

    // Then the Exec line's own quoting.
    QStringList args;
    QString current;
    bool inArgument = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
            if (inArgument)
                args << current;
            current.clear();
            inArgument = false;
            continue;
        }
        inArgument = true;
        if (c != QLatin1Char('"')) {
            current += c;
            continue;
        }
        bool closed = false;
        for (++i; i < text.size(); ++i) {
            const QChar q = text[i];
            if (q == QLatin1Char('"')) {
                closed = true;
                break;
            }
            if (q == QLatin1Char('\\') && i + 1 < text.size()) {
                const QChar e = text[i + 1];
                if (e == QLatin1Char('"') || e == QLatin1Char('`') || e == QLatin1Char('$') ||
                    e == QLatin1Char('\\')) {
                    current += e;
                    ++i;
                    continue;
                }
            }
            current += q;
        }
        if (!closed)
            return std::nullopt;
    }
    if (inArgument)
        args << current;
    if (args.isEmpty())
        return std::nullopt;
    return args;
}

std::optional<QStringList> ExpandExec(const DesktopEntry& entry, const QString& target) {
    const auto split = SplitExec(entry.exec);
    // The program itself is never a field code: the target must not become
    // the program that is run.
    if (!split || split->first().startsWith(QLatin1Char('%')))
        return std::nullopt;
    const bool local = !target.isEmpty() && QDir::isAbsolutePath(target);
    const QString asUrl = local ? QUrl::fromLocalFile(target).toString(QUrl::FullyEncoded) : target;
    bool targetPlaced = false;
    QStringList args;
    for (const QString& arg : *split) {
        // Codes that stand for whole arguments.
        if (arg == QLatin1String("%f") || arg == QLatin1String("%F")) {
            if (!targetPlaced && !target.isEmpty())
                args << target;
            targetPlaced = true;
            continue;
        }
        if (arg == QLatin1String("%u") || arg == QLatin1String("%U")) {
            if (!targetPlaced && !target.isEmpty())
                args << asUrl;
            targetPlaced = true;
            continue;
        }
        if (arg == QLatin1String("%i")) {
            if (!entry.icon.isEmpty())
                args << QStringLiteral("--icon") << entry.icon;
            continue;
        }
        // Codes inside an argument.
        QString out;
        bool dropped = false;
        for (qsizetype i = 0; i < arg.size(); ++i) {
            if (arg[i] != QLatin1Char('%') || i + 1 == arg.size()) {
                out += arg[i];
                continue;
            }
            switch (arg[++i].unicode()) {
            case '%':
                out += QLatin1Char('%');
                break;
            case 'f':
            case 'F':
                out += target;
                targetPlaced = true;
                break;
            case 'u':
            case 'U':
                out += asUrl;
                targetPlaced = true;
                break;
            case 'c':
                out += entry.name;
                break;
            case 'k':
                out += entry.path;
                break;
            default: // deprecated or unknown codes stand for nothing
                dropped = true;
                break;
            }
        }
        if (out.isEmpty() && dropped)
            continue;
        args << out;
    }
    if (args.isEmpty() || args.first().isEmpty())
        return std::nullopt;
    if (!targetPlaced && !target.isEmpty())
        args << target;
    return args;
}

} // namespace stoupe
