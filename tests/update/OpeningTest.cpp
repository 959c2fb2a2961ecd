/*
 * These tests check how the update code finds and starts programs on an XDG desktop: it splits a
 * desktop entry's Exec line into arguments, picks a type's default application from mimeapps.list
 * files and application entries, opens a browser or the help document, and finds the user's
 * documents folder. Each test that touches files first builds a FakeDesktop, whose environment and
 * program launcher point into a temporary folder and are restored when it goes out of scope.
 * Recorder scripts write what they received to .args files, which the test reads right after the
 * call returns. Launch rows pair a setup step with the expected result, error code, and which of
 * the program or the opener ran.
 */
#include "FakeDesktop.h"
#include "update/DesktopEntries.h"
#include "update/DocumentsFolder.h"
#include "update/Help.h"
#include "update/StartBrowser.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

using namespace stoupe;
using stoupe::test::FakeDesktop;

namespace {

std::string joined(const std::optional<QStringList>& args) {
    return args ? args->join(" | ").toStdString() : "<none>";
}

TEST(DesktopEntries, ExecLinesSplitIntoArgumentsWithFieldCodesExpanded) {
    const DesktopEntry entry{"/apps/reader.desktop", "Reader", "reader-icon", {}};
    const QString doc = "/home/u/Lang/EN/Online Help.pdf";
    const QString url = "http://h/p?a=1&b=x y";
    struct Row {
        QString exec;
        QString target;
        QStringList expected;
    } rows[] = {
        {"browser %u", url, {"browser", url}},
        {R"("/opt/my browser/run" --new %U)", url, {"/opt/my browser/run", "--new", url}},
        {R"(reader "--title=a \"b\" \$HOME \\ \`x\`" %f)",
         doc,
         {"reader", R"(--title=a "b" $HOME \ `x`)", doc}},
        {"reader", doc, {"reader", doc}},
        {"reader --file=%f", doc, {"reader", "--file=" + doc}},
        {"reader %u", doc, {"reader", "file:///home/u/Lang/EN/Online%20Help.pdf"}},
        {"app %i %c %k 100%% %d %F %U",
         doc,
         {"app", "--icon", "reader-icon", "Reader", "/apps/reader.desktop", "100%", doc}},
        {R"(sh\s-c "x;y")", doc, {"sh", "-c", "x;y", doc}},
        {"a;b|c $(rm) %f", doc, {"a;b|c", "$(rm)", doc}},
        {R"(prog "unterminated %f)", doc, {"<none>"}},
        {"   ", doc, {"<none>"}},
        {"%f", doc, {"<none>"}},
        {"%u --x", url, {"<none>"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.exec.toStdString());
        // Only exec changes, so %c, %i and %k expand to the same values in every row.
        DesktopEntry withExec = entry;
        withExec.exec = row.exec;
        EXPECT_EQ(joined(ExpandExec(withExec, row.target)), joined(row.expected));
    }
}

TEST(DesktopEntries, TheDefaultApplicationFollowsTheDesktopsPrecedence) {
    FakeDesktop desktop;
    const QString type = "application/pdf";
    EXPECT_FALSE(DefaultApplication(type));

    // An application that only says it handles the type.
    desktop.addApplication("scanned.desktop", "scanned %f", type, "share");
    // The entry lies in a system data folder, and with no mimeapps.list its MimeType line alone
    // makes it the default.
    EXPECT_EQ(DefaultApplication(type)->exec, "scanned %f");

    // A removed association hides it.
    desktop.setMimeapps("[Removed Associations]\napplication/pdf=scanned.desktop;\n");
    EXPECT_FALSE(DefaultApplication(type));

    // Added associations, then defaults; uninstalled and hidden ids are passed over.
    desktop.addApplication("added.desktop", "added %f");
    // Hidden=true makes this id unusable when a list names it later.
    desktop.write("data/applications/hidden.desktop",
                  "[Desktop Entry]\nType=Application\nHidden=true\nExec=hidden %f\n");
    // missing.desktop is not installed, so the next id in the same list is taken.
    desktop.setMimeapps("[Added Associations]\napplication/pdf=missing.desktop;added.desktop\n");
    EXPECT_EQ(DefaultApplication(type)->exec, "added %f");
    // The subfolder joins the file name with a dash, so this entry answers to
    // vendor-reader.desktop.
    desktop.write("data/applications/vendor/reader.desktop",
                  "[Desktop Entry]\nType=Application\nExec=vendor-reader %f\n");
    desktop.write("etc-xdg/mimeapps.list",
                  "[Default Applications]\napplication/pdf=vendor-reader.desktop\n");
    // The user's defaults name only the hidden entry and a path-like id, so both are rejected. The
    // expected result shows that the system default in etc-xdg then comes before the user's added
    // association.
    desktop.write("config/mimeapps.list",
                  "[Default Applications]\napplication/pdf=hidden.desktop;../x.desktop;\n"
                  "[Added Associations]\napplication/pdf=added.desktop\n");
    EXPECT_EQ(DefaultApplication(type)->exec, "vendor-reader %f");

    // The desktop's own list comes before the plain one.
    qputenv("XDG_CURRENT_DESKTOP", "Test:Other");
    // Only the second desktop name has a list here, so the lookup tries the names in turn.
    // FakeDesktop restores XDG_CURRENT_DESKTOP afterwards.
    desktop.write("config/other-mimeapps.list",
                  "[Default Applications]\napplication/pdf=added.desktop\n");
    EXPECT_EQ(DefaultApplication(type)->exec, "added %f");
}

TEST(DesktopEntries, HostileFilesAreSkippedWithoutWaiting) {
    FakeDesktop desktop;
    // A pipe where the list should be would block a plain open.
    ASSERT_EQ(::mkfifo(QFile::encodeName(desktop.path("config/mimeapps.list")), 0600), 0);
    // One byte over kMaxListFileSize, so this list is refused for its size.
    desktop.write("etc-xdg/mimeapps.list", QByteArray(kMaxListFileSize + 1, '['));
    desktop.write("data/applications/mimeapps.list",
                  QByteArray("\0\xff[Default Applications\n=\ntext/html=;;;\n", 40));
    // The open quote cannot be closed, so this Exec line cannot be split.
    desktop.write("data/applications/broken.desktop",
                  "[Desktop Entry]\nType=Application\nExec=\"open quote %u\nMimeType=text/html\n");
    // [Desktop Entry] is not the first group, so this file is not read as an entry.
    desktop.write("data/applications/notfirst.desktop",
                  "[Other]\n[Desktop Entry]\nType=Application\nExec=b %u\nMimeType=text/html\n");
    EXPECT_FALSE(DefaultApplication("text/html"));
    int code = -1;
    // No application is found, and the opener path was never created, so the result is
    // OpenNoProgram.
    EXPECT_EQ(OpenInBrowser("http://", "h/", code), OpenNoProgram);
}

// setUp prepares the desktop, and result and code are what the open call must return. The flags
// say whether the program's recorder and the opener's recorder wrote their .args files.
struct Launch {
    const char* what;
    std::function<void(FakeDesktop&)> setUp;
    int result;
    int code;
    bool programRan;
    bool openerRan;
};

TEST(OpenInBrowser, ResultsAndWhatTheBrowserReceives) {
    // The address carries %20, an ampersand and both kinds of quote, and it must still reach the
    // program as a single unchanged argument.
    const QString address = "/start/_mem/forgotpass.asp?flash=ok&cn=a%20b'c\"d";
    const Launch rows[] = {
        {"browser started",
         [](FakeDesktop& d) {
             d.addApplication("web.desktop", "\"" + d.recorder("web", "browser") + "\" --new %u");
             d.setDefault("text/html", "web.desktop");
         },
         OpenStarted, 0, true, false},
        {"no browser", [](FakeDesktop&) {}, OpenNoProgram, 0, false, false},
        {"browser missing, the desktop's opener takes the address",
         [](FakeDesktop& d) {
             // No default is set, so the MimeType line picks this entry. Its program does not
             // exist, so the call falls back to the opener, which receives only the address, and
             // the code is set to 0.
             d.addApplication("web.desktop", d.path("bin/gone") + " %u", "text/html");
             d.recorder("opener", "opener");
         },
         OpenStarted, 0, false, true},
        {"browser may not be run, no opener",
         [](FakeDesktop& d) {
             // The file exists but is not a program and has no execute permission. With no opener
             // the row expects OpenNotStarted with ENOENT.
             d.write("bin/plain", "not a program");
             d.addApplication("web.desktop", d.path("bin/plain") + " %u");
             d.setDefault("text/html", "web.desktop");
         },
         OpenNotStarted, ENOENT, false, false},
    };
    for (const Launch& row : rows) {
        SCOPED_TRACE(row.what);
        FakeDesktop desktop;
        row.setUp(desktop);
        // Starting at -1 shows that every outcome, success included, writes the code.
        int code = -1;
        EXPECT_EQ(OpenInBrowser("http://upload.example.test", address, code), row.result);
        EXPECT_EQ(code, row.code);
        EXPECT_EQ(desktop.ran("browser"), row.programRan);
        EXPECT_EQ(desktop.ran("opener"), row.openerRan);
        const QString received = "http://upload.example.test" + address;
        if (row.programRan) {
            EXPECT_EQ(desktop.arguments("browser"), QStringList({"--new", received}));
        }
        if (row.openerRan) {
            EXPECT_EQ(desktop.arguments("opener"), QStringList{received});
        }
    }
}

TEST(OpenInBrowser, ALocalPageMustExist) {
    FakeDesktop desktop;
    desktop.addApplication("web.desktop", desktop.recorder("web", "browser") + " %f");
    desktop.setDefault("text/html", "web.desktop");
    int code = -1;
    // With no server, the local page must exist before anything starts. A missing page gives
    // OpenFileMissing with ENOENT, and the browser stays unrun.
    EXPECT_EQ(OpenInBrowser({}, desktop.path("tmp/none.htm"), code), OpenFileMissing);
    EXPECT_EQ(code, ENOENT);
    EXPECT_FALSE(desktop.ran("browser"));
    desktop.write("tmp/page one.htm", "<HTML>");
    EXPECT_EQ(OpenInBrowser({}, desktop.path("tmp/page one.htm"), code), OpenStarted);
    // The blank in the file name does not split the path passed through %f.
    EXPECT_EQ(desktop.arguments("browser"), QStringList{desktop.path("tmp/page one.htm")});
}

TEST(OpenInBrowser, AProgramPathWithBlanksAndShellCharactersIsNeverInterpreted) {
    FakeDesktop desktop;
    // The program's file name holds a blank, a semicolon, $() and &. Each $ is escaped so that,
    // once the entry file's escaping and the Exec quoting are undone, the path is exact.
    const QString program = desktop.recorder("my browser;$(touch pwned)&", "browser");
    QString quoted = program;
    quoted.replace("$", "\\\\$");
    desktop.addApplication("web.desktop", "\"" + quoted + "\" \"--profile=a b\" %u");
    desktop.setDefault("text/html", "web.desktop");
    int code = -1;
    ASSERT_EQ(OpenInBrowser("http://h", "/p?x=`id`;$(id)", code), OpenStarted);
    EXPECT_EQ(desktop.arguments("browser"),
              QStringList({"--profile=a b", "http://h/p?x=`id`;$(id)"}));
    // A pwned file would appear only if a shell had run the $(touch pwned) in the program name.
    EXPECT_FALSE(QFile::exists(desktop.path("bin/pwned")));
    EXPECT_FALSE(QFile::exists("pwned"));
}

TEST(ShowHelp, TheHelpDocumentOpensInTheRegisteredReaderOrSaysWhyNot) {
    const QString language = "Lang/EN 'one' & \"two\"";
    const Launch rows[] = {
        {"reader started",
         [](FakeDesktop& d) {
             d.addApplication("pdf.desktop", "\"" + d.recorder("pdf reader", "reader") + "\" %f");
             d.setDefault("application/pdf", "pdf.desktop");
         },
         OpenStarted, 0, true, false},
        {"no reader", [](FakeDesktop&) {}, OpenNoProgram, 0, false, false},
        {"reader may not be run",
         [](FakeDesktop& d) {
             d.write("bin/reader", "#!/bin/sh\n");
             d.addApplication("pdf.desktop", d.path("bin/reader") + " %f", "application/pdf");
         },
         OpenNotStarted, EACCES, false, false},
        {"no document",
         [](FakeDesktop& d) {
             QFile::remove(d.path("Lang/EN 'one' & \"two\"/Online Help.pdf"));
             d.addApplication("pdf.desktop", d.recorder("pdf", "reader") + " %f",
                              "application/pdf");
         },
         OpenFileMissing, ENOENT, false, false},
    };
    // Titles are indexed by the result value, so OpenStarted, OpenNoProgram, OpenNotStarted and
    // OpenFileMissing are taken to be 0 to 3.
    const QStringList titles = {"", "Acrobat Reader Not Found", "Problem opening Instructions",
                                "Problem opening Instructions"};
    for (const Launch& row : rows) {
        SCOPED_TRACE(row.what);
        FakeDesktop desktop;
        // The help document is written before setUp so that the no-document row can delete it
        // again.
        desktop.write(language + "/Online Help.pdf", "%PDF-1.4\n");
        row.setUp(desktop);
        const QString folder = desktop.path(language);
        const QString document = folder + "/Online Help.pdf";

        QStringList shown;
        ShowHelpDocument(
            folder, [&](const QString& text, const QString& title) { shown << title << text; });
        // On success no message is shown, and the reader receives the document path.
        if (row.result == OpenStarted) {
            EXPECT_TRUE(shown.isEmpty());
            EXPECT_EQ(desktop.arguments("reader"), QStringList{document});
        } else {
            ASSERT_EQ(shown.size(), 2);
            EXPECT_EQ(shown[0], titles[row.result]);
            // The no-program text names kPdfReaderAddress. The other two failures name the full
            // document path, followed by a trailing blank.
            if (row.result == OpenNoProgram)
                EXPECT_EQ(shown[1], "You will need to install the Acrobat PDF reader (" +
                                        QString(kPdfReaderAddress) + ") to read the instructions.");
            else
                EXPECT_EQ(shown[1],
                          (row.result == OpenNotStarted ? "Unable to open" : "Cannot find") +
                              QString(" the written instructions (") + document + ") ");
            EXPECT_FALSE(desktop.ran("reader"));
        }
        int code = -1;
        // OpenDocument, given the same folder and file name, must give the row's result and error
        // code.
        EXPECT_EQ(OpenDocument(folder, "Online Help.pdf", code), row.result);
        EXPECT_EQ(code, row.code);
    }
}

TEST(CommandForType, NamesTheProgramOfTheTypesDefaultApplication) {
    FakeDesktop desktop;
    desktop.addApplication("pdf.desktop", R"("/opt/pdf reader/bin/read" --fast %f)");
    desktop.setDefault("application/pdf", "pdf.desktop");
    // An extension with a dot, an upper-case bare extension and a MIME type all lead to the same
    // entry. Only the unquoted program is returned, without its arguments.
    for (const QString type : {".pdf", "PDF", "application/pdf"}) {
        SCOPED_TRACE(type.toStdString());
        EXPECT_EQ(CommandForType(type), "/opt/pdf reader/bin/read");
    }
    // .htm is a known type with no application, so it gives an empty string, like an unknown or
    // empty type.
    EXPECT_EQ(CommandForType(".htm"), "");
    EXPECT_EQ(CommandForType(".no-such-type"), "");
    EXPECT_EQ(CommandForType(""), "");
}

// An absolute value stays inside the fake root once @ROOT@ is replaced. With no file, or a
// relative, unterminated or garbage value, the folder falls back to Documents under HOME. $HOME is
// expanded and \" and \$ are undone, while "$HOME/" alone gives no folder.
TEST(MyDocumentsFolder, ComesFromUserDirsAndIsMadeWhenMissing) {
    struct Row {
        const char* what;
        QByteArray userDirs; // "" for no file
        QString expected;    // relative to the fake root; "" for none
    } rows[] = {
        {"no user-dirs.dirs", "", "home/Documents"},
        {"under home", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/My Papers\"\n",
         "home/My Papers"},
        {"quoting undone", "XDG_DOCUMENTS_DIR=\"$HOME/a \\\"b\\\" \\$c\"\n", "home/a \"b\" $c"},
        {"absolute", "# comment\nXDG_DOCUMENTS_DIR=\"@ROOT@/elsewhere/docs\"\n", "elsewhere/docs"},
        {"switched off", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", ""},
        {"relative is ignored", "XDG_DOCUMENTS_DIR=\"Docs\"\n", "home/Documents"},
        {"unterminated is ignored", "XDG_DOCUMENTS_DIR=\"$HOME/Half\n", "home/Documents"},
        {"garbage", QByteArray("\0\xff\xfe=\"\n", 7), "home/Documents"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FakeDesktop desktop;
        if (!row.userDirs.isEmpty())
            desktop.write(
                "config/user-dirs.dirs",
                QByteArray(row.userDirs).replace("@ROOT@", QFile::encodeName(desktop.root())));
        const QString folder = MyDocumentsFolder();
        if (row.expected.isEmpty()) {
            EXPECT_EQ(folder, "");
        } else {
            EXPECT_EQ(folder, desktop.path(row.expected));
            // A returned folder must exist afterwards, so MyDocumentsFolder creates it when it is
            // missing.
            EXPECT_TRUE(QFileInfo(folder).isDir());
        }
    }
}

// A pipe in place of user-dirs.dirs must not block the read. The fallback path is taken by a plain
// file, so no folder can be returned or made.
TEST(MyDocumentsFolder, APipeForUserDirsOrAFileInTheWayGiveNoFolder) {
    FakeDesktop desktop;
    ASSERT_EQ(::mkfifo(QFile::encodeName(desktop.path("config/user-dirs.dirs")), 0600), 0);
    desktop.write("home/Documents", "a file, not a folder");
    EXPECT_EQ(MyDocumentsFolder(), "");
}

} // namespace
