// The secure road: the wizard's transport over TLS to vellamor-service's TLS
// listener, directly and through tinyproxy's CONNECT tunnel, with certificates
// the test makes; refused certificates and refused tunnels end the request
// with their reason before any request byte leaves.

#include "service/LoopbackHarness.h"
#include "service/TestCertificates.h"
#include "service/VariantEncoding.h"
#include "transfer/HeadlessSubmission.h"
#include "transfer/TcpTransferSocket.h"
#include "transfer/UploadCodes.h"
#include "update/Registry.h"
#include "update/TempSettingsStore.h"

#include <QFile>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <gtest/gtest.h>

using namespace stoupe;
using namespace stoupe::service::loopback;

namespace {

// Copying with an explicit length keeps any zero bytes in the fixture.
QByteArray AcquisitionBytes() {
    const std::string bytes = stoupe::service::fixtures::Acquisition(40000, '\x5A');
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

class SecureLoopback : public ::testing::Test {
protected:
    // One set of certificates serves the whole suite; SetUp fails each test if making them failed.
    static void SetUpTestSuite() { certificates = new TestCertificates; }
    static void TearDownTestSuite() {
        delete certificates;
        certificates = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(certificates->ok()) << certificates->error(); }

    static ServerTrust TestAuthority() { return ServerTrust::FromFile(certificates->authority()); }
    // tinyproxy for the rows that go through a proxy; null when not wanted.
    std::unique_ptr<ProxyProcess> Proxy(bool wanted) {
        if (!wanted)
            return nullptr;
        auto proxy = std::make_unique<ProxyProcess>();
        EXPECT_TRUE(proxy->started()) << proxy->log().toStdString();
        return proxy;
    }

    static inline TestCertificates* certificates = nullptr;
};

} // namespace

TEST_F(SecureLoopback, CheckUploadAndDeleteSucceedWithTheTestAuthorityTrusted) {
    // Each route gets its own service, proxy and client, so logs and accounts do not carry over.
    for (const bool throughProxy : {false, true}) {
        SCOPED_TRACE(throughProxy ? "through tinyproxy" : "direct");
        ServiceProcess service(certificates->good().serviceArguments());
        ASSERT_TRUE(service.started()) << service.log().toStdString();
        const auto proxy = Proxy(throughProxy);
        TransferClient client(service.secureServer(), proxy ? proxy->proxy() : QString(), {},
                              TestAuthority());
        const QString user = QStringLiteral("ann@example.com");

        // The new account's password is the user name here; Delete below needs the one the service
        // assigned, taken from its log.
        auto answer = client.Check(user, user, true);
        ASSERT_TRUE(answer) << (client.refusal() ? client.refusal()->detail.toStdString() : "");
        EXPECT_FALSE(answer->bServerError || answer->bDecodeError || answer->bNotNew);
        answer = client.Upload(user, user, QStringLiteral("First"), true, AcquisitionBytes());
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->nResponseType, 2);
        EXPECT_EQ(answer->colAliases, QStringList{QStringLiteral("First")});
        answer = client.Delete(user, service.passwordOf(user), QStringLiteral("First"));
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->nResponseType, 1);
        EXPECT_TRUE(answer->colAliases.isEmpty());
        // The plain listener saw nothing; the proxy only tunnelled.
        EXPECT_EQ(service.log().count(QStringLiteral("POST /Upload/")), 3);
        if (proxy) {
            // tinyproxy logs the CONNECT to the TLS address but no POST, since the requests pass
            // encrypted through the tunnel.
            EXPECT_TRUE(proxy->log().contains(
                QStringLiteral("CONNECT %1 HTTP/1.1").arg(service.secureServer())))
                << proxy->log().toStdString();
            EXPECT_FALSE(proxy->log().contains(QStringLiteral("POST")));
        }
    }
}

TEST_F(SecureLoopback, RefusedCertificatesEndTheRequestWithTheirReasonBeforeItIsSent) {
    struct Row {
        const char* what;
        TestCertificates::Pair pair;
        bool trustTheAuthority;
        QString reason; // words of the detail
    } rows[] = {
        {"untrusted", certificates->good(), false, QStringLiteral("issuer certificate")},
        {"wrong host name", certificates->wrongName(), true, QStringLiteral("host name")},
        {"expired", certificates->expired(), true, QStringLiteral("expired")},
    };
    for (const Row& row : rows) {
        for (const bool throughProxy : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (throughProxy ? ", through tinyproxy" : ""));
            ServiceProcess service(row.pair.serviceArguments());
            ASSERT_TRUE(service.started()) << service.log().toStdString();
            const auto proxy = Proxy(throughProxy);
            TransferClient client(service.secureServer(), proxy ? proxy->proxy() : QString(), {},
                                  row.trustTheAuthority ? TestAuthority() : ServerTrust{});

            // The refusal makes Run end the transfer and return nullopt.
            EXPECT_FALSE(client.Check(QStringLiteral("ann@example.com"),
                                      QStringLiteral("secret-password"), false));
            ASSERT_TRUE(client.refusal());
            EXPECT_EQ(client.refusal()->reason, TransferSocket::SecureHandshakeFailed);
            EXPECT_TRUE(client.refusal()->detail.contains(row.reason, Qt::CaseInsensitive))
                << client.refusal()->detail.toStdString();
            // No reply, Action 0 and an empty request log together show that nothing of the
            // request was sent.
            EXPECT_EQ(client.repliesSeen(), 0);
            EXPECT_EQ(client.transfer().Action(), 0);
            EXPECT_FALSE(service.receivedRequests()) << service.log().toStdString();
        }
    }
}

TEST_F(SecureLoopback, AProxyThatRefusesTheTunnelEndsTheRequestWithItsAnswer) {
    using Pieces = std::vector<ScriptedServer::Piece>;
    const struct {
        Pieces answer;
        int reason;
        QString detail; // the whole detail, or for a failed handshake words of it
    } rows[] = {
        {{{"HTTP/1.1 407 Proxy Authentication Required\r\nContent-Length: 0\r\n\r\n"}},
         TransferSocket::TunnelRefused,
         "HTTP/1.1 407 Proxy Authentication Required"},
        {{{"HTTP/1.0 403 Forbidden\r\n\r\n"}},
         TransferSocket::TunnelRefused,
         "HTTP/1.0 403 Forbidden"},
        {{{"HTTP/1.1 502 Bad Gateway\r\n\r\n"}},
         TransferSocket::TunnelRefused,
         "HTTP/1.1 502 Bad Gateway"},
        {{{"SSH-2.0-OpenSSH_9.2\r\n\r\n"}}, TransferSocket::TunnelRefused, "SSH-2.0-OpenSSH_9.2"},
        // Bytes after the tunnel's answer, before any handshake, are no server's.
        {{{"HTTP/1.1 200 OK\r\n\r\nHTTP/1.0 200 OK\r\n\r\n"}},
         TransferSocket::TunnelRefused,
         "HTTP/1.1 200 OK"},
        // A tunnel that says yes and then answers in clear is no TLS server.
        {{{"HTTP/1.1 200 Connection established\r\n\r\n"}, {"HTTP/1.0 200 OK\r\n\r\n", 20}},
         TransferSocket::SecureHandshakeFailed,
         "SSL"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer.front().bytes.toStdString());
        // Only the last row expects a handshake failure, and its detail is matched by words; the
        // others must match the whole detail.
        const bool clearAfterYes = row.reason == TransferSocket::SecureHandshakeFailed;
        ScriptedServer proxy(row.answer, false);
        TransferClient client(QStringLiteral("127.0.0.1:9"), proxy.server(), {}, TestAuthority());

        EXPECT_FALSE(client.Check(QStringLiteral("ann@example.com"),
                                  QStringLiteral("secret-password"), false));
        ASSERT_TRUE(client.refusal());
        EXPECT_EQ(client.refusal()->reason, row.reason);
        if (clearAfterYes)
            EXPECT_TRUE(client.refusal()->detail.contains(row.detail, Qt::CaseInsensitive))
                << client.refusal()->detail.toStdString();
        else
            EXPECT_EQ(client.refusal()->detail, row.detail);
        // The proxy received the tunnel's request and nothing of the request.
        ASSERT_GE(proxy.requests().size(), 1u);
        // The tunnel request must be exactly this request line and Host header, with no other
        // headers.
        EXPECT_TRUE(proxy.requests().front().startsWith(
            "CONNECT 127.0.0.1:9 HTTP/1.1\r\nHost: 127.0.0.1:9\r\n\r\n"));
        EXPECT_FALSE(proxy.requests().front().contains("POST"));
    }
}

// Over TLS the progress counts what went out to the network, as over plain
// TCP, not what was merely encrypted: a peer that stops reading holds it back
// (and with it the transport's time-out, which waits on progress), and the
// count ends exactly at the request's size once everything went out.
TEST_F(SecureLoopback, ProgressCountsWhatWentOutNotWhatWasEncrypted) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(
        QSslCertificate::fromPath(certificates->good().certificate).value(0));
    QFile key(certificates->good().key);
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    // The server presents the good certificate with its EC private key.
    configuration.setPrivateKey(QSslKey(&key, QSsl::Ec));
    QSslServer server;
    server.setSslConfiguration(configuration);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QTcpSocket* peer = nullptr;
    qint64 received = 0;
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [&] {
        peer = server.nextPendingConnection();
        // Limiting the read buffer to 4096 bytes stops the peer from draining the connection, so
        // unsent data backs up on the client.
        peer->setReadBufferSize(4096); // a peer that has stopped reading
    });

    TcpTransferSocket socket(nullptr, TestAuthority());
    bool connected = false;
    qint64 reported = 0;
    int completions = 0;
    QObject::connect(&socket, &TransferSocket::connected, [&] { connected = true; });
    QObject::connect(&socket, &TransferSocket::sendProgress,
                     [&](qint64 sent, qint64) { reported += sent; });
    QObject::connect(&socket, &TransferSocket::sendComplete, [&] { ++completions; });
    socket.ConnectSecure(QStringLiteral("127.0.0.1"), server.serverPort(), {}, 0);
    ASSERT_TRUE(WaitFor([&] { return connected && peer; }, 5000));

    // 32 MiB, or 33554432 bytes, far more than the capped peer will take in.
    const QByteArray request(qsizetype{32} << 20, 'r');
    socket.SendData(request);
    // A never-true condition just runs the event loop for a full second.
    WaitFor([] { return false; }, 1000);
    // Under half, i.e. fewer than 16777216 bytes reported as sent, while the peer is held back.
    EXPECT_LT(reported, request.size() / 2);
    EXPECT_EQ(completions, 0);

    // 0 lifts the read limit. The readAll below takes bytes already buffered, for which no new
    // readyRead may come.
    peer->setReadBufferSize(0);
    QObject::connect(peer, &QIODevice::readyRead, [&] { received += peer->readAll().size(); });
    received += peer->readAll().size();
    EXPECT_TRUE(WaitFor([&] { return completions > 0 && received == request.size(); }, 20000));
    // The reported chunks must add up to exactly 33554432, with one completion.
    EXPECT_EQ(reported, request.size());
    EXPECT_EQ(completions, 1);
}

// The whole submission as the wizard runs it, trusting the authority named
// by the settings' ServerCAFile, and refused without it.
TEST_F(SecureLoopback, TheSubmissionTrustsTheAuthorityTheSettingsName) {
    ServiceProcess service(certificates->good().serviceArguments());
    ASSERT_TRUE(service.started()) << service.log().toStdString();
    // Each call builds a fresh request and submission, waits up to 20 seconds, and returns the
    // outcome with the conversation's failure detail.
    const auto submit = [&] {
        SubmitRequest request;
        request.server = QStringLiteral("https://") + service.secureServer();
        request.user = QStringLiteral("bob@example.com");
        request.secondBox = request.user;
        request.newUser = true;
        request.alias = QStringLiteral("Bob");
        request.data = AcquisitionBytes();
        request.proxyControl = QStringLiteral("-");
        HeadlessSubmission run(request);
        run.Start();
        EXPECT_TRUE(WaitFor([&] { return run.finished(); }, 20000));
        return std::make_pair(run.outcome(), run.conversation().FailureDetail());
    };

    stoupe::test::TempSettingsStore store;
    // ServerCAFile is not yet saved, so the service certificate is refused: NotSecure, at sub-step
    // 1, with no request reaching the service.
    auto [refused, detail] = submit();
    EXPECT_EQ(refused.messages, std::vector<int32_t>{UploadMessage::NotSecure});
    EXPECT_TRUE(detail.contains(QStringLiteral("certificate"))) << detail.toStdString();
    EXPECT_EQ(refused.subStep, 1);
    EXPECT_FALSE(service.receivedRequests());

    Registry settings;
    settings.UserKeyName(QString::fromLatin1(kProgramKey));
    // Saves the authority's path as ServerCAFile under the program key; the next submission must
    // then succeed with no failure detail.
    settings.SaveValueSz(QString::fromLatin1(kServerCAFileValue), certificates->authority());
    const auto [outcome, noDetail] = submit();
    EXPECT_EQ(outcome.messages, std::vector<int32_t>{UploadMessage::SuccessNewAccount});
    EXPECT_TRUE(outcome.uploaded);
    EXPECT_TRUE(noDetail.isEmpty());
}
