#pragma once

// The TCP socket clsTransfer talks through. TcpTransferSocket is the product's
// implementation over QTcpSocket; tests drive clsTransfer with a scripted one.
//
//   int  State()                  0 closed, 4 resolving, 6 connecting, 7 connected,
//                                 8 peer closing, 9 error
//   void Connect(host, port)      starts connecting; completion is the connected() signal
//   void ConnectSecure(server, serverPort, proxy, proxyPort)
//                                 the same over TLS to the server, verified against the
//                                 trusted certificates and the server's name; through an
//                                 HTTP CONNECT tunnel when a proxy is given (empty: direct).
//                                 connected() follows the finished handshake;
//                                 secureConnectFailed() a refused one, after which the
//                                 socket is closed and nothing was sent
//   void SendData(bytes)          queues all bytes; sendProgress()/sendComplete() follow
//   QByteArray GetData()          takes everything that has arrived so far
//   void Close()                  closes at once; State() is 0 afterwards
// Signals: connected(), dataArrived(totalBytes), sendProgress(sent, remaining),
//          sendComplete(), closed() (the connection ended), errorOccurred(code, text),
//          secureConnectFailed(reason, detail).

#include <QByteArray>
#include <QObject>
#include <QString>

namespace stoupe {

class TransferSocket : public QObject {
    Q_OBJECT
public:
    enum : int {
        StateClosed = 0,
        StateResolving = 4,
        StateConnecting = 6,
        StateConnected = 7,
        StatePeerClosing = 8,
        StateError = 9
    };

    // Why a secure connection was not made (secureConnectFailed).
    enum SecureFailure : int {
        SecureHandshakeFailed = 1, // TLS refused: detail names the certificate problem
        TunnelRefused = 2,         // the proxy's answer to CONNECT was not 2xx: detail is its
                                   // status line
    };

    using QObject::QObject;
    ~TransferSocket() override = default;

    virtual int State() const = 0;
    virtual void Connect(const QString& host, quint16 port) = 0;
    // Sockets without TLS refuse at once.
    virtual void ConnectSecure(const QString& server, quint16 serverPort, const QString& proxy,
                               quint16 proxyPort);
    virtual void SendData(const QByteArray& data) = 0;
    virtual QByteArray GetData() = 0;
    virtual void Close() = 0;

signals:
    void connected();
    void dataArrived(qint64 totalBytes);
    void sendProgress(qint64 bytesSent, qint64 bytesRemaining);
    void sendComplete();
    void closed();
    void errorOccurred(int code, const QString& description);
    void secureConnectFailed(int reason, const QString& detail);
};

} // namespace stoupe
