/*
 * Tests the update request: CollectFileVersions walks a base folder into FileVersionRecord
 * entries, UpdateQueryText numbers their fields into a query, and RequestUpdate either gives the
 * browser that query as an address or writes a posting page with UpdatePostingPage and
 * WriteUpdatePage and opens the file. FakeDesktop provides the applications, default handlers and
 * temporary folder, and records which programs ran with what arguments; UpdateResultMessage turns
 * each result into the title and text shown.
 */
#include "FakeDesktop.h"
#include "app/AnsiCodePage.h"
#include "update/FileInfo.h"
#include "update/Updates.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>
#include <unistd.h>

using namespace stoupe;
using stoupe::test::FakeDesktop;

namespace {

// A stand-in for the percent-encoding of the transfer layer: enough to tell
// encoded fields from bare ones.
QString encode(const QString& text) {
    // % is replaced first, so the % signs that the later replacements add are not escaped again.
    return QString(text).replace("%", "%25").replace(" ", "%20").replace("&", "%26");
}

// Numbers are narrowed to qint16; the date defaults to the zero date.
FileVersionRecord record(const QString& name, int major, int minor, int revision,
                         QDateTime date = ZeroDate()) {
    FileVersionRecord r;
    r.Name = name;
    r.Major = qint16(major);
    r.Minor = qint16(minor);
    r.Revision = qint16(revision);
    r.Date = date;
    return r;
}

// The hidden fields of a posted page: field number -> value, entities undone.
std::map<int, QString> postedFields(const QString& page, int* count) {
    // A value holding ', < or > does not match, so the match count shows whether escaping kept
    // every field whole.
    static const QRegularExpression input(
        "<input type=hidden value='Value: ([^'<>]*)' name='(\\d+)'>");
    std::map<int, QString> fields;
    *count = 0;
    for (auto it = input.globalMatch(page); it.hasNext();) {
        const auto match = it.next();
        QString value = match.captured(1);
        value.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
        // &amp; is undone last, so a text such as &amp;lt; becomes &lt; and not <.
        value.replace("&#39;", "'").replace("&amp;", "&");
        fields[match.captured(2).toInt()] = value;
        ++*count;
    }
    return fields;
}

// A file that cannot be opened reads as an empty string.
QString readAnsi(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? fromAnsi(file.readAll()) : QString();
}

// The tree holds libraries, programs, an MPEG file, a file without extension, a library under a
// dot-folder and an AVI with a set modification time; the reader looks versions up by file name.
// Five records come back, named relative to the base with backslashes, with the program record
// last; a library takes the zero date, the video keeps its file time, a program with no version
// block gets Major 0, and .mpg is left out.
TEST(CollectFileVersions, ReportsLibrariesProgramsAndVideosUnderTheBaseFolder) {
    QTemporaryDir base;
    const QString root = base.path();
    auto make = [&](const QString& relative) {
        QDir().mkpath(QFileInfo(root + '/' + relative).absolutePath());
        QFile file(root + '/' + relative);
        file.open(QIODevice::WriteOnly);
        return file.fileName();
    };
    make("Lang/EN/TextCore.dll");
    make("Readme.EXE");
    make("clip.mpg");
    make("vellamor-stoupe");
    make(".cache/hidden.dll");
    const QString video = make("Neutral/intro.AVI");
    const QDateTime filmed(QDate(2024, 3, 9), QTime(17, 5, 42));
    {
        QFile touch(video);
        touch.open(QIODevice::ReadWrite);
        touch.setFileTime(filmed, QFileDevice::FileModificationTime);
    }
    // A link back up must not make the walk endless.
    ASSERT_EQ(::symlink(QFile::encodeName(root), QFile::encodeName(root + "/Lang/loop")), 0);

    // TextCore.dll gets revision 53; hidden.dll gets 3 * 256 + 4 = 772, which still fits a qint16,
    // so the library under the dot-folder keeps its full revision.
    std::map<QString, VerInfo> versions = {{"TextCore.dll", {1, 2, 53}},
                                           {"hidden.dll", {4, 0, 3 * 256 + 4}}};
    const VersionBlockReader reader = [&](const QString& path) -> std::optional<VerInfo> {
        const auto it = versions.find(QFileInfo(path).fileName());
        if (it == versions.end())
            return std::nullopt;
        return it->second;
    };
    const FileVersionRecord program = ProgramRecord(1, 2, 53, "/opt/x/vellamor-stoupe");
    EXPECT_EQ(program.Name, "vellamor-stoupe");

    QList<FileVersionRecord> list;
    ASSERT_TRUE(CollectFileVersions(root + "/", program, reader, list));
    std::map<QString, FileVersionRecord> byName;
    for (const FileVersionRecord& r : list)
        byName[r.Name] = r;
    EXPECT_EQ(list.size(), 5);
    EXPECT_EQ(byName.size(), 5u);
    EXPECT_EQ(list.last().Name, "vellamor-stoupe");
    EXPECT_EQ(byName["Lang\\EN\\TextCore.dll"].Revision, 53);
    EXPECT_EQ(byName["Lang\\EN\\TextCore.dll"].Date, ZeroDate());
    EXPECT_EQ(byName[".cache\\hidden.dll"].Revision, 772);
    EXPECT_EQ(byName["Readme.EXE"].Major, 0);
    EXPECT_EQ(byName["Neutral\\intro.AVI"].Date, filmed);
    EXPECT_EQ(byName.count("clip.mpg"), 0u);

    // A revision beyond 16 bits fails the whole collection.
    versions["hidden.dll"] = {4, 0, 128 * 256};
    EXPECT_FALSE(CollectFileVersions(root, program, reader, list));
    // A missing base folder fails as well.
    EXPECT_FALSE(CollectFileVersions(root + "/missing", program, reader, list));
}

TEST(UpdateQuery, DatesAndTheQueryText) {
    // The second argument gives the date and time separators; empty braces give the slash and
    // colon defaults.
    EXPECT_EQ(DateText(ZeroDate(), {}), "30/12/99 00:00:00");
    EXPECT_EQ(DateText(QDateTime(QDate(2007, 1, 5), QTime(9, 8, 7)), {'.', '-'}),
              "05.01.07 09-08-07");
    const QList<FileVersionRecord> list = {record("Lang\\EN\\Text Core.dll", 1, 2, 53),
                                           record("vellamor-stoupe", 1, 2, 53)};
    // Field 0 is 5, then each record takes five numbered fields (name, major, minor, revision and
    // date), and the encoding function is applied to values such as the spaces in name and date.
    EXPECT_EQ(UpdateQueryText(list, encode, {}),
              "0=5&1=Lang\\EN\\Text%20Core.dll&2=1&3=2&4=53&5=30/12/99%2000:00:00"
              "&6=vellamor-stoupe&7=1&8=2&9=53&10=30/12/99%2000:00:00");
}

// The site and one record whose name is padded to give an address of exactly
// `length` characters.
QList<FileVersionRecord> listForAddress(const QString& site, int length) {
    // Measures the address with a one-letter name, then pads that name with x so the whole address
    // comes to exactly `length` characters; this relies on encode leaving x unchanged.
    QList<FileVersionRecord> list = {record("a", 1, 2, 3), record("vellamor-stoupe", 1, 2, 53)};
    const int base = int((site + kUpdatePage + "?" + UpdateQueryText(list, encode, {})).size());
    list[0].Name += QString(length - base, 'x');
    return list;
}

TEST(RequestUpdate, AnAddressBelow1000CharactersGoesToTheBrowserAsIs) {
    const QString site = "https://upload.example.test:8080";
    for (int length : {999, 1000}) {
        SCOPED_TRACE(length);
        FakeDesktop desktop;
        desktop.addApplication("web.desktop", desktop.recorder("web", "browser") + " %u");
        desktop.setDefault("text/html", "web.desktop");
        const QList<FileVersionRecord> list = listForAddress(site, length);
        int code = -1;
        ASSERT_EQ(RequestUpdate(list, site, encode, code, {}), OpenStarted);
        const QStringList received = desktop.arguments("browser");
        ASSERT_EQ(received.size(), 1);
        const QString pageFile = desktop.path("tmp/vellamor-stoupe-" +
                                              QString::number(::geteuid()) + "/" + kUpdatePageFile);
        // At 999 characters the address goes to the browser itself and no page is written; at 1000
        // the browser gets the file URL of a posting page in the per-user folder, holding the form
        // and 11 hidden fields with unencoded values.
        if (length == 999) {
            EXPECT_EQ(received[0].size(), 999);
            EXPECT_TRUE(received[0].startsWith(site + kUpdatePage + "?0=5&1=axxx"));
            EXPECT_FALSE(QFile::exists(pageFile));
        } else {
            EXPECT_EQ(received[0], QUrl::fromLocalFile(pageFile).toString(QUrl::FullyEncoded));
            const QString page = readAnsi(pageFile);
            EXPECT_TRUE(page.contains("<form name='frmPostData' action='" + site + kUpdatePage +
                                      "' method='post'>\r\n\r\n<input"));
            int count = 0;
            const auto fields = postedFields(page, &count);
            EXPECT_EQ(count, 11);
            EXPECT_EQ(fields.at(0), "5");
            EXPECT_EQ(fields.at(1), list[0].Name);
            EXPECT_EQ(fields.at(5), "30/12/99 00:00:00");
            EXPECT_EQ(fields.at(6), "vellamor-stoupe");
            EXPECT_EQ(fields.at(9), "53");
        }
    }
}

TEST(UpdatePostingPage, LinesAndEscapedValues) {
    const QString hostile = "it's <b>\"bold\"</b> & <script>x()</script>.dll";
    const QList<FileVersionRecord> list = {record(hostile, 7, 8, 9),
                                           record("caf\u00e9 \u20ac\u4e2d", 1, 2, 53)};
    // The action address holds a quote to show that it is written as &#39;.
    const QByteArray bytes = UpdatePostingPage(list, "http://h'x", {});
    const QString page = fromAnsi(bytes);
    const QStringList lines = page.split("\r\n");
    ASSERT_EQ(lines.size(), 16); // one line of fields per record
    EXPECT_EQ(lines[0], "<HTML>");
    EXPECT_EQ(lines[5], "<form name='frmPostData' action='http://h&#39;x" + QString(kUpdatePage) +
                            "' method='post'>");
    EXPECT_EQ(lines[6], "");
    EXPECT_TRUE(lines[7].startsWith("<input type=hidden value='Value: 5' name='0'><input"));
    // The one character the ANSI bytes cannot carry comes back as ?, while é and € survive.
    EXPECT_TRUE(
        lines[8].startsWith("<input type=hidden value='Value: caf\u00e9 \u20ac?' name='6'>"));
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[13], "      document.forms['frmPostData'].submit()");
    EXPECT_EQ(lines[15], "</HTML>");
    EXPECT_FALSE(bytes.endsWith("\n"));
    // The hostile name comes back whole and adds no markup of its own.
    int count = 0;
    const auto fields = postedFields(page, &count);
    EXPECT_EQ(count, 11);
    EXPECT_EQ(fields.at(1), hostile);
    // Only the page's own script tag and its 11 inputs are found, so the name's markup was
    // escaped.
    EXPECT_EQ(page.count("<script"), 1);
    EXPECT_EQ(page.count("<input"), 11);
}

// The page's per-user folder, named with the effective user id, under the fake desktop's tmp.
QString pageFolder(const FakeDesktop& desktop) {
    return desktop.path("tmp/vellamor-stoupe-" + QString::number(::geteuid()));
}

// The page folder is made world-writable and holds a link at the page's name pointing at another
// file. WriteUpdatePage must leave that file's content alone, put a regular file in place of the
// link, and leave file and folder with no group or other bits, which is the 0x0077 mask of Qt's
// permission flags.
TEST(WriteUpdatePage, ReplacesPlantedLinksAndOldPagesWithAPrivateFile) {
    FakeDesktop desktop;
    const QString folder = pageFolder(desktop);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder), 0777), 0);
    desktop.write("victim", "keep me");
    ASSERT_EQ(::symlink(QFile::encodeName(desktop.path("victim")),
                        QFile::encodeName(folder + "/" + kUpdatePageFile)),
              0);

    const QString path = WriteUpdatePage("new page");
    ASSERT_EQ(path, folder + "/" + kUpdatePageFile);
    EXPECT_EQ(readAnsi(desktop.path("victim")), "keep me");
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(readAnsi(path), "new page");
    EXPECT_EQ(QFileInfo(path).permissions() & 0x0077, 0);
    EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, 0);

    // A shorter page replaces the whole of the longer one; nothing is left over.
    EXPECT_EQ(WriteUpdatePage("short"), path);
    EXPECT_EQ(readAnsi(path), "short");
    // One file, hidden ones counted, remains after the rewrite.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// When the page folder itself is a link, WriteUpdatePage returns an empty path and writes nothing
// into the linked folder.
TEST(WriteUpdatePage, RefusesAFolderThatIsALink) {
    FakeDesktop desktop;
    QDir().mkpath(desktop.path("theirs"));
    ASSERT_EQ(::symlink(QFile::encodeName(desktop.path("theirs")),
                        QFile::encodeName(pageFolder(desktop))),
              0);
    EXPECT_EQ(WriteUpdatePage("page"), "");
    EXPECT_TRUE(QDir(desktop.path("theirs")).isEmpty());
}

// Each row prepares the desktop, requests an update with an address of the given length, and
// checks the result, the message built from it and the returned code, and whether the recorded
// browser ran. Length 1500 forces a page file, so a TMPDIR that does not exist gives
// OpenFileMissing.
TEST(RequestUpdate, ResultsAndTheirMessages) {
    struct Row {
        const char* what;
        int length;
        std::function<void(FakeDesktop&)> setUp;
        int result;
        QString title;
        QString text;
    } rows[] = {
        {"browser started", 500,
         [](FakeDesktop& d) {
             d.addApplication("web.desktop", d.recorder("web", "browser") + " %u", "text/html");
         },
         OpenStarted, "Update", "Please close this program before installing the update"},
        {"no browser", 500, [](FakeDesktop&) {}, OpenNoProgram, "Web Browser Not Found",
         "Could not find associated Browser (0)"},
        {"browser did not run", 500,
         [](FakeDesktop& d) { d.addApplication("web.desktop", "/nowhere/web %u", "text/html"); },
         OpenNotStarted, "Web Browser did not run", "Web Page not Opened (2)"},
        {"no temporary folder", 1500,
         [](FakeDesktop& d) {
             d.addApplication("web.desktop", d.recorder("web", "browser") + " %u", "text/html");
             qputenv("TMPDIR", QFile::encodeName(d.path("no/such/folder")));
         },
         OpenFileMissing, "System Problem", "Temp file cannot be created"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FakeDesktop desktop;
        row.setUp(desktop);
        int code = -1;
        const int result =
            RequestUpdate(listForAddress("http://h", row.length), "http://h", encode, code, {});
        EXPECT_EQ(result, row.result);
        const UpdateMessage message = UpdateResultMessage(result, code);
        EXPECT_EQ(message.title, row.title);
        EXPECT_EQ(message.text, row.text);
        EXPECT_EQ(desktop.ran("browser"), row.result == OpenStarted);
    }
}

} // namespace
