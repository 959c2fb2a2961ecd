/*
 * Builds a throwaway certificate authority and three server key and certificate pairs by running
 * the openssl command in a temporary folder, for tests of the service's TLS listener. The
 * constructor makes the authority first. It then calls makeServerPair for each server pair, which
 * writes an extension file, makes a key and signing request, and has the authority sign it. The
 * run method starts every openssl process. The first failure records its message in m_error and
 * stops all later steps, so ok() is true only when every file was made.
 */
#include "TestCertificates.h"

#include <QFile>
#include <QProcess>

namespace stoupe::service::loopback {

// Produces the certificate, key and TLS-port options the service's option parser reads, with 0 as
// the TLS port, a value the options test accepts.
QStringList TestCertificates::Pair::serviceArguments() const {
    return {QStringLiteral("--certificate"), certificate,        QStringLiteral("--key"), key,
            QStringLiteral("--tls-port"),    QStringLiteral("0")};
}

TestCertificates::TestCertificates() {
    // Without a usable temporary folder no file can be written, so the error is set and nothing
    // else is attempted.
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    // Key options for the authority's own request: a new EC key on the P-256 curve, written
    // unencrypted because of -nodes.
    const QStringList ecKey = {
        QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
        QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // The authority: openssl's own CA extensions for a self-signed request.
    if (!run(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey +
             QStringList{QStringLiteral("-keyout"), path(QStringLiteral("authority.key")),
                         QStringLiteral("-out"), authority(), QStringLiteral("-days"),
                         QStringLiteral("30"), QStringLiteral("-subj"),
                         QStringLiteral("/CN=Vellamor Test Authority")}))
        return;
    // -days -1 gives a certificate whose validity ended a day before it began.
    makeServerPair(QStringLiteral("good"), QStringLiteral("IP:127.0.0.1,DNS:localhost"), 30) &&
        makeServerPair(QStringLiteral("wrong-name"), QStringLiteral("DNS:elsewhere.invalid"), 30) &&
        makeServerPair(QStringLiteral("expired"), QStringLiteral("IP:127.0.0.1,DNS:localhost"), -1);
}

bool TestCertificates::makeServerPair(const QString& name, const QString& subjectAltName,
                                      int days) {
    const Pair files = pair(name);
    const QString request = path(name + QStringLiteral(".csr"));
    const QString extensions = path(name + QStringLiteral(".ext"));
    QFile file(extensions);
    // A failed write stops here with m_error naming the extension file, before any openssl run.
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write ") + extensions;
        return false;
    }
    file.write(QStringLiteral("subjectAltName=%1\nbasicConstraints=CA:FALSE\n"
                              "keyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n")
                   .arg(subjectAltName)
                   .toUtf8());
    file.close();
    return run({QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                QStringLiteral("-nodes"), QStringLiteral("-keyout"), files.key,
                QStringLiteral("-out"), request, QStringLiteral("-subj"),
                QStringLiteral("/CN=") + name}) &&
           run({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), request,
                QStringLiteral("-CA"), authority(), QStringLiteral("-CAkey"),
                path(QStringLiteral("authority.key")), QStringLiteral("-CAcreateserial"),
                QStringLiteral("-out"), files.certificate, QStringLiteral("-days"),
                QString::number(days), QStringLiteral("-extfile"), extensions});
}

// Merges standard output and error so the failure message can carry whatever openssl printed. Any
// of these counts as failure: not finishing within 30 seconds, failing to start, crashing, or
// exiting nonzero. The message names the subcommand, which is the first argument, and appends
// QProcess's error string.
bool TestCertificates::run(const QStringList& arguments) {
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0) {
        m_error = QStringLiteral("openssl %1 failed (is the openssl package installed?): %2")
                      .arg(arguments.first(),
                           QString::fromLocal8Bit(openssl.readAll()) + openssl.errorString());
        return false;
    }
    return true;
}

} // namespace stoupe::service::loopback
