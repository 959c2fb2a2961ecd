#pragma once

// TransferSocket over a QSslSocket (the product's socket): plain TCP for
// Connect, TLS for ConnectSecure, directly or through a proxy's CONNECT
// tunnel. Certificates are checked against the system's store plus the
// trust's extra authorities, and against the server's name; nothing makes it
// accept a certificate that fails.
//   auto* socket = new TcpTransferSocket(parent, ServerTrust::FromSettings());
//   transfer.InitControl(socket);

#include "transfer/ServerTrust.h"
#include "transfer/TransferSocket.h"

#include <QList>
#include <QSslError>

class QSslSocket;

namespace stoupe {

class TcpTransferSocket : public TransferSocket {
    Q_OBJECT
public:
    explicit TcpTransferSocket(QObject* parent = nullptr, ServerTrust trust = {});
    ~TcpTransferSocket() override;

    int State() const override;
    void Connect(const QString& host, quint16 port) override;
    void ConnectSecure(const QString& server, quint16 serverPort, const QString& proxy,
                       quint16 proxyPort) override;
    void SendData(const QByteArray& data) override;
    QByteArray GetData() override;
    void Close() override;

private:
    // Plain: a TCP connection carries the requests. Tunnelling: connected to
    // the proxy, waiting for its answer to CONNECT. Handshaking: TLS under
    // way. Secure: the handshake succeeded.
    enum class Phase { Plain, Tunnelling, Handshaking, Secure };

    void forgetConnection(); // what a new connection must not inherit
    void onTcpConnected();
    void onReadyRead();
    void onBytesWritten(qint64 bytes);
    void onEncryptedBytesWritten();
    void feedTls();
    void onError();
    void readTunnelAnswer();
    void refuse(int reason, const QString& detail);
    bool carriesRequests() const { return m_phase == Phase::Plain || m_phase == Phase::Secure; }

    QSslSocket* m_socket;
    ServerTrust m_trust;
    Phase m_phase = Phase::Plain;
    bool m_tcpConnected = false;
    bool m_refused = false; // secureConnectFailed was raised for this connection
    QString m_server;       // the secure connection's server and port
    quint16 m_serverPort = 0;
    QByteArray m_tunnelAnswer;
    QList<QSslError> m_certificateErrors;
    qint64 m_pending = 0;     // bytes handed to SendData and not yet out on the network
    QByteArray m_unencrypted; // over TLS: what SendData gave and TLS has not been fed yet
    qsizetype m_unencryptedAt = 0;
};

} // namespace stoupe
