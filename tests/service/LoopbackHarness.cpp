/*
 * Provides the loopback test fixtures: child processes for vellamor-service and tinyproxy, an
 * in-process scripted HTTP server, and a client around clsTransfer. Each child's merged output is
 * appended to a per-object buffer, and that buffer is rescanned for readiness lines such as the
 * listening port. Every wait goes through WaitFor, which pumps this thread's event loop against a
 * deadline so process output, socket signals and timers keep being delivered while the test polls.
 * The process objects stop their child in the destructor with a terminate-then-kill sequence.
 */
#include "service/LoopbackHarness.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace stoupe::service::loopback {

namespace {

// Asks the child to end and gives it 3 seconds, then kills it; the final wait of up to 1 second
// lets the kill take effect before the QProcess goes away.
void StopProcess(QProcess& process) {
    process.terminate();
    if (!process.waitForFinished(3000))
        process.kill();
    process.waitForFinished(1000);
}

// Everything the process has printed so far, gathered into `output`.
QString ReadLog(QProcess& process, QByteArray& output) {
    // readAllStandardOutput drains the channel, so appending is what keeps earlier lines; each
    // call returns the whole history in the buffer, not just the new bytes.
    output += process.readAllStandardOutput();
    return QString::fromUtf8(output);
}

// tinyproxy's path, looked up on PATH and in /usr/sbin; empty when missing.
QString FindTinyproxy() {
    QString program = QStandardPaths::findExecutable(QStringLiteral("tinyproxy"));
    // The fallback searches only /usr/sbin, which a non-root PATH may lack.
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(QStringLiteral("tinyproxy"),
                                                 {QStringLiteral("/usr/sbin")});
    return program;
}

} // namespace

// STOUPE_STAGE_DIR wins when set. Otherwise the stage folder is a sibling of the test binary's
// folder, e.g. /b/tests gives /b/tests/../stage. applicationDirPath needs a QCoreApplication
// instance.
QString StageDir() {
    const QString fromEnvironment = qEnvironmentVariable("STOUPE_STAGE_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../stage");
}

// Port 0 lets the system pick a port. The probe closes when it goes out of scope at return, so the
// port is free again but may be taken before the caller binds it. A failed listen yields 0.
quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// done is checked before the deadline, so an already true condition returns true even with a zero
// timeout; each round handles events for up to 20 ms and then sleeps 2 ms.
bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // Processing events here is what lets QProcess output, socket signals and QTimer callbacks
        // on this thread run while the caller waits.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

// --- ServiceProcess ---

ServiceProcess::ServiceProcess(const QStringList& extraArguments) {
    // Merging the channels lets the readiness lines match whichever stream the service writes them
    // to.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Port 0 lets the service choose; the real port is read back from its log below.
    m_process.start(StageDir() + QStringLiteral("/vellamor-service"),
                    QStringList{QStringLiteral("--port"), QStringLiteral("0")} + extraArguments);
    // Only the presence of --certificate decides whether started() also waits for the TLS port.
    m_secure = extraArguments.contains(QStringLiteral("--certificate"));
    static const QRegularExpression listening(
        QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
    static const QRegularExpression listeningSecurely(
        QStringLiteral("listening securely on 127\\.0\\.0\\.1:(\\d+)"));
    // Waits at most 10 seconds and stops early once started() holds or the child has exited. A
    // time-out is not reported here; callers check started().
    WaitFor(
        [&] {
            const QString text = log();
            // "listening on" does not occur inside "listening securely on", so each pattern
            // captures only its own listener's port. Rescanning the whole log each round just
            // finds the same values again.
            if (const auto match = listening.match(text); match.hasMatch())
                m_port = match.captured(1).toUShort();
            if (const auto match = listeningSecurely.match(text); match.hasMatch())
                m_securePort = match.captured(1).toUShort();
            return started() || m_process.state() == QProcess::NotRunning;
        },
        10000);
}

ServiceProcess::~ServiceProcess() {
    StopProcess(m_process);
}

// Skips terminate, so the service gets no chance to shut down; m_port keeps its value, so
// started() still returns true afterwards.
void ServiceProcess::kill() {
    m_process.kill();
    m_process.waitForFinished(3000);
}

QString ServiceProcess::log() {
    return ReadLog(m_process, m_output);
}

bool ServiceProcess::receivedRequests() {
    // Any "GET /" or "POST /" anywhere in the accumulated log counts, including requests logged
    // before the current test step.
    static const QRegularExpression page(QStringLiteral("(POST|GET) /"));
    return page.match(log()).hasMatch();
}

QString ServiceProcess::passwordOf(const QString& user) {
    // Escaping makes characters such as '.' or '+' in an e-mail address match literally; the
    // password is the run of non-space characters after "password".
    const QRegularExpression line(QStringLiteral("new account ") +
                                  QRegularExpression::escape(user) +
                                  QStringLiteral(" password (\\S+)"));
    QString password;
    // Polls for 3 seconds because the log line may arrive after the reply. When nothing matches,
    // captured(1) is empty, so an empty password is returned.
    WaitFor(
        [&] {
            const auto match = line.match(log());
            password = match.captured(1);
            return match.hasMatch();
        },
        3000);
    return password;
}

// --- ProxyProcess ---

bool ProxyProcess::Installed() {
    return !FindTinyproxy().isEmpty();
}

ProxyProcess::ProxyProcess() {
    const QString program = FindTinyproxy();
    // With no binary or no temporary folder, the object stays unstarted with port 0.
    if (program.isEmpty() || !m_dir.isValid())
        return;
    // The port was free when probed; another test may take it before tinyproxy
    // binds it, so a failed start is tried again on a new port.
    for (int attempt = 0; attempt < 3 && !m_started; ++attempt) {
        m_port = FreePort();
        // The configuration is rewritten on each attempt with the newly probed port; Truncate
        // drops any longer text left from the previous attempt.
        const QString config = m_dir.filePath(QStringLiteral("tinyproxy.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        // Listens and allows only 127.0.0.1. LogLevel Info makes the log carry the request lines
        // the tests search for.
        file.write(QStringLiteral("Port %1\n"
                                  "Listen 127.0.0.1\n"
                                  "Timeout 10\n"
                                  "MaxClients 20\n"
                                  "Allow 127.0.0.1\n"
                                  "LogLevel Info\n")
                       .arg(m_port)
                       .toUtf8());
        file.close();
        // Cleared so that an "Accepting connections" left from a failed attempt cannot pass the
        // check below.
        m_output.clear();
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // -d keeps tinyproxy in the foreground so QProcess can watch it and read its output; -c
        // names the file written above.
        m_process.start(program, {QStringLiteral("-d"), QStringLiteral("-c"), config});
        WaitFor(
            [&] {
                return log().contains(QStringLiteral("Accepting connections")) ||
                       m_process.state() == QProcess::NotRunning;
            },
            5000);
        // Both conditions are required: a child that printed the line and then exited is not
        // usable, and neither is one still running without the line after 5 seconds.
        m_started = m_process.state() == QProcess::Running &&
                    log().contains(QStringLiteral("Accepting connections"));
        if (!m_started) {
            // The failed child is reaped before the loop reuses m_process for the next start.
            m_process.kill();
            m_process.waitForFinished(1000);
        }
    }
}

ProxyProcess::~ProxyProcess() {
    StopProcess(m_process);
}

QString ProxyProcess::log() {
    return ReadLog(m_process, m_output);
}

// --- ScriptedServer ---

ScriptedServer::ScriptedServer(std::vector<Piece> answer, bool closeAfterAnswer)
    : m_answer(std::move(answer)), m_close(closeAfterAnswer) {
    // Port 0 lets the system pick a port; port() reads it back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &ScriptedServer::accept);
}

void ScriptedServer::accept() {
    // Takes every pending connection, since one newConnection signal can stand for several.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // A buffer and an answered flag per connection, shared through shared_ptr so every
        // readyRead call of this lambda sees the same state.
        auto buffer = std::make_shared<QByteArray>();
        auto answered = std::make_shared<bool>(false);
        connect(socket, &QTcpSocket::readyRead, this, [=, this] {
            buffer->append(socket->readAll());
            const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
            // Each connection is answered once; bytes arriving later are still appended but
            // trigger nothing.
            if (*answered || headerEnd < 0)
                return;
            static const QRegularExpression length(
                QStringLiteral("(?mi)^Content-Length:\\s*(\\d+)"));
            // Only the header block, up to the last header's CRLF, is searched, so body bytes
            // cannot pose as the header. (?mi) anchors ^ at each line start and ignores the name's
            // case.
            const auto match = length.match(QString::fromLatin1(buffer->left(headerEnd + 2)));
            // With no Content-Length the body counts as empty, as for a CONNECT request.
            const qsizetype bodyLength = match.hasMatch() ? match.captured(1).toLongLong() : 0;
            // Example: headers ending at index 60 with Content-Length 100 make the request whole
            // once the buffer holds 60 + 4 + 100 = 164 bytes.
            if (buffer->size() < headerEnd + 4 + bodyLength)
                return;
            *answered = true;
            m_requests.push_back(*buffer);
            // Delays add up: pieces delayed 0 and 20 ms are written at 0 ms and at 20 ms.
            int at = 0;
            for (const Piece& piece : m_answer) {
                at += piece.delayMs;
                // With the socket as the timer's context, a pending write is dropped if the socket
                // is destroyed first.
                QTimer::singleShot(at, socket, [socket, bytes = piece.bytes] {
                    socket->write(bytes);
                    socket->flush();
                });
            }
            // The close comes 1 ms after the last piece was scheduled; with no pieces, at is 0 and
            // the close comes at 1 ms.
            if (m_close)
                QTimer::singleShot(at + 1, socket, [socket] { socket->disconnectFromHost(); });
        });
    }
}

// --- TransferClient ---

TransferClient::TransferClient(const QString& server, const QString& proxy,
                               const QString& proxyOverride, std::optional<ServerTrust> secure) {
    auto* socket = new TcpTransferSocket(&m_transfer, secure.value_or(ServerTrust{}));
    // The refusal is recorded so that Run can stop waiting as soon as the socket reports a refused
    // secure connection.
    QObject::connect(socket, &TransferSocket::secureConnectFailed,
                     [this](int reason, const QString& detail) {
                         m_refusal = Refusal{reason, detail};
                     });
    m_transfer.InitControl(socket);
    m_transfer.SetServerSecure(secure.has_value());
    m_transfer.SetServer(server);
    m_transfer.SetProxy(proxy);
    m_transfer.SetProxyOverride(proxyOverride);
    // Each reply overwrites m_answer. Run never resets m_replies, so repliesSeen counts replies
    // over the client's whole life.
    QObject::connect(&m_transfer, &clsTransfer::Replied, [this](const clsReturnedData& answer) {
        m_answer = answer;
        ++m_replies;
    });
}

std::optional<clsReturnedData>
TransferClient::Run(const std::function<int16_t(clsTransfer&)>& start, int timeoutMs) {
    // Cleared so that a previous request's answer or refusal cannot end this wait.
    m_answer.reset();
    m_refusal.reset();
    // A nonzero start result means the request did not begin, so there is nothing to wait for.
    if (start(m_transfer) != 0)
        return std::nullopt;
    // On a time-out or a refusal the transfer is ended. m_answer is returned as it stands, which
    // is nullopt unless Replied fired.
    if (!WaitFor([&] { return m_answer.has_value() || m_refusal.has_value(); }, timeoutMs) ||
        m_refusal)
        m_transfer.TerminateTransfer();
    return m_answer;
}

std::optional<clsReturnedData> TransferClient::Check(const QString& user, const QString& password,
                                                     bool newUser) {
    return Run([&](clsTransfer& t) { return t.CheckUserOnServer(newUser, user, password, {}); });
}

std::optional<clsReturnedData> TransferClient::Delete(const QString& user, const QString& password,
                                                      const QString& alias) {
    return Run([&](clsTransfer& t) { return t.DeleteMaskOnServer(false, user, password, alias); });
}

std::optional<clsReturnedData> TransferClient::Upload(const QString& user, const QString& password,
                                                      const QString& alias, bool newUser,
                                                      const QByteArray& data) {
    return Run([&](clsTransfer& t) {
        return t.UploadDataOnServer(newUser, user, password, {}, alias, data);
    });
}

} // namespace stoupe::service::loopback
