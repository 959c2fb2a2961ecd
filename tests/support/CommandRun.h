#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace stoupe::test {

// A command run to its end as its users run it: its exit status and what it
// printed on standard output.
struct CommandRun {
    int status;
    QString out;
};

inline CommandRun RunCommand(const QString& program, const QStringList& args, int timeoutMs) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(timeoutMs);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

} // namespace stoupe::test
