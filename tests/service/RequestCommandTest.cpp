// stoupe-request, the operators' command, run as a child process.

#include "service/LoopbackHarness.h"
#include "service/TestCertificates.h"
#include "service/VariantEncoding.h"
#include "transfer/clsBase64.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace stoupe::service::loopback;

namespace {

// exitCode stays -1 when the process crashed or was killed; json stays empty when stdout is not a
// JSON object.
struct Outcome {
    int exitCode = -1;
    QJsonObject json;
    QString out;
    QString err;
};

// A small acquisition file in `dir` for the upload command; "" when it could
// not be written.
QString WriteAcquisition(const QTemporaryDir& dir) {
    const QString file = dir.filePath(QStringLiteral("head.zav"));
    QFile out(file);
    const QByteArray bytes =
        QByteArray::fromStdString(stoupe::service::fixtures::Acquisition(4000, 'k'));
    // Returns the path only if the file opened and every byte was written; a short write yields
    // "".
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() ? file : QString();
}

// Runs stoupe-request while this thread's event loop keeps serving any
// scripted server of the test.
Outcome RunRequest(const QStringList& arguments) {
    QProcess process;
    process.start(StageDir() + QStringLiteral("/stoupe-request"), arguments);
    // WaitFor rather than waitForFinished keeps this thread's event loop running, so a
    // ScriptedServer here can answer the command; the limit is 20 seconds.
    WaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(1000);
    }
    Outcome outcome;
    // A crash or the kill above yields -1, which keeps them apart from the command's own exit
    // codes 0, 1 and 2 checked in these tests.
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.out = QString::fromUtf8(process.readAllStandardOutput());
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    // Invalid JSON, or JSON that is not an object, gives an empty object.
    outcome.json = QJsonDocument::fromJson(outcome.out.toUtf8()).object();
    return outcome;
}

// Every test passes "-" as --proxy.
QStringList Account(const QString& server, const QString& user, const QString& password) {
    return {QStringLiteral("--server"),   server,   QStringLiteral("--user"),  user,
            QStringLiteral("--password"), password, QStringLiteral("--proxy"), QStringLiteral("-")};
}

} // namespace

// The same check runs twice: first without --ca-file, which must fail with exit code 1 before any
// request reaches the service, then trusting the test authority.
TEST(RequestCommand, SpeaksTlsTrustingTheAuthorityItIsGiven) {
    const TestCertificates certificates;
    ASSERT_TRUE(certificates.ok()) << certificates.error();
    ServiceProcess service(certificates.good().serviceArguments());
    ASSERT_TRUE(service.started()) << service.log().toStdString();
    const QStringList check =
        QStringList{QStringLiteral("check")} +
        Account(QStringLiteral("https://") + service.secureServer(),
                QStringLiteral("op@example.com"), QStringLiteral("op@example.com")) +
        QStringList{QStringLiteral("--new")};

    Outcome o = RunRequest(check);
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_TRUE(o.err.contains(QStringLiteral("no secure connection: The server's certificate")))
        << o.err.toStdString();
    EXPECT_FALSE(service.receivedRequests());

    o = RunRequest(check + QStringList{QStringLiteral("--ca-file"), certificates.authority()});
    ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
    // A check answer carries aAction 1; the upload below carries 4.
    EXPECT_EQ(o.json.value(QStringLiteral("aAction")).toInt(), 1);
    EXPECT_FALSE(o.json.value(QStringLiteral("bServerError")).toBool());
}

TEST(RequestCommand, PrintsEachAnswerAsJson) {
    ServiceProcess service;
    ASSERT_TRUE(service.started()) << service.log().toStdString();
    QTemporaryDir dir;
    const QString file = WriteAcquisition(dir);
    ASSERT_FALSE(file.isEmpty());
    const QString user = QStringLiteral("op@example.com");

    // --new makes the upload create the account; the service then logs the password it assigned,
    // which the check below uses.
    Outcome o =
        RunRequest(QStringList{QStringLiteral("upload")} + Account(service.server(), user, user) +
                   QStringList{QStringLiteral("--new"), QStringLiteral("--alias"),
                               QStringLiteral("Head1"), QStringLiteral("--file"), file});
    ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
    EXPECT_EQ(o.json.value(QStringLiteral("aAction")).toInt(), 4);
    EXPECT_EQ(o.json.value(QStringLiteral("nResponseType")).toInt(), 2);
    EXPECT_EQ(o.json.value(QStringLiteral("colAliases")).toArray(),
              QJsonArray{QStringLiteral("Head1")});
    const QString password = service.passwordOf(user);

    o = RunRequest(QStringList{QStringLiteral("check")} +
                   Account(service.server(), user, password));
    ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
    // With the size comparison below, the check answer must hold exactly these sixteen keys and no
    // others.
    const QStringList keys = {
        "aAction",      "nResponseType",     "bProgramError", "bInValidPost",
        "bCRCError",    "bNotEnoughCredits", "bServerError",  "iCheck",
        "bDecodeError", "bNotNew",           "bNotExisting",  "bCouldntDelete",
        "bCouldntAdd",  "colAliases",        "intMaxAliases", "strDataError"};
    for (const QString& key : keys)
        EXPECT_TRUE(o.json.contains(key)) << key.toStdString();
    EXPECT_EQ(o.json.size(), keys.size());
    EXPECT_EQ(o.json.value(QStringLiteral("intMaxAliases")).toInt(), 3);

    // A wrong password still ends in an answer, so the exit code is 0; the failure shows only in
    // the JSON.
    o = RunRequest(QStringList{QStringLiteral("delete")} +
                   Account(service.server(), user, QStringLiteral("wrong")) +
                   QStringList{QStringLiteral("--alias"), QStringLiteral("Head1")});
    ASSERT_EQ(o.exitCode, 0); // an answer arrived, whatever it says
    EXPECT_TRUE(o.json.value(QStringLiteral("bNotExisting")).toBool());
}

TEST(RequestCommand, ExitStatusTellsTimeOutFromBadArguments) {
    // This answer has no Content-Length and the connection stays open, so the answer never
    // completes; the 1-second time-out must end the command with exit code 2.
    ScriptedServer silent({{"HTTP/1.1 200 OK\r\n\r\n"}}, false);
    Outcome o = RunRequest(
        QStringList{QStringLiteral("check"), QStringLiteral("--timeout"), QStringLiteral("1")} +
        Account(silent.server(), QStringLiteral("a"), QStringLiteral("b")));
    EXPECT_EQ(o.exitCode, 2) << o.err.toStdString();
    EXPECT_TRUE(o.out.isEmpty());

    // Each row must fail with exit code 1, exactly one line on stderr and nothing on stdout. The
    // last row targets a port that was just free, so the connection fails.
    const QStringList bad[] = {
        {},
        {QStringLiteral("fetch")},
        QStringList{QStringLiteral("delete")} + Account(silent.server(), "a", "b"), // no --alias
        QStringList{QStringLiteral("upload"), QStringLiteral("--alias"), QStringLiteral("x"),
                    QStringLiteral("--file"), QStringLiteral("/nonexistent/x.zav")} +
            Account(silent.server(), "a", "b"),
        QStringList{QStringLiteral("check"), QStringLiteral("--timeout"), QStringLiteral("soon")} +
            Account(silent.server(), "a", "b"),
        QStringList{QStringLiteral("check")} +
            Account(QStringLiteral("127.0.0.1:%1").arg(FreePort()), "a", "b"),
    };
    for (const QStringList& arguments : bad) {
        o = RunRequest(arguments);
        EXPECT_EQ(o.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_EQ(o.err.count('\n'), 1) << o.err.toStdString();
        EXPECT_TRUE(o.out.isEmpty());
    }
}

TEST(RequestCommand, ThePrintedHeadHidesThePassword) {
    QTemporaryDir dir;
    const QString file = WriteAcquisition(dir);
    ASSERT_FALSE(file.isEmpty());
    const QString password = QStringLiteral("Sesame-0pen!");
    const QStringList commands[] = {
        {QStringLiteral("check")},
        {QStringLiteral("delete"), QStringLiteral("--alias"), QStringLiteral("Head1")},
        {QStringLiteral("upload"), QStringLiteral("--alias"), QStringLiteral("Head1"),
         QStringLiteral("--file"), file},
    };
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.first().toStdString());
        // A fresh server per command, so requests() holds only this command's request; the 500
        // answer closes the connection.
        ScriptedServer failing({{"HTTP/1.1 500 Internal Server Error\r\n\r\n"}}, true);
        const Outcome o = RunRequest(
            command + Account(failing.server(), QStringLiteral("op@example.com"), password));
        ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
        ASSERT_EQ(failing.requests().size(), 1u);
        const QString head = o.json.value(QStringLiteral("strDataError")).toString();
        const QByteArray sent = failing.requests()[0];
        // Offset of the first body byte, just past the blank line.
        const qsizetype body = sent.indexOf("\r\n\r\n") + 4;
        ASSERT_TRUE(head.startsWith(QString::fromLatin1(sent.first(body))))
            << "the request line and headers stay";
        // The body, read back, shows stars where the password was.
        const qsizetype fieldsEnd = sent.indexOf("***", body);
        // head matched sent up to the body offset, so the body is sliced from head at that offset,
        // up to where sent holds "***" or to sent's length when it holds none; that slice is
        // base64-decoded.
        const QByteArray fields =
            QString(head).sliced(body, (fieldsEnd < 0 ? sent.size() : fieldsEnd) - body).toLatin1();
        const QString decoded = stoupe::clsBase64().Decode(fields);
        EXPECT_TRUE(decoded.contains(QString(password.size(), u'*'))) << decoded.toStdString();
        EXPECT_FALSE(decoded.contains(password)) << decoded.toStdString();
        EXPECT_TRUE(decoded.contains(QStringLiteral("op@example.com"))) << decoded.toStdString();
    }
}
