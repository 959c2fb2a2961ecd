#pragma once

// The certificates a secure connection to the server trusts: the system's
// store, and the authorities of an extra file for a private server, named by
// the string value "ServerCAFile" under the program's settings key (PEM, one
// or more certificates).
//
//   ServerTrust trust = ServerTrust::FromSettings();
//   if (!trust.problem.isEmpty()) ...   // the named file holds no certificate
//   auto* socket = new TcpTransferSocket(parent, trust);

#include <QList>
#include <QSslCertificate>
#include <QString>

namespace stoupe {

inline constexpr char kServerCAFileValue[] = "ServerCAFile";

struct ServerTrust {
    QList<QSslCertificate> extraAuthorities;
    // Why the extra file could not be used; a secure connection is then
    // refused with this as its detail rather than made without it.
    QString problem;

    static ServerTrust FromFile(const QString& path); // empty path: the system's store only
    static ServerTrust FromSettings();
    // The given file's authorities; with no file named, the settings' ones.
    static ServerTrust FromFileOrSettings(const QString& path);
};

} // namespace stoupe
