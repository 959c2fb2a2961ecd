/*
 * Default secure connect for sockets without TLS: it refuses every request.
 */
#include "transfer/TransferSocket.h"

#include <QMetaObject>

namespace stoupe {

void TransferSocket::ConnectSecure(const QString&, quint16, const QString&, quint16) {
    // Queued, so secureConnectFailed arrives only after ConnectSecure has returned to its caller.
    QMetaObject::invokeMethod(
        this,
        [this] {
            emit secureConnectFailed(SecureHandshakeFailed,
                                     QStringLiteral("This connection cannot be secured."));
        },
        Qt::QueuedConnection);
}

} // namespace stoupe
