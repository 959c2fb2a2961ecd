#pragma once

// Certificates for the secure loopback tests, made afresh by the openssl
// command in a temporary folder: a test authority and server certificates it
// signed (EC P-256 keys, quick to make).
//
//   TestCertificates certificates;
//   ASSERT_TRUE(certificates.ok()) << certificates.error();
//   certificates.authority()            the authority's certificate (PEM)
//   certificates.good()                 for 127.0.0.1 and localhost, valid now
//   certificates.wrongName()            for elsewhere.invalid only
//   certificates.expired()              for 127.0.0.1, ended before it began, in the past

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

namespace stoupe::service::loopback {

class TestCertificates {
public:
    struct Pair {
        QString certificate;
        QString key;
        // The service's arguments for a TLS listener with this pair.
        QStringList serviceArguments() const;
    };

    TestCertificates();

    bool ok() const { return m_error.isEmpty(); }
    std::string error() const { return m_error.toStdString(); }
    QString authority() const { return path(QStringLiteral("authority.pem")); }
    Pair good() const { return pair(QStringLiteral("good")); }
    Pair wrongName() const { return pair(QStringLiteral("wrong-name")); }
    Pair expired() const { return pair(QStringLiteral("expired")); }

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    Pair pair(const QString& name) const {
        return {path(name + QStringLiteral(".pem")), path(name + QStringLiteral(".key"))};
    }
    bool run(const QStringList& arguments);
    bool makeServerPair(const QString& name, const QString& subjectAltName, int days);

    QTemporaryDir m_dir;
    QString m_error;
};

} // namespace stoupe::service::loopback
