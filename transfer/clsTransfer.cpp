/*
 * Runs one request at a time over a TransferSocket. A check, delete or upload call builds its
 * request, and startAction stores it under a new generation, then either sends it on the open
 * connection or opens one. m_action holds the running request: 0 idle, 1 check, 2 delete, 3 upload
 * being sent, 4 upload sent. m_generation lets code that resumes after letEventsRun tell whether
 * its request was replaced meanwhile. Incoming data is collected and judged by m_checker, and the
 * outcome is emitted as Replied; a failed answer may first be recorded through the error sink
 * while later data is diverted.
 */
#include "transfer/clsTransfer.h"

#include "app/AnsiCodePage.h"
#include "transfer/ProxyBypass.h"
#include "transfer/ServerRequests.h"
#include "transfer/TransferSocket.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>
#include <QThread>
#include <cmath>
#include <limits>
#include <memory>

namespace stoupe {

namespace {

constexpr qint64 kConnectWaitMs = 2000;
constexpr qint64 kErrorCollectMs = 1000;
constexpr qsizetype kSentHeadLength = 1000;

// The port of a "host:port" text: the number after the colon, rounded to an
// integer; 0 when it is no usable port.
quint16 parsePort(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    qsizetype end = i;
    while (end < text.size() && (text[end].isDigit() || text[end] == u'.'))
        ++end;
    bool ok = false;
    const double value = text.sliced(i, end - i).toDouble(&ok);
    if (!ok)
        return 0;
    const double rounded = std::nearbyint(value); // halves to the even number
    if (rounded < 1 || rounded > 65535)
        return 0;
    return static_cast<quint16>(rounded);
}

// Appends without letting the buffer grow beyond cap + 1 bytes: one byte over
// the cap is enough for the reply check to reject the answer.
void appendCapped(QByteArray& buffer, const QByteArray& data, qsizetype cap) {
    // With cap 10 and 8 bytes held, room is 3, so at most 3 bytes go in; once the buffer holds cap
    // + 1 bytes, room is 0 and further data is dropped.
    const qsizetype room = cap + 1 - buffer.size();
    if (room > 0)
        buffer.append(data.constData(), std::min(room, data.size()));
}

} // namespace

TransferWaits TransferWaits::realTime() {
    // The clock is shared, so every copy of the returned waits measures from the same start.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    return {[clock] { return clock->elapsed(); },
            [] {
                QCoreApplication::processEvents(QEventLoop::AllEvents);
                // The short sleep after each event round keeps the polling loops from spinning.
                QThread::msleep(5);
            }};
}

clsTransfer::clsTransfer(QObject* parent)
    : QObject(parent), m_waits(TransferWaits::realTime()),
      m_errorSink(ServerErrorSink::settingsStore()) {}

clsTransfer::~clsTransfer() {
    closeSocket();
}

void clsTransfer::SetWaits(TransferWaits waits) {
    m_waits = std::move(waits);
}

void clsTransfer::SetServerErrorSink(ServerErrorSink sink) {
    m_errorSink = std::move(sink);
}

void clsTransfer::InitControl(TransferSocket* winCtl) {
    // Only this object's connections to the previous socket are removed; a null argument leaves
    // the transfer without a socket.
    if (m_socket)
        disconnect(m_socket, nullptr, this, nullptr);
    m_socket = winCtl;
    if (!winCtl)
        return;
    connect(winCtl, &TransferSocket::connected, this, &clsTransfer::Winsock_Connected);
    connect(winCtl, &TransferSocket::dataArrived, this, &clsTransfer::Winsock_DataArrival_Event);
    connect(winCtl, &TransferSocket::sendProgress, this, &clsTransfer::Winsock_SendProgress);
    connect(winCtl, &TransferSocket::sendComplete, this, &clsTransfer::Winsock_SendComplete);
    connect(winCtl, &TransferSocket::closed, this, &clsTransfer::Winsock_Close);
}

void clsTransfer::Cancel() {
    // Only the action is cleared: the socket stays open, and data arriving later is dropped by the
    // m_action check in Winsock_DataArrival_Event.
    m_action = 0;
}

void clsTransfer::TerminateTransfer() {
    // Whether a request was running is read before closing; the state is reset only in that case.
    const bool running = m_action != 0;
    try {
        closeSocket();
    } catch (...) {
        m_connected = false; // a socket that failed to close is not used again
    }
    if (running)
        resetTransferState();
}

float clsTransfer::PcentDone() const {
    // m_totalToSend is -1 after a reset, so an idle transfer reports 0.
    if (m_totalToSend <= 0)
        return 0.0f;
    return static_cast<float>(m_amountSent) / static_cast<float>(m_totalToSend);
}

QString clsTransfer::strAliasN(int16_t index) const {
    if (index < 0 || index >= m_aliases.size())
        return QString();
    return m_aliases.at(index);
}

int16_t clsTransfer::CheckUserOnServer(bool bNewUser, const QString& strUsername,
                                       const QString& strPassword, const QString&) {
    // A request that is already running is never displaced; the call returns -1, as it does when
    // building the request throws.
    if (m_action != 0)
        return -1;
    try {
        return startAction(
                   1, BuildCheckUserRequest(requestTarget(), bNewUser, strUsername, strPassword))
                   ? 0
                   : -1;
    } catch (...) {
        return -1;
    }
}

int16_t clsTransfer::DeleteMaskOnServer(bool bNewUser, const QString& strUsername,
                                        const QString& strPassword, const QString& strVellAlias) {
    if (m_action != 0)
        return -1;
    try {
        return startAction(2, BuildDeleteMaskRequest(requestTarget(), bNewUser, strUsername,
                                                     strPassword, strVellAlias))
                   ? 0
                   : -1;
    } catch (...) {
        return -1;
    }
}

int16_t clsTransfer::UploadDataOnServer(bool bNewUser, const QString& strUsername,
                                        const QString& strPassword, const QString& strReferrer,
                                        const QString& strVellAlias, QByteArrayView byteData) {
    if (m_action != 0)
        return -1;
    try {
        return startAction(3, BuildUploadRequest(requestTarget(), bNewUser, strUsername,
                                                 strPassword, strReferrer, strVellAlias, byteData))
                   ? 0
                   : -1;
    } catch (...) {
        return -1;
    }
}

bool clsTransfer::startAction(int32_t action, QByteArray request) {
    // The size must fit in int32 because m_totalToSend and m_amountSent are int32.
    if (request.size() > std::numeric_limits<int32_t>::max())
        return false;
    try {
        ++m_generation;
        // Aliases from an earlier answer are cleared so that they cannot be read as this request's
        // answer.
        emptyAliases();
        m_received.clear();
        m_checker.reset();
        m_totalToSend = static_cast<int32_t>(request.size());
        m_amountSent = 0;
        m_request = std::move(request);
        // The action is set before the socket is touched, so that a socket
        // reporting at once finds it running.
        m_action = action;
        // An open connection is reused; if the socket is no longer connected, the stale flag is
        // cleared and the request refused rather than reconnected.
        if (m_connected) {
            if (m_socket && m_socket->State() == TransferSocket::StateConnected) {
                sendRequest();
                return true;
            }
            m_connected = false;
            resetTransferState();
            return false;
        }
        if (!openConnection()) {
            resetTransferState();
            return false;
        }
        return true;
    } catch (...) {
        // m_action may already be set here, so the transfer is closed and reset rather than left
        // half-started.
        TerminateTransfer();
        return false;
    }
}

bool clsTransfer::openConnection() {
    try {
        if (!m_socket)
            return false;
        if (m_socket->State() != TransferSocket::StateClosed)
            m_socket->Close();
        // The old connection gets up to kConnectWaitMs to reach the closed state, with events
        // running; the socket is checked again after each round.
        const qint64 deadline = m_waits.nowMs() + kConnectWaitMs;
        for (;;) {
            m_waits.letEventsRun();
            if (!m_socket)
                return false;
            if (m_waits.nowMs() > deadline)
                return true; // the old connection never closed: no connect, no error
            if (m_socket->State() == TransferSocket::StateClosed)
                break;
        }

        const bool direct =
            m_proxy.isEmpty() || BypassesProxy(m_server, m_proxyOverride, m_bypassRule);
        if (m_secure) {
            // TLS to the server itself; through the proxy only as a tunnel.
            const auto server = splitTarget(m_server, 443);
            if (!server)
                return false;
            std::optional<std::pair<QString, quint16>> proxy;
            if (!direct && !(proxy = splitTarget(m_proxy, 80)))
                return false;
            m_socket->ConnectSecure(server->first, server->second, proxy ? proxy->first : QString(),
                                    proxy ? proxy->second : 0);
            return true;
        }
        // A plain connection goes to the server when direct, otherwise to the proxy, with port 80
        // when none is given.
        const auto target = splitTarget(direct ? m_server : m_proxy, 80);
        if (!target)
            return false;
        m_socket->Connect(target->first, target->second);
        return true;
    } catch (...) {
        return false;
    }
}

std::optional<std::pair<QString, quint16>> clsTransfer::splitTarget(const QString& text,
                                                                    quint16 defaultPort) {
    const HostAndPort split = SplitHostAndPort(text);
    quint16 port = defaultPort;
    // A port that is given but unusable ("host:abc") rejects the whole target instead of falling
    // back to the default.
    if (split.hasPort) {
        port = parsePort(split.port);
        if (port == 0)
            return std::nullopt;
    }
    if (split.host.isEmpty())
        return std::nullopt;
    return std::make_pair(split.host, port);
}

RequestTarget clsTransfer::requestTarget() const {
    // A proxy that forwards the request needs the absolute form; a tunnel
    // carries it unread to the server, which takes the plain path.
    return {m_server, !m_proxy.isEmpty() && !m_secure};
}

void clsTransfer::sendRequest() {
    // The first kSentHeadLength bytes, with " ..." when longer, are kept as text for error replies
    // (strDataError).
    m_sentHead =
        fromAnsi(QByteArrayView(m_request).first(std::min(m_request.size(), kSentHeadLength)));
    if (m_request.size() > kSentHeadLength)
        m_sentHead += QStringLiteral(" ...");
    const QByteArray request = std::move(m_request);
    // m_request is left empty so that a later connected signal, which sends only a non-empty
    // request, does not send it twice.
    m_request.clear();
    m_socket->SendData(request);
}

void clsTransfer::Winsock_Connected() {
    if (m_socket && m_socket->State() == TransferSocket::StateConnected)
        m_connected = true;
    // The pending request is sent only while an action still runs; after Cancel it stays unsent.
    if (m_socket && !m_request.isEmpty() && m_action != 0)
        sendRequest();
}

void clsTransfer::Winsock_Close() {
    m_connected = false;
}

void clsTransfer::Winsock_SendProgress(qint64 bytesSent, qint64) {
    // Each report is added to the running total, so bytesSent is taken as the bytes of that step;
    // the sum is clamped to 0..INT32_MAX.
    const qint64 total = qint64(m_amountSent) + bytesSent;
    m_amountSent =
        static_cast<int32_t>(std::clamp<qint64>(total, 0, std::numeric_limits<int32_t>::max()));
}

void clsTransfer::Winsock_SendComplete() {
    // Only an upload moves on (3 to 4); check and delete keep their action until the answer.
    if (m_action == 3)
        m_action = 4;
}

void clsTransfer::Winsock_DataArrival_Event(qint64) {
    if (!m_socket)
        return;
    // While recordServerError collects for this generation, arriving data goes to the divert
    // buffer instead of being judged again.
    if (m_divertGeneration == m_generation) {
        appendCapped(m_divertBuffer, m_socket->GetData(), kAnswerCap);
        return;
    }
    const QByteArray data = m_socket->GetData();
    // Data with no action running (after the answer was handled, or after a
    // Cancel) answers nothing.
    if (m_action == 0)
        return;
    // Copies are taken because the calls below can reset the state or start another request.
    const int32_t action = m_action;
    const quint64 generation = m_generation;
    const QString sentHead = m_sentHead;
    clsReturnedData reply;
    try {
        appendCapped(m_received, data, kAnswerCap);
        const int result = m_checker.Check(m_received);
        // Check returns 0 while the answer is incomplete, 1 for a good answer, and any other value
        // for a failed check, stored in iCheck.
        if (result == 0)
            return;
        if (result == 1) {
            reply.iCheck = 0;
            reply.Parse(fromAnsi(m_received));
            // Aliases are taken only from an answer that decoded; after a good answer the
            // connection is closed and the state reset.
            if (!reply.bDecodeError)
                takeAliases(reply);
            reply.aAction = action;
            closeSocket();
            resetTransferState();
        } else {
            reply.bServerError = true;
            reply.iCheck = static_cast<int16_t>(result);
            reply.strReturnedData = fromAnsi(m_received);
            reply.strDataError = sentHead;
            reply.aAction = action;
            recordServerError(generation);
            // Events ran while the answer was recorded: when the owner ended
            // this transfer and started another request, the socket and the
            // state belong to that request and this answer concerns nobody.
            if (generation != m_generation)
                return;
            TerminateTransfer();
        }
    } catch (...) {
        // If the owner has already started another request, the failure is not reported.
        if (generation != m_generation)
            return;
        reply = clsReturnedData();
        reply.aAction = action;
        reply.bProgramError = true;
        reply.strReturnedData = fromAnsi(m_received);
        reply.strDataError = sentHead;
        TerminateTransfer();
    }
    emit Replied(reply);
}

void clsTransfer::recordServerError(quint64 generation) {
    try {
        // Nothing is collected unless the sink exists and wants the error.
        if (!m_errorSink.wanted || !m_errorSink.wanted())
            return;

        m_divertGeneration = generation;
        QByteArray answer = m_received;
        const qint64 deadline = m_waits.nowMs() + kErrorCollectMs;
        // Collection stops when the socket closes, kErrorCollectMs passes, or the generation
        // changes.
        while (m_socket && m_socket->State() != TransferSocket::StateClosed &&
               m_waits.nowMs() < deadline) {
            m_waits.letEventsRun();
            // Only data of this action was diverted.
            appendCapped(answer, m_divertBuffer, kServerErrorCap);
            m_divertBuffer.clear();
            if (generation != m_generation)
                break; // the socket now serves the owner's next request
            if (m_socket)
                appendCapped(answer, m_socket->GetData(), kServerErrorCap);
        }
        m_divertGeneration.reset();
        QString text =
            QStringLiteral("At ") +
            QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) +
            QStringLiteral(" = ") + fromAnsi(answer);
        // The record reads "At <local time> = <answer>" and is cut to kServerErrorCap characters.
        text.truncate(kServerErrorCap);
        if (m_errorSink.keep)
            m_errorSink.keep(text);
    } catch (...) {
    }
    // The divert state is cleared on every path, including after an exception.
    m_divertGeneration.reset();
    m_divertBuffer.clear();
}

void clsTransfer::takeAliases(const clsReturnedData& data) {
    // The count is clamped to the int16 range of m_nAliases.
    const qsizetype count =
        std::min<qsizetype>(data.colAliases.size(), std::numeric_limits<int16_t>::max());
    m_nAliases = static_cast<int16_t>(count);
    m_nMaxAliases = data.intMaxAliases;
    // With no aliases the list holds one empty string, as in emptyAliases, so it always has at
    // least one entry.
    if (count > 0)
        m_aliases = data.colAliases.mid(0, count);
    else
        m_aliases = QStringList{QString()};
}

void clsTransfer::emptyAliases() {
    m_nAliases = 0;
    m_nMaxAliases = 0;
    m_aliases = QStringList{QString()};
}

void clsTransfer::resetTransferState() {
    m_request.clear();
    m_received.clear();
    m_checker.reset();
    // -1 marks "nothing to send", which PcentDone reports as 0.
    m_totalToSend = -1;
    m_amountSent = 0;
    m_action = 0;
}

void clsTransfer::closeSocket() {
    if (m_socket)
        m_socket->Close();
    m_connected = false;
}

} // namespace stoupe
