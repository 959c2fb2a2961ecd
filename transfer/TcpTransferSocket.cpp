#include "transfer/TcpTransferSocket.h"

#include <QMetaObject>
#include <QSslConfiguration>
#include <QSslSocket>

namespace stoupe {

namespace {

// A proxy's answer to CONNECT is a status line and a few headers.
constexpr qsizetype kMaxTunnelAnswer = 16 * 1024;
// How much is handed to TLS while the network has not taken the last of it.
constexpr qsizetype kTlsSlice = 256 * 1024;

QString CertificateProblems(const QList<QSslError>& errors) {
    QStringList texts;
    for (const QSslError& error : errors) {
        if (!texts.contains(error.errorString()))
            texts << error.errorString();
    }
    return QStringLiteral("The server's certificate was refused: ") +
           texts.join(QStringLiteral("; ")) + u'.';
}

} // namespace

TcpTransferSocket::TcpTransferSocket(QObject* parent, ServerTrust trust)
    : TransferSocket(parent), m_socket(new QSslSocket(this)), m_trust(std::move(trust)) {
    connect(m_socket, &QSslSocket::connected, this, &TcpTransferSocket::onTcpConnected);
    connect(m_socket, &QSslSocket::encrypted, this, [this] {
        m_phase = Phase::Secure;
        emit connected();
    });
    connect(m_socket, &QSslSocket::readyRead, this, &TcpTransferSocket::onReadyRead);
    connect(m_socket, &QSslSocket::bytesWritten, this, &TcpTransferSocket::onBytesWritten);
    connect(m_socket, &QSslSocket::encryptedBytesWritten, this,
            &TcpTransferSocket::onEncryptedBytesWritten);
    connect(m_socket, &QSslSocket::sslErrors, this,
            [this](const QList<QSslError>& errors) { m_certificateErrors = errors; });
    connect(m_socket, &QSslSocket::disconnected, this, [this] {
        if (m_phase == Phase::Tunnelling || m_phase == Phase::Handshaking)
            onError();
        emit closed();
    });
    connect(m_socket, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (m_phase == Phase::Tunnelling || m_phase == Phase::Handshaking)
            onError();
        // The peer closing is reported as closed(), not as an error.
        if (error == QAbstractSocket::RemoteHostClosedError)
            return;
        emit errorOccurred(static_cast<int>(error), m_socket->errorString());
    });
}

TcpTransferSocket::~TcpTransferSocket() = default;

int TcpTransferSocket::State() const {
    switch (m_socket->state()) {
    case QAbstractSocket::UnconnectedState:
        return StateClosed;
    case QAbstractSocket::HostLookupState:
        return StateResolving;
    case QAbstractSocket::ConnectingState:
        return StateConnecting;
    case QAbstractSocket::ConnectedState:
        // Requests go over a tunnel or TLS only once it is made.
        return carriesRequests() ? StateConnected : StateConnecting;
    case QAbstractSocket::ClosingState:
        return StatePeerClosing;
    default:
        return StateError;
    }
}

void TcpTransferSocket::forgetConnection() {
    m_pending = 0;
    m_unencrypted.clear();
    m_unencryptedAt = 0;
    m_tcpConnected = false;
    m_refused = false;
    m_tunnelAnswer.clear();
    m_certificateErrors.clear();
}

void TcpTransferSocket::Connect(const QString& host, quint16 port) {
    forgetConnection();
    m_phase = Phase::Plain;
    m_socket->connectToHost(host, port);
}

void TcpTransferSocket::ConnectSecure(const QString& server, quint16 serverPort,
                                      const QString& proxy, quint16 proxyPort) {
    forgetConnection();
    m_server = server;
    m_serverPort = serverPort;
    if (!m_trust.problem.isEmpty()) {
        m_phase = Phase::Handshaking;
        const QString detail = m_trust.problem;
        QMetaObject::invokeMethod(
            this, [this, detail] { refuse(SecureHandshakeFailed, detail); }, Qt::QueuedConnection);
        return;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(m_trust.extraAuthorities);
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    m_socket->setSslConfiguration(configuration);
    // The name the certificate must carry, also the name announced in the
    // handshake: the server's, even when the TCP connection goes to a proxy.
    m_socket->setPeerVerifyName(server);
    if (proxy.isEmpty()) {
        m_phase = Phase::Handshaking;
        m_socket->connectToHostEncrypted(server, serverPort);
    } else {
        m_phase = Phase::Tunnelling;
        m_socket->connectToHost(proxy, proxyPort);
    }
}

void TcpTransferSocket::onTcpConnected() {
    m_tcpConnected = true;
    if (m_phase == Phase::Plain) {
        emit connected();
    } else if (m_phase == Phase::Tunnelling) {
        const QByteArray target = m_server.toLatin1() + ':' + QByteArray::number(m_serverPort);
        m_socket->write("CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n\r\n");
    }
}

void TcpTransferSocket::onReadyRead() {
    if (m_phase == Phase::Tunnelling)
        readTunnelAnswer();
    else if (carriesRequests())
        emit dataArrived(m_socket->bytesAvailable());
}

void TcpTransferSocket::readTunnelAnswer() {
    m_tunnelAnswer += m_socket->read(kMaxTunnelAnswer + 1 - m_tunnelAnswer.size());
    const qsizetype end = m_tunnelAnswer.indexOf("\r\n\r\n");
    if (end < 0) {
        if (m_tunnelAnswer.size() > kMaxTunnelAnswer)
            refuse(TunnelRefused, QStringLiteral("The proxy server's answer was too long."));
        return;
    }
    const QByteArray statusLine = m_tunnelAnswer.first(m_tunnelAnswer.indexOf("\r\n"));
    const QList<QByteArray> parts = statusLine.split(' ');
    const bool established = parts.size() >= 2 && parts[0].startsWith("HTTP/1.") &&
                             parts[1].size() == 3 && parts[1].startsWith('2');
    // Nothing may follow the answer before the handshake: the server speaks
    // only after it.
    if (!established || end + 4 != m_tunnelAnswer.size() || m_socket->bytesAvailable() > 0) {
        refuse(TunnelRefused, QString::fromLatin1(statusLine.left(200)).trimmed());
        return;
    }
    m_tunnelAnswer.clear();
    m_phase = Phase::Handshaking;
    m_socket->startClientEncryption();
}

void TcpTransferSocket::onError() {
    // A connection that was never made ends as a plain one does (the owner's
    // time-out); one that was made and then refused TLS or the tunnel is a
    // failure of its own.
    if (!m_tcpConnected || m_refused)
        return;
    if (m_phase == Phase::Tunnelling) {
        refuse(TunnelRefused, QStringLiteral("The proxy server closed the connection."));
        return;
    }
    if (!m_certificateErrors.isEmpty()) {
        refuse(SecureHandshakeFailed, CertificateProblems(m_certificateErrors));
        return;
    }
    refuse(SecureHandshakeFailed, m_socket->errorString());
}

void TcpTransferSocket::refuse(int reason, const QString& detail) {
    if (m_refused)
        return;
    m_refused = true;
    m_phase = Phase::Handshaking;
    m_socket->abort();
    emit secureConnectFailed(reason, detail);
}

void TcpTransferSocket::SendData(const QByteArray& data) {
    if (!carriesRequests())
        return; // never in clear what was meant for a secure connection
    if (m_phase == Phase::Secure) {
        // Fed to TLS a slice at a time as the network takes it: handed over
        // whole, the request would be held three times over (plain, in the
        // TLS library, encrypted) until it is out.
        m_unencrypted += data;
        m_pending += data.size();
        feedTls();
        return;
    }
    const qint64 written = m_socket->write(data);
    if (written > 0)
        m_pending += written;
}

void TcpTransferSocket::feedTls() {
    while (m_unencryptedAt < m_unencrypted.size() &&
           m_socket->bytesToWrite() + m_socket->encryptedBytesToWrite() < kTlsSlice) {
        const qsizetype slice = std::min(kTlsSlice, m_unencrypted.size() - m_unencryptedAt);
        const qint64 written = m_socket->write(m_unencrypted.constData() + m_unencryptedAt, slice);
        if (written <= 0)
            return;
        m_unencryptedAt += written;
    }
    if (m_unencryptedAt == m_unencrypted.size()) {
        m_unencrypted.clear();
        m_unencryptedAt = 0;
    }
}

QByteArray TcpTransferSocket::GetData() {
    return carriesRequests() ? m_socket->readAll() : QByteArray();
}

void TcpTransferSocket::Close() {
    forgetConnection();
    m_refused = true; // a close asked for is no failure to report
    m_socket->abort();
}

void TcpTransferSocket::onBytesWritten(qint64 bytes) {
    // Over TLS this counts bytes merely encrypted, which all are at once:
    // progress comes from onEncryptedBytesWritten instead.
    if (m_phase != Phase::Plain)
        return;
    m_pending = std::max<qint64>(0, m_pending - bytes);
    emit sendProgress(bytes, m_pending);
    if (m_pending == 0 && m_socket->bytesToWrite() == 0)
        emit sendComplete();
}

void TcpTransferSocket::onEncryptedBytesWritten() {
    if (m_phase != Phase::Secure || m_pending == 0)
        return;
    feedTls();
    // What has not gone out yet: the plain bytes not yet encrypted and about
    // as many as the encrypted bytes still queued (each record adds a few
    // bytes, so the count lags a little and is exact once the queue is empty).
    const qint64 queued = (m_unencrypted.size() - m_unencryptedAt) + m_socket->bytesToWrite() +
                          m_socket->encryptedBytesToWrite();
    const qint64 waiting = std::min(m_pending, queued);
    const qint64 sent = m_pending - waiting;
    if (sent == 0)
        return;
    m_pending = waiting;
    emit sendProgress(sent, m_pending);
    if (m_pending == 0)
        emit sendComplete();
}

} // namespace stoupe
