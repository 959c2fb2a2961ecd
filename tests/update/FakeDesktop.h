#pragma once

// A private desktop for one test: HOME, TMPDIR and the XDG folders point into
// a fresh folder; programs are registered as .desktop files whose Exec is a
// small script writing its arguments, one a line, to <name>.args; the
// program launcher runs them to the end before returning, so a test reads
// what a program received without waiting. Nothing real is ever started:
// the desktop's opener is a path in the folder that exists only when the
// test makes it.

#include "update/StartBrowser.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <map>

namespace stoupe::test {

class FakeDesktop {
public:
    FakeDesktop() {
        for (const char* name : kVariables) {
            if (qEnvironmentVariableIsSet(name))
                m_saved[name] = qgetenv(name);
        }
        const QString root = m_dir.path();
        set("HOME", root + "/home");
        set("XDG_CONFIG_HOME", root + "/config");
        set("XDG_DATA_HOME", root + "/data");
        set("XDG_CONFIG_DIRS", root + "/etc-xdg");
        set("XDG_DATA_DIRS", root + "/share");
        set("TMPDIR", root + "/tmp");
        qunsetenv("XDG_CURRENT_DESKTOP");
        for (const char* sub : {"home", "config", "data/applications", "etc-xdg",
                                "share/applications", "share/mime/packages", "tmp", "bin"})
            QDir().mkpath(root + '/' + sub);
        // The MIME types the tests open, read by Qt's MIME database from here.
        write("share/mime/packages/test.xml", kMimePackage);

        m_savedLauncher = programLauncher();
        programLauncher().start = [](const QString& program, const QStringList& args) {
            QProcess process;
            process.start(program, args);
            if (!process.waitForStarted())
                return false;
            process.waitForFinished();
            return true;
        };
        programLauncher().opener = root + "/bin/opener";
    }
    ~FakeDesktop() {
        programLauncher() = m_savedLauncher;
        for (const char* name : kVariables) {
            if (m_saved.count(name))
                qputenv(name, m_saved[name]);
            else
                qunsetenv(name);
        }
    }
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    QString root() const { return m_dir.path(); }
    QString path(const QString& relative) const { return m_dir.path() + '/' + relative; }

    void write(const QString& relative, const QByteArray& content) const {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile file(full);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
    }

    // A script at bin/<file> that writes its arguments to <name>.args.
    QString recorder(const QString& file, const QString& name) const {
        const QString script = path("bin/" + file);
        write("bin/" + file, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                 QFile::encodeName(path(name + ".args")) + "'\n");
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        return script;
    }

    // The arguments a recorder received; empty when it never ran.
    QStringList arguments(const QString& name) const {
        QFile file(path(name + ".args"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        lines.removeLast();
        return lines;
    }
    bool ran(const QString& name) const { return QFile::exists(path(name + ".args")); }

    // An application entry in applications/ of `folder` ("data" or "share").
    void addApplication(const QString& id, const QString& exec, const QString& mimeTypes = {},
                        const QString& folder = "data") const {
        QByteArray entry = "[Desktop Entry]\nType=Application\nName=" + id.toUtf8() +
                           "\nExec=" + exec.toUtf8() + "\n";
        if (!mimeTypes.isEmpty())
            entry += "MimeType=" + mimeTypes.toUtf8() + "\n";
        write(folder + "/applications/" + id, entry);
    }

    // mimeapps.list in the user's configuration folder.
    void setMimeapps(const QByteArray& content) const { write("config/mimeapps.list", content); }
    void setDefault(const QString& mimeType, const QString& id) const {
        setMimeapps("[Default Applications]\n" + mimeType.toUtf8() + "=" + id.toUtf8() + "\n");
    }

private:
    static constexpr const char* kVariables[] = {
        "HOME",          "XDG_CONFIG_HOME", "XDG_DATA_HOME",      "XDG_CONFIG_DIRS",
        "XDG_DATA_DIRS", "TMPDIR",          "XDG_CURRENT_DESKTOP"};
    static constexpr char kMimePackage[] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"application/pdf\"><comment>PDF</comment>"
        "<glob pattern=\"*.pdf\"/></mime-type>\n"
        "  <mime-type type=\"text/html\"><comment>HTML</comment><glob pattern=\"*.htm\"/>"
        "<glob pattern=\"*.html\"/></mime-type>\n"
        "</mime-info>\n";

    void set(const char* name, const QString& value) { qputenv(name, QFile::encodeName(value)); }

    QTemporaryDir m_dir;
    std::map<std::string, QByteArray> m_saved;
    ProgramLauncher m_savedLauncher;
};

} // namespace stoupe::test
