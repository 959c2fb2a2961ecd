/*
 * Finds the desktop's application for a MIME type, following the freedesktop file layout, and
 * turns a desktop entry's Exec line into an argument list. parseIni reads the INI-like files.
 * Associations reads every mimeapps.list once when it is built and reads the applications folders
 * lazily. find tries defaults first, then added associations that a higher-precedence file has not
 * removed, then any installed entry that lists the type. entryForId maps a desktop id to its first
 * file in DataFolders order, and ReadDesktopEntry keeps it only if it is a usable Application.
 * SplitExec undoes string escapes and Exec quoting, and ExpandExec fills in field codes for one
 * target.
 */
#include "update/DesktopEntries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

namespace stoupe {

namespace {

// How many .desktop files the MimeType search reads at most per folder, so
// a huge or looping applications tree cannot stall the caller.
constexpr int MaxScannedEntries = 4000;

// One INI-style file as groups of key/value pairs, in file order.
struct IniGroup {
    QString name;
    QList<std::pair<QString, QString>> values;

    // Returns the first value of key in file order, or an empty string when the key is missing;
    // has tells a missing key apart from an empty value.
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

// Lines are split on '\n' and trimmed, so CRLF endings lose their '\r'. '#' comments and blank
// lines are skipped. A repeated header starts a separate group, and no escapes are undone here.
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
        // A key line needs a group header above it and a non-empty key, so "=x" and lines before
        // any header are dropped.
        if (equals <= 0 || groups.isEmpty())
            continue;
        // Only the first '=' splits the line, so "Exec=a=b" gives key "Exec" and value "a=b".
        groups.last().values.append({line.left(equals).trimmed(), line.mid(equals + 1).trimmed()});
    }
    return groups;
}

// Splits a ';' list and drops blank items: " a; ;b;" gives "a" and "b".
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
    // Each dash is tried in turn as a folder separator. For "a-b-c.desktop" it looks for
    // a/b-c.desktop, then (by recursion) a/b/c.desktop, then a-b/c.desktop. An id that starts with
    // '-' tries no folders.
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

// A valid id is a bare file name ending in ".desktop"; it can name neither a path nor a dot file.
bool validId(const QString& id) {
    return id.endsWith(QLatin1String(".desktop")) && !id.contains(QLatin1Char('/')) &&
           !id.startsWith(QLatin1Char('.'));
}

std::optional<DesktopEntry> entryForId(const QString& id) {
    if (!validId(id))
        return std::nullopt;
    // DataFolders order sets the precedence.
    for (const QString& data : DataFolders()) {
        const QString file = resolveIdIn(data + QStringLiteral("/applications/"), id);
        if (!file.isEmpty())
            return ReadDesktopEntry(file); // the first file of that id hides later ones
    }
    return std::nullopt;
}

// The mimeapps.list files in order of precedence.
QStringList mimeappsFiles() {
    // The XDG_CURRENT_DESKTOP names are lowercased. With "GNOME:Unity", each folder yields
    // gnome-mimeapps.list, then unity-mimeapps.list, then mimeapps.list.
    QStringList desktops;
    for (const QString& name :
         qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        desktops << name.toLower();
    // Config folders come before the data folders' applications folders.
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
    // An Exec line that fails to split, or whose first word is a field code, names no program.
    const auto args = SplitExec(entry.exec);
    return args && !args->first().startsWith(QLatin1Char('%'));
}

// The entry a desktop file's first group makes; nullopt when it is not a
// usable application.
std::optional<DesktopEntry> entryFromGroup(const QString& path, const IniGroup& group) {
    // Only a "Desktop Entry" group with Type Application and an Exec key, and without Hidden=true,
    // becomes an entry.
    if (group.name != QLatin1String("Desktop Entry") ||
        group.value(QStringLiteral("Type")) != QLatin1String("Application") ||
        group.value(QStringLiteral("Hidden")) == QLatin1String("true") ||
        !group.has(QStringLiteral("Exec")))
        return std::nullopt;
    DesktopEntry entry{path, group.value(QStringLiteral("Name")),
                       group.value(QStringLiteral("Icon")), group.value(QStringLiteral("Exec"))};
    if (!usable(entry))
        return std::nullopt;
    return entry;
}

// The desktop's association lists and installed applications, each file read
// at most once however many types are asked about.
class Associations {
public:
    // A file is skipped when ReadRegularFile returns nothing for it within kMaxListFileSize, so
    // m_lists can hold fewer files than mimeappsFiles names.
    Associations() {
        for (const QString& file : mimeappsFiles())
            if (const auto bytes = ReadRegularFile(file, kMaxListFileSize))
                m_lists << parseIni(*bytes);
    }

    std::optional<DesktopEntry> find(const QString& mimeType) {
        // An empty type finds nothing.
        if (mimeType.isEmpty())
            return std::nullopt;
        struct Ids {
            QStringList defaults, added, removed;
        };
        QList<Ids> lists;
        // The type is looked up as a key in every group of each list file, and the files keep
        // their precedence order: "text/plain=a.desktop;b.desktop" under Default Applications
        // gives both ids as defaults.
        for (const QList<IniGroup>& groups : m_lists) {
            Ids ids;
            for (const IniGroup& group : groups) {
                const QStringList named = splitList(group.value(mimeType));
                if (group.name == QLatin1String("Default Applications"))
                    ids.defaults << named;
                else if (group.name == QLatin1String("Added Associations"))
                    ids.added << named;
                else if (group.name == QLatin1String("Removed Associations"))
                    ids.removed << named;
            }
            lists << ids;
        }

        // A default names its application outright; the first one installed wins.
        for (const Ids& list : lists)
            for (const QString& id : list.defaults)
                if (auto entry = entryForId(id))
                    return entry;

        // Otherwise an added association, unless a file of higher precedence
        // removed it.
        QSet<QString> removed;
        // A file's removed ids are added to the set only after its own added ids are tried, so a
        // removal blocks additions only in files after it. Defaults ignore removals.
        for (const Ids& list : lists) {
            for (const QString& id : list.added)
                if (!removed.contains(id))
                    if (auto entry = entryForId(id))
                        return entry;
            for (const QString& id : list.removed)
                removed.insert(id);
        }

        // Last, any application that says it handles the type.
        for (const Installed& application : installed()) {
            // An installed entry is passed over if any list file removed it, or if its MimeType
            // list lacks the exact type; the first usable one in installed order wins.
            if (removed.contains(application.id) ||
                !splitList(application.group.value(QStringLiteral("MimeType"))).contains(mimeType))
                continue;
            if (auto entry = entryFromGroup(application.path, application.group))
                return entry;
        }
        return std::nullopt;
    }

private:
    struct Installed {
        QString id;
        QString path;
        IniGroup group; // the file's first group
    };

    // The applications folders' desktop files, the first of each id, in
    // folder order and sorted within a folder; read on first use.
    const QList<Installed>& installed() {
        // The folders are scanned once per Associations object, so a list of types given to
        // DefaultApplication shares one scan.
        if (m_installed)
            return *m_installed;
        m_installed.emplace();
        QSet<QString> seen;
        for (const QString& data : DataFolders()) {
            const QString folder = data + QStringLiteral("/applications");
            QStringList files;
            QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files,
                            QDirIterator::Subdirectories);
            // Each folder contributes at most MaxScannedEntries paths, collected before sorting,
            // so in a larger folder which files are kept depends on iteration order.
            while (it.hasNext() && files.size() < MaxScannedEntries)
                files << it.next();
            files.sort();
            for (const QString& file : files) {
                // The id is the path below the folder with each '/' turned into '-', so
                // kde/foo.desktop becomes kde-foo.desktop, the reverse of resolveIdIn's mapping.
                // seen keeps only the first folder's file for each id.
                const QString id = file.mid(folder.size() + 1).replace(QLatin1Char('/'), '-');
                if (seen.contains(id))
                    continue;
                seen.insert(id);
                // A file that cannot be read still holds its id in seen, so a later folder's file
                // with the same id is not used.
                const auto bytes = ReadRegularFile(file, kMaxListFileSize);
                if (!bytes)
                    continue;
                const QList<IniGroup> groups = parseIni(*bytes);
                // Only the first group is kept; entryFromGroup later checks that it is the Desktop
                // Entry group.
                if (!groups.isEmpty())
                    m_installed->append({id, file, groups.first()});
            }
        }
        return *m_installed;
    }

    QList<QList<IniGroup>> m_lists; // the mimeapps.list files in order of precedence
    std::optional<QList<Installed>> m_installed;
};

} // namespace

std::optional<DesktopEntry> ReadDesktopEntry(const QString& path) {
    const auto bytes = ReadRegularFile(path, kMaxListFileSize);
    if (!bytes)
        return std::nullopt;
    const QList<IniGroup> groups = parseIni(*bytes);
    if (groups.isEmpty())
        return std::nullopt;
    return entryFromGroup(path, groups.first());
}

std::optional<DesktopEntry> DefaultApplication(const QString& mimeType) {
    // Each call builds a fresh Associations, so the list files are read again every time.
    return Associations().find(mimeType);
}

std::optional<DesktopEntry> DefaultApplication(const QStringList& mimeTypes) {
    // One Associations serves all the types; they are tried in the given order, and the first type
    // that finds an entry wins.
    Associations associations;
    for (const QString& type : mimeTypes)
        if (auto entry = associations.find(type))
            return entry;
    return std::nullopt;
}

std::optional<QStringList> SplitExec(const QString& exec) {
    // First the escapes every string value of a desktop entry may hold.
    QString text;
    text.reserve(exec.size());
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        // A lone backslash at the very end is kept as it is.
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
        // An unquoted space, tab or newline ends an argument, and a run of them makes no empty
        // arguments. A "\s" escape has already become a plain space, so it separates words too.
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
            if (inArgument)
                args << current;
            current.clear();
            inArgument = false;
            continue;
        }
        // A quote mark starts or continues an argument: "" alone gives one empty argument, and a"b
        // c"d gives the single argument "ab cd".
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
            // Inside quotes a backslash escapes only '"', '`', '$' and '\'; before any other
            // character it stays as a literal backslash.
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
        // An unclosed quote makes the whole line fail to parse.
        if (!closed)
            return std::nullopt;
    }
    if (inArgument)
        args << current;
    // A blank Exec line gives nullopt, so any result has a first() to read.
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
        // %i becomes the two arguments "--icon" and the icon, or nothing when the entry has no
        // icon.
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
            // Inside an argument every %f or %u inserts the target, even after it has been placed:
            // "--file=%f" becomes "--file=/tmp/x".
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
        // An argument made only of dropped codes, such as "%d", vanishes; an argument that is
        // empty for another reason, such as "" from quotes, is kept.
        if (out.isEmpty() && dropped)
            continue;
        args << out;
    }
    // A first argument emptied by expansion leaves no program to run.
    if (args.isEmpty() || args.first().isEmpty())
        return std::nullopt;
    // When no code took the target it is appended at the end, so "prog" with "/tmp/x" becomes
    // "prog /tmp/x".
    if (!targetPlaced && !target.isEmpty())
        args << target;
    return args;
}

} // namespace stoupe
