/*
 * Drives clsTransfer over the ScriptedSocket and checks several things: the exact bytes of each
 * request, how host and port are chosen from the server, proxy and bypass settings, how answers
 * are read and classified, and how the transport recovers from cancels, stale connections and
 * errors. The fixture binds one transport to one socket and replaces its waiting with a fake clock
 * that moves 100 ms per event pump. Waits that poll the socket therefore end at once, and their
 * length can be read from nowMs. Replies are collected from the Replied signal. A test raises
 * socket events by hand and then inspects that list. Recorded server errors go either to a
 * temporary settings store or to a sink the test supplies.
 */
#include "ReferenceBase64.h"
#include "ScriptedSocket.h"
#include "transfer/clsTransfer.h"
#include "update/RegFile.h"
#include "update/TempSettingsStore.h"

#include <gtest/gtest.h>

using namespace stoupe;
using stoupe::test::ScriptedSocket;

namespace {

// The marker that completes an answer; without it no reply is emitted, even when the socket closes
// (see AnswerWithoutEndMarkerStaysOpen).
const QByteArray kEnd = "###DATA TRANSFER COMPLETE###";
// A good account check: status 200, the returned-data marker, a status item, two alias items and a
// maximum of 3, then the end marker; the tests expect two aliases and a maximum of 3 from it.
const QByteArray kGoodAnswer = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n"
                               "<p>###RETURNED DATA######STA:User Checked###;###ALI:Head1###;"
                               "###ALI:head2###;###MAX:3###;" +
                               kEnd;

// Builds the fixed header every request in these tests carries, so a test states only its request
// line and body length; for example head(line, 64) ends with "Content-Length: 64" and the blank
// line before the body.
QByteArray head(const QByteArray& requestLine, qsizetype bodyLength) {
    return requestLine +
           "\r\nAccept: */*\r\nAccept-Language: en-gb\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\n"
           "Content-Length: " +
           QByteArray::number(bodyLength) + "\r\n\r\n";
}

// Fixture shared by the tests below; some tests build their own socket and transfer instead, so
// the fixture's ones stay untouched.
class Transfer : public ::testing::Test {
protected:
    // The socket is bound before any request, so requests can connect; the server set here is used
    // by every fixture test unless a test changes it.
    Transfer() {
        transfer.InitControl(&socket);
        transfer.SetServer("server.example");
        // A clock that moves 100 ms each time events are let run: the waits
        // of the transport end without sleeping.
        transfer.SetWaits({[this] { return nowMs; },
                           [this] {
                               // Each pump adds 100 ms, so a wait of about 2 s shows as about 20
                               // pumps and nowMs near 2000.
                               nowMs += 100;
                               ++pumps;
                               // Lets a test change the socket in the middle of a wait, for
                               // example deliver more bytes at a chosen pump or drop the
                               // connection.
                               if (duringPump)
                                   duringPump();
                           }});
        // Every emitted reply is appended, so replies.size() counts how many answers the transport
        // finished.
        QObject::connect(&transfer, &clsTransfer::Replied,
                         [this](const clsReturnedData& d) { replies.append(d); });
    }

    // Starts a direct account check and accepts the connection at once, which is what makes the
    // transport write the request; a failed ASSERT returns from this helper only.
    void startCheck() {
        ASSERT_EQ(transfer.CheckUserOnServer(false, "ann@example.com", "secret", "ref@x.y"), 0);
        socket.acceptConnection();
    }

    // Writes registry text with StoreServerError set to 1 into the temporary store; ErrorAnswers
    // shows that no error is recorded without it.
    void storeServerErrors() {
        store.write("Windows Registry Editor Version 5.00\r\n\r\n"
                    "[HKEY_CURRENT_USER\\Software\\Vellamor Ltd\\Apps\\Vellamor Stoupe]\r\n"
                    "\"StoreServerError\"=dword:00000001\r\n");
    }
    // Parses the store back and returns the ServerError value under the program key, or an empty
    // string when the key or the entry is absent.
    QString storedServerError() const {
        const RegDocument doc = ParseRegText(store.read());
        const RegKey* key = doc.find(QStringLiteral("HKEY_CURRENT_USER\\") + kProgramKey);
        const RegEntry* entry = key ? key->find("ServerError") : nullptr;
        return entry ? entry->value.text() : QString();
    }

    // Declared before the socket and the transfer, and the socket before the transfer, so the
    // transfer is destroyed first while the socket it points to still exists.
    stoupe::test::TempSettingsStore store;
    ScriptedSocket socket;
    clsTransfer transfer;
    // Fake clock in milliseconds read by the transport's waits; starts at 0 in every test.
    qint64 nowMs = 0;
    // Counts pumps; some tests reset it so they count from a chosen point.
    int pumps = 0;
    std::function<void()> duringPump;
    QList<clsReturnedData> replies;
};

} // namespace

// Action 1 is the account check; its request is written only once the connection is accepted, and
// its Content-Length matches the 64 bytes of the encoded body.
TEST_F(Transfer, CheckRequestBytesDirect) {
    ASSERT_EQ(transfer.CheckUserOnServer(false, "ann@example.com", "secret", "ref@x.y"), 0);
    EXPECT_EQ(transfer.Action(), 1);
    EXPECT_EQ(socket.connectCalls, 1);
    EXPECT_EQ(socket.connectedHost, "server.example");
    EXPECT_EQ(socket.connectedPort, 80);
    EXPECT_TRUE(socket.sent.isEmpty()) << "the request waits for the connection";

    socket.acceptConnection();
    const QByteArray body = "Pz8/MT8/P2FubkBleGFtcGxlLmNvbT8/PzI/Pz9GYWxzZT8/PzM/Pz9zZWNyZXQ$";
    EXPECT_EQ(socket.sent, "POST /Upload/CheckPassword.asp HTTP/1.0\r\n"
                           "Accept: */*\r\n"
                           "Accept-Language: en-gb\r\n"
                           "Content-Type: application/x-www-form-urlencoded\r\n"
                           "Content-Length: 64\r\n"
                           "\r\n" +
                               body);
    EXPECT_TRUE(transfer.Connected());
    // TotalToSend counts the whole request, header plus body.
    EXPECT_EQ(transfer.TotalToSend(), socket.sent.size());
}

// Through a proxy the socket connects to the proxy, and the request line carries the server's
// absolute URL; action 2 is the delete.
TEST_F(Transfer, DeleteRequestBytesThroughProxy) {
    transfer.SetProxy("proxyhost:8080");
    ASSERT_EQ(transfer.DeleteMaskOnServer(true, "ann@example.com", "secret", "MyHead"), 0);
    EXPECT_EQ(socket.connectedHost, "proxyhost");
    EXPECT_EQ(socket.connectedPort, 8080);
    socket.acceptConnection();
    // The encoded body is broken by a CRLF, and that break counts in the length: 76 characters,
    // plus 2, plus 4, gives 82.
    const QByteArray body =
        "Pz8/MT8/P2FubkBleGFtcGxlLmNvbT8/PzI/Pz9zZWNyZXQ/Pz8zPz8/TXlIZWFkPz8/ND8/P1Ry"
        "\r\ndWU$";
    EXPECT_EQ(socket.sent,
              head("POST http://server.example/Upload/DeleteVell.asp HTTP/1.0", 82) + body);
    EXPECT_EQ(transfer.Action(), 2);
}

// Each pass builds its own socket and transfer with a clock stuck at 0. The body is the encoded
// fields, then "***", then the encoded data, both checked against a reference encoder.
TEST_F(Transfer, UploadRequestBytes) {
    const QByteArray data = stoupe::test::patternBytes(1000);
    for (const bool viaProxy : {false, true}) {
        ScriptedSocket fresh;
        clsTransfer t;
        t.InitControl(&fresh);
        t.SetWaits({[] { return qint64(0); }, [] {}});
        // The port in the server name is used for a direct connection and kept in the proxy
        // request line's URL; through the proxy, the proxy's port 3128 is connected to instead.
        t.SetServer("server.example:8081");
        t.SetProxy(viaProxy ? "proxy:3128" : "");
        ASSERT_EQ(t.UploadDataOnServer(false, "ann@example.com", "secret", "", "New_Head-1", data),
                  0);
        fresh.acceptConnection();
        const QByteArray body =
            stoupe::test::referenceEncode("???1???ann@example.com???2???New_Head-1???3???secret"
                                          "???4???False???5???") +
            "***" + stoupe::test::referenceEncode(data);
        const QByteArray line =
            viaProxy ? "POST http://server.example:8081/Upload/UploadZAV.asp HTTP/1.0"
                     : "POST /Upload/UploadZAV.asp HTTP/1.0";
        EXPECT_EQ(fresh.sent, head(line, body.size()) + body) << viaProxy;
        EXPECT_EQ(fresh.connectedPort, viaProxy ? 3128 : 8081);
        EXPECT_EQ(t.Action(), 3);
        // Action 3 is an upload still sending; PcentDone is 0 until the socket reports progress.
        EXPECT_EQ(t.PcentDone(), 0.0f);
        fresh.finishSending();
        // After sendComplete the action becomes 4, AmountSent equals the whole request and
        // PcentDone reaches 1.
        EXPECT_EQ(t.Action(), 4);
        EXPECT_EQ(t.AmountSent(), fresh.sent.size());
        EXPECT_EQ(t.PcentDone(), 1.0f);
    }
}

// The default port is 80. The bypass match ignores case, yet the connection keeps the server's own
// case. Brackets are dropped from IPv6 addresses. "8080.4" still gives 8080. A non-numeric or
// out-of-range port refuses the request.
TEST_F(Transfer, ChoosesHostAndPort) {
    const struct {
        QString server, proxy, bypass;
        QString host;
        int port; // -1: not started
    } cases[] = {
        {"server.example", "", "", "server.example", 80},
        {"server.example:8080", "", "", "server.example", 8080},
        {"server.example", "proxyhost:8080", "", "proxyhost", 8080},
        {"server.example", "proxyhost", "", "proxyhost", 80},
        {"Server.Example", "proxyhost:8080", "*.local;server.example;<local>", "Server.Example",
         80},
        {"server.example", "proxyhost:8080", "other.example", "proxyhost", 8080},
        // A plain substring search: "myserver.example;" contains "server.example;".
        {"server.example", "proxyhost:8080", "myserver.example", "server.example", 80},
        {"server.example:8080.4", "", "", "server.example", 8080},
        {"server.example:abc", "", "", "", -1},
        {"server.example", "[::1]:3128", "", "::1", 3128},
        {"server.example", "[::1]", "", "::1", 80},
        {"[2001:db8::7]:8081", "", "", "2001:db8::7", 8081},
        {"server.example:70000", "", "", "", -1},
    };
    // A fresh socket and transfer per case, so no state carries from one row to the next.
    for (const auto& c : cases) {
        ScriptedSocket fresh;
        clsTransfer t;
        t.InitControl(&fresh);
        t.SetWaits({[] { return qint64(0); }, [] {}});
        t.SetServer(c.server);
        t.SetProxy(c.proxy);
        t.SetProxyOverride(c.bypass);
        const int16_t started = t.CheckUserOnServer(false, "u", "p", "");
        SCOPED_TRACE((c.server + " via " + c.proxy + " bypass " + c.bypass).toStdString());
        // A refused start returns -1, leaves action 0 and never calls Connect.
        if (c.port < 0) {
            EXPECT_EQ(started, -1);
            EXPECT_EQ(t.Action(), 0);
            EXPECT_EQ(fresh.connectCalls, 0);
            continue;
        }
        EXPECT_EQ(started, 0);
        EXPECT_EQ(fresh.connectedHost, c.host);
        EXPECT_EQ(fresh.connectedPort, c.port);
    }
}

// A secure server is reached by TLS on 443 unless named, directly or through a
// tunnel of the proxy the bypass list does not skip; the tunnel carries the
// request in its plain form.
TEST_F(Transfer, SecureServerRouteAndRequestLine) {
    // The route is what ConnectSecure received, and an empty proxy shows as ":0". Without a port,
    // 443 is used for the server and 80 for the proxy; a server on the bypass list drops the
    // proxy.
    const struct {
        QString server, proxy, bypass;
        QString route;
        QByteArray requestLine;
    } cases[] = {
        {"server.example", "", "", "server.example:443 via :0",
         "POST /Upload/CheckPassword.asp HTTP/1.0"},
        {"server.example:8443", "", "", "server.example:8443 via :0",
         "POST /Upload/CheckPassword.asp HTTP/1.0"},
        {"server.example", "proxyhost:3128", "", "server.example:443 via proxyhost:3128",
         "POST /Upload/CheckPassword.asp HTTP/1.0"},
        {"server.example", "proxyhost", "other.example", "server.example:443 via proxyhost:80",
         "POST /Upload/CheckPassword.asp HTTP/1.0"},
        {"server.example", "proxyhost:3128", "server.example", "server.example:443 via :0",
         "POST /Upload/CheckPassword.asp HTTP/1.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.server + " via " + c.proxy + " bypass " + c.bypass).toStdString());
        ScriptedSocket fresh;
        clsTransfer t;
        t.InitControl(&fresh);
        t.SetWaits({[] { return qint64(0); }, [] {}});
        t.SetServer(c.server);
        t.SetServerSecure(true);
        t.SetProxy(c.proxy);
        t.SetProxyOverride(c.bypass);
        ASSERT_EQ(t.CheckUserOnServer(false, "u", "p", ""), 0);
        EXPECT_EQ(fresh.secureRoute, c.route);
        EXPECT_TRUE(fresh.connectedHost.isEmpty()) << "never a plain connection";
        fresh.acceptConnection();
        // Even through a tunnel the request line uses the plain path, not the absolute URL a plain
        // proxy gets.
        EXPECT_TRUE(fresh.sent.startsWith(c.requestLine + "\r\n")) << fresh.sent.left(80).data();
    }
}

// The same answer delivered whole and one byte at a time must give exactly one reply, and only
// after the last byte.
TEST_F(Transfer, AnswerWholeAndByteByByte) {
    for (const bool byteByByte : {false, true}) {
        replies.clear();
        startCheck();
        if (byteByByte) {
            // The check inside the loop proves that no partial answer, not even one that already
            // holds the status and aliases, is replied to early.
            for (char c : kGoodAnswer) {
                ASSERT_TRUE(replies.isEmpty());
                socket.deliver(QByteArray(1, c));
            }
        } else {
            socket.deliver(kGoodAnswer);
        }
        ASSERT_EQ(replies.size(), 1) << byteByByte;
        const clsReturnedData& d = replies[0];
        EXPECT_EQ(d.aAction, 1);
        EXPECT_EQ(d.iCheck, 0);
        EXPECT_FALSE(d.bServerError || d.bDecodeError || d.bProgramError);
        EXPECT_EQ(d.colAliases, (QStringList{"Head1", "head2"}));
        // The reply keeps the whole raw answer, including the status line and headers.
        EXPECT_EQ(d.strReturnedData.toLatin1(), kGoodAnswer);
        // After the reply the transfer is idle: action 0, TotalToSend -1, not connected and the
        // socket closed.
        EXPECT_EQ(transfer.Action(), 0);
        EXPECT_EQ(transfer.TotalToSend(), -1);
        EXPECT_FALSE(transfer.Connected());
        EXPECT_EQ(socket.state, ScriptedSocket::StateClosed);
        EXPECT_EQ(transfer.nAliases(), 2);
        EXPECT_EQ(transfer.nMaxAliases(), 3);
        EXPECT_EQ(transfer.strAliases(), (QStringList{"Head1", "head2"}));
        // strAliasN returns an empty string for any index outside the list, including -1.
        EXPECT_EQ(transfer.strAliasN(1), "head2");
        EXPECT_EQ(transfer.strAliasN(2), "");
        EXPECT_EQ(transfer.strAliasN(-1), "");
    }
    // Each request opened its own connection.
    EXPECT_EQ(socket.connectCalls, 2);
}

// A new request clears the alias list and the maximum; strAliases then gives a list holding one
// empty string, not an empty list.
TEST_F(Transfer, StartingAnActionEmptiesTheAliasList) {
    startCheck();
    socket.deliver(kGoodAnswer);
    ASSERT_EQ(transfer.nAliases(), 2);
    startCheck();
    EXPECT_EQ(transfer.nAliases(), 0);
    EXPECT_EQ(transfer.nMaxAliases(), 0);
    EXPECT_EQ(transfer.strAliases(), QStringList{QString()});
}

// While action 1 runs, every other request returns -1 without sending or connecting, and the
// running one still gets its own answer.
TEST_F(Transfer, ASecondRequestIsRefusedWhileOneRuns) {
    startCheck();
    const QByteArray sent = socket.sent;
    EXPECT_EQ(transfer.DeleteMaskOnServer(false, "u", "p", "a"), -1);
    EXPECT_EQ(transfer.UploadDataOnServer(false, "u", "p", "", "a", "data"), -1);
    EXPECT_EQ(transfer.CheckUserOnServer(false, "u", "p", ""), -1);
    EXPECT_EQ(socket.sent, sent);
    EXPECT_EQ(socket.connectCalls, 1);
    EXPECT_EQ(transfer.Action(), 1);
    socket.deliver(kGoodAnswer);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0].aAction, 1);
}

// Status 413 gives check 5, 500 gives 2, 404 gives 3, and a reply that is not HTTP gives 4. Each
// is a server error with the raw answer, and strDataError begins with the request that was sent.
TEST_F(Transfer, ErrorAnswers) {
    const struct {
        QByteArray answer;
        int check;
    } cases[] = {
        {"HTTP/1.1 413 Request Entity Too Large\r\n\r\n", 5},
        {"HTTP/1.0 500 Internal Server Error\r\n\r\n", 2},
        {"HTTP/1.1 404 Not Found\r\n\r\n", 3},
        {"SSH-2.0-OpenSSH\r\n", 4},
    };
    for (const auto& c : cases) {
        replies.clear();
        startCheck();
        socket.deliver(c.answer);
        ASSERT_EQ(replies.size(), 1) << c.answer.constData();
        const clsReturnedData& d = replies[0];
        EXPECT_TRUE(d.bServerError);
        EXPECT_EQ(d.iCheck, c.check);
        EXPECT_EQ(d.aAction, 1);
        EXPECT_EQ(d.strReturnedData.toLatin1(), c.answer);
        EXPECT_TRUE(d.strDataError.startsWith("POST /Upload/CheckPassword.asp HTTP/1.0\r\n"));
        EXPECT_EQ(transfer.Action(), 0);
        EXPECT_EQ(socket.state, ScriptedSocket::StateClosed);
        // Whatever arrives afterwards answers nothing.
        socket.deliver("more");
        EXPECT_EQ(replies.size(), 1);
    }
    EXPECT_TRUE(storedServerError().isEmpty()) << "recording is off by default";
}

// After a valid status line the answer keeps growing with no end marker; once it passes kAnswerCap
// it ends with check 4, as a non-HTTP reply does, and the kept text is at most one past the cap.
TEST_F(Transfer, AnswerLargerThanTheCapEndsAsNotHttp) {
    startCheck();
    socket.deliver("HTTP/1.1 200 OK\r\n\r\n");
    const QByteArray piece(64 * 1024, 'x');
    // Stops as soon as a reply arrives, after at most 17 pieces of 64 KiB.
    for (int i = 0; i < 17 && replies.isEmpty(); ++i)
        socket.deliver(piece);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0].iCheck, 4);
    EXPECT_LE(replies[0].strReturnedData.size(), kAnswerCap + 1);
    EXPECT_EQ(transfer.Action(), 0);
}

// A close without the end marker emits nothing and leaves action 1; only TerminateTransfer resets
// the action and TotalToSend.
TEST_F(Transfer, AnswerWithoutEndMarkerStaysOpen) {
    startCheck();
    socket.deliver("HTTP/1.1 200 OK\r\n\r\n###RETURNED DATA######STA:User Checked###;");
    socket.state = ScriptedSocket::StateClosed;
    emit socket.closed();
    EXPECT_TRUE(replies.isEmpty());
    EXPECT_EQ(transfer.Action(), 1) << "the owner's time-out ends it";
    transfer.TerminateTransfer();
    EXPECT_EQ(transfer.Action(), 0);
    EXPECT_EQ(transfer.TotalToSend(), -1);
}

// Cancel drops the action without calling Close, and an answer arriving afterwards produces no
// reply.
TEST_F(Transfer, CancelLeavesTheSocketAndIgnoresTheLateAnswer) {
    startCheck();
    const int closes = socket.closeCalls;
    transfer.Cancel();
    EXPECT_EQ(transfer.Action(), 0);
    EXPECT_EQ(socket.closeCalls, closes);
    socket.deliver(kGoodAnswer);
    EXPECT_TRUE(replies.isEmpty());
}

// With recording on, the reply is emitted at once with what had arrived, while the record keeps
// reading. Pump 1 delivers with an event, pump 2 adds bytes without one, and pump 3 closes the
// socket. The close ends the collection well within a second of fake time.
TEST_F(Transfer, RecordsTheServerErrorWhenAskedTo) {
    storeServerErrors();
    startCheck();
    // The rest of the error page arrives while it is being collected.
    pumps = 0;
    duringPump = [this] {
        if (pumps == 1)
            socket.deliver("<h1>late part</h1>");
        if (pumps == 2)
            socket.incoming += "<p>unread part</p>";
        if (pumps == 3)
            socket.state = ScriptedSocket::StateClosed;
    };
    socket.deliver("HTTP/1.1 500 Internal Server Error\r\n\r\n<html>");
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0].iCheck, 2);
    EXPECT_EQ(replies[0].strReturnedData, "HTTP/1.1 500 Internal Server Error\r\n\r\n<html>");
    const QString stored = storedServerError();
    // The record is "At ", then something not checked here, then " = " and every byte collected.
    EXPECT_TRUE(stored.startsWith("At ")) << stored.toStdString();
    EXPECT_TRUE(stored.endsWith(" = HTTP/1.1 500 Internal Server Error\r\n\r\n<html>"
                                "<h1>late part</h1><p>unread part</p>"))
        << stored.toStdString();
    EXPECT_LT(nowMs, 1000);
}

// Each pump adds 32 KiB, so the text never stops growing. The record is cut to exactly
// kServerErrorCap, and collection stops after about one second of fake time, at most 1100 ms.
TEST_F(Transfer, RecordedServerErrorIsCapped) {
    storeServerErrors();
    startCheck();
    duringPump = [this] { socket.incoming += QByteArray(32 * 1024, 'e'); };
    socket.deliver("HTTP/1.1 404 Not Found\r\n\r\n");
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(storedServerError().size(), kServerErrorCap);
    EXPECT_LE(nowMs, 1100) << "the collection ends after a second";
}

// The socket says connected and ignores Close. The transport waits about 2 s (roughly 20 pumps of
// 100 ms, checked as 2000 to 2200) and then starts action 1 without calling Connect.
TEST_F(Transfer, OldConnectionThatNeverClosesSkipsTheConnect) {
    socket.state = ScriptedSocket::StateConnected;
    socket.closeLeavesOpen = true;
    EXPECT_EQ(transfer.CheckUserOnServer(false, "u", "p", ""), 0);
    EXPECT_EQ(socket.connectCalls, 0);
    EXPECT_EQ(transfer.Action(), 1);
    EXPECT_GE(nowMs, 2000);
    EXPECT_LE(nowMs, 2200);
}

// A 2000-byte upload makes a long request; SentHead keeps its first 1000 characters and appends "
// ...".
TEST_F(Transfer, SentHeadKeepsTheFirst1000Characters) {
    ASSERT_EQ(transfer.UploadDataOnServer(false, "u", "p", "", "a", QByteArray(2000, 'z')), 0);
    socket.acceptConnection();
    EXPECT_EQ(transfer.SentHead(), QString::fromLatin1(socket.sent.first(1000)) + " ...");
}

// Without InitControl there is no socket, so the request returns -1 and the action stays 0.
TEST_F(Transfer, WithoutSocketNothingStarts) {
    clsTransfer t;
    t.SetServer("server.example");
    EXPECT_EQ(t.CheckUserOnServer(false, "u", "p", ""), -1);
    EXPECT_EQ(t.Action(), 0);
}

// While an error page is being recorded, the owner ends the transfer and starts a delete, which
// must be the only request answered. One pass delivers the new answer during the recording and the
// other after it. The second pass also shows the old recording does not close the new connection.
// The sink given to SetServerErrorSink receives the record instead of the store.
TEST_F(Transfer, ARequestStartedWhileAnErrorIsRecordedGetsItsAnswer) {
    for (const bool answerDuringRecording : {true, false}) {
        SCOPED_TRACE(answerDuringRecording ? "new answer during the recording"
                                           : "new answer after the recording");
        replies.clear();
        QStringList kept;
        transfer.SetServerErrorSink(
            {[] { return true; }, [&kept](const QString& text) { kept.append(text); }});
        startCheck();
        bool restarted = false;
        duringPump = [&] {
            // std::exchange returns the old value, so the restart runs on the first pump only.
            if (std::exchange(restarted, true))
                return;
            // The owner ends the transfer and the user tries again at once.
            transfer.TerminateTransfer();
            // The delete starts from inside the pump of the old recording, so the transport must
            // accept a new request while it is still collecting.
            EXPECT_EQ(transfer.DeleteMaskOnServer(false, "u", "p", "MyHead"), 0);
            socket.acceptConnection();
            if (answerDuringRecording)
                socket.deliver(kGoodAnswer);
        };
        socket.deliver("HTTP/1.1 500 Internal Server Error\r\n\r\n<html>");
        duringPump = nullptr;
        EXPECT_TRUE(socket.sent.contains("POST /Upload/DeleteVell.asp"));
        if (!answerDuringRecording) {
            EXPECT_TRUE(transfer.Connected()) << "the new request's connection stays open";
            EXPECT_EQ(socket.state, ScriptedSocket::StateConnected);
            EXPECT_EQ(transfer.Action(), 2);
            socket.deliver(kGoodAnswer);
        }
        ASSERT_EQ(replies.size(), 1) << "only the new request is answered";
        EXPECT_EQ(replies[0].aAction, 2);
        EXPECT_FALSE(replies[0].bServerError);
        EXPECT_EQ(replies[0].colAliases, (QStringList{"Head1", "head2"}));
        ASSERT_EQ(kept.size(), 1);
        EXPECT_TRUE(kept[0].endsWith(" = HTTP/1.1 500 Internal Server Error\r\n\r\n<html>"))
            << kept[0].toStdString();
    }
    EXPECT_TRUE(store.read().isEmpty()) << "the injected sink, not the settings store";
}

// After Cancel the socket is still connected, so the delete is written on it at once with no new
// Connect. TotalToSend counts only the new request, from its request line to the end.
TEST_F(Transfer, ANewRequestOnAConnectionStillOpenIsSentAtOnce) {
    startCheck();
    transfer.Cancel(); // the socket stays connected
    ASSERT_EQ(transfer.DeleteMaskOnServer(false, "u", "p", "MyHead"), 0);
    EXPECT_EQ(socket.connectCalls, 1);
    EXPECT_EQ(transfer.Action(), 2);
    const qsizetype second = socket.sent.indexOf("POST /Upload/DeleteVell.asp");
    EXPECT_GT(second, 0);
    EXPECT_EQ(transfer.TotalToSend(), socket.sent.size() - second);
    socket.deliver(kGoodAnswer);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0].aAction, 2);
}

// After Cancel the transport still holds its connected flag, but the socket reports closed. The
// request is refused, the flag and total are reset, and the next request connects again.
TEST_F(Transfer, AConnectedFlagWithoutAConnectionRefusesTheRequest) {
    startCheck();
    transfer.Cancel();
    socket.state = ScriptedSocket::StateClosed; // gone without a close event
    EXPECT_EQ(transfer.CheckUserOnServer(false, "u", "p", ""), -1);
    EXPECT_EQ(transfer.Action(), 0);
    EXPECT_FALSE(transfer.Connected());
    EXPECT_EQ(transfer.TotalToSend(), -1);
    EXPECT_EQ(socket.connectCalls, 1);
    // The next request connects afresh.
    EXPECT_EQ(transfer.CheckUserOnServer(false, "u", "p", ""), 0);
    EXPECT_EQ(socket.connectCalls, 2);
}

// Close throwing while the answer is handled becomes one reply with bProgramError set, carrying
// the answer and the sent request, and the transfer ends idle.
TEST_F(Transfer, AProgramErrorWhileHandlingAnAnswerEndsTheTransfer) {
    startCheck();
    socket.closeThrows = true;
    socket.deliver(kGoodAnswer);
    socket.closeThrows = false;
    ASSERT_EQ(replies.size(), 1);
    EXPECT_TRUE(replies[0].bProgramError);
    EXPECT_EQ(replies[0].aAction, 1);
    EXPECT_EQ(replies[0].strReturnedData.toLatin1(), kGoodAnswer);
    EXPECT_TRUE(replies[0].strDataError.startsWith("POST /Upload/CheckPassword.asp"));
    EXPECT_EQ(transfer.Action(), 0);
    EXPECT_EQ(transfer.TotalToSend(), -1);
    EXPECT_FALSE(transfer.Connected());
    // The next request starts afresh.
    socket.state = ScriptedSocket::StateClosed;
    EXPECT_EQ(transfer.CheckUserOnServer(false, "u", "p", ""), 0);
}

// As in OldConnectionThatNeverClosesSkipsTheConnect, but the socket closes at pump 5; the
// transport then connects at once instead of finishing the 2 s wait.
TEST_F(Transfer, AnOldConnectionClosingDuringTheWaitIsFollowedByTheConnect) {
    socket.state = ScriptedSocket::StateConnected;
    socket.closeLeavesOpen = true;
    duringPump = [this] {
        if (pumps == 5)
            socket.state = ScriptedSocket::StateClosed;
    };
    EXPECT_EQ(transfer.CheckUserOnServer(false, "u", "p", ""), 0);
    EXPECT_EQ(socket.connectCalls, 1);
    EXPECT_EQ(pumps, 5) << "the connect follows the close at once";
    EXPECT_EQ(transfer.Action(), 1);
    socket.acceptConnection();
    EXPECT_TRUE(socket.sent.startsWith("POST /Upload/CheckPassword.asp"));
}
