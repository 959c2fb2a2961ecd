#pragma once

// Opening web pages and documents in the user's own programs.
//
//   OpenInBrowser(prefix, target, code)   prefix + target (an address, or with an
//                                         empty prefix the full path of a local page)
//                                         in the program the desktop opens HTML with
//   OpenDocument(folder, fileName, code)  the file in the program of its type
//   CommandForType(type)                  the program file of a type (".pdf", "pdf"
//                                         or a MIME type such as "application/pdf")
//
// The program comes from the desktop's associations (update/DesktopEntries.h);
// its Exec line is split into arguments and started through QProcess without
// a shell, so a path with blanks, quotes or shell characters reaches the
// program as one argument and is never interpreted. When the browser cannot
// be started, the address goes to the desktop's own opener (xdg-open).
//
// Results: OpenResult below. `code` is 0 when nothing failed, else the
// system error number of the failing step (ENOENT 2: the program or file is
// missing; EACCES 13: the program may not be run; ENOEXEC 8: the system
// refused to start it). With no associated program, code is 0.

#include <QString>
#include <QStringList>

#include <functional>

namespace stoupe {

enum OpenResult : int {
    OpenStarted = 0,    // the program was started
    OpenNoProgram = 1,  // no program is associated
    OpenNotStarted = 2, // the program did not start
    OpenFileMissing = 3 // a needed file is missing (the local page or the document)
};

int OpenInBrowser(const QString& prefix, const QString& target, int& code);
int OpenDocument(const QString& folder, const QString& fileName, int& code);
QString CommandForType(const QString& type);

// How programs are started. The default starts them detached and names the
// desktop's opener "xdg-open"; tests put a starter of their own in place, so
// no real browser or reader is ever started from a test.
struct ProgramLauncher {
    // Starts `program` (a full path) with `args`; false when it could not start.
    std::function<bool(const QString& program, const QStringList& args)> start;
    // The desktop's own opener, given the address or path as its one argument.
    QString opener = QStringLiteral("xdg-open");
};

ProgramLauncher& programLauncher();

} // namespace stoupe
