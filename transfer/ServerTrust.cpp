/*
 * Loads extra certificate authorities for secure connections from a PEM file, named directly or by
 * the ServerCAFile setting. Any failure sets problem to a message naming the path instead of
 * leaving the trust silently incomplete.
 */
#include "transfer/ServerTrust.h"

#include "update/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace stoupe {

namespace {

// A certificate file of a few authorities is a few kilobytes.
constexpr qint64 kMaxCAFileBytes = 1 << 20;

} // namespace

ServerTrust ServerTrust::FromFile(const QString& path) {
    ServerTrust trust;
    if (path.isEmpty())
        return trust;
    const QString problem = QStringLiteral("The certificate file %1 could not be used.")
                                .arg(QDir::toNativeSeparators(path));
    QFile file(path);
    // A path that is not a regular file, a file over 1 MiB, or one that cannot be opened all set
    // problem.
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() > kMaxCAFileBytes ||
        !file.open(QIODevice::ReadOnly)) {
        trust.problem = problem;
        return trust;
    }
    trust.extraAuthorities = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    // A readable file holding no PEM certificate is a problem too.
    if (trust.extraAuthorities.isEmpty())
        trust.problem = problem;
    return trust;
}

ServerTrust ServerTrust::FromSettings() {
    return FromFile(ProgramSettingText(QString::fromLatin1(kServerCAFileValue)));
}

ServerTrust ServerTrust::FromFileOrSettings(const QString& path) {
    return path.isEmpty() ? FromSettings() : FromFile(path);
}

} // namespace stoupe
