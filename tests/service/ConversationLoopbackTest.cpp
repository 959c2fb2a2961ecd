// Whole submissions through the upload conversation against vellamor-service
// over loopback, and what the service's database holds afterwards.

#include "service/AccountStore.h"
#include "service/LoopbackHarness.h"
#include "service/VariantEncoding.h"
#include "transfer/HeadlessSubmission.h"
#include "transfer/UploadCodes.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace stoupe;
using namespace stoupe::service;
using namespace stoupe::service::loopback;

namespace {

QByteArray AcquisitionBytes(size_t size, char fill) {
    // The fixture chooses the bytes from size and fill; they are copied into a QByteArray of the
    // same length.
    const std::string bytes = fixtures::Acquisition(size, fill);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

SubmitOutcome Submit(SubmitRequest request, int waitMs = 20000) {
    // A proxy setting of "--" is passed on as "-"; any other setting is passed on unchanged.
    request.proxyControl =
        request.proxyControl == "--" ? QStringLiteral("-") : request.proxyControl;
    HeadlessSubmission run(request);
    run.Start();
    // A run that does not finish within waitMs fails the test, yet its outcome is still returned.
    EXPECT_TRUE(WaitFor([&] { return run.finished(); }, waitMs));
    return run.outcome();
}

// The account's heads as the database holds them, with their stored bytes.
struct Stored {
    bool account = false;
    QStringList aliases;
    std::map<QString, QByteArray> data;
};
// An unknown user gives account false and no aliases. Aliases keep the store's order. A head whose
// data the store lacks is recorded as an empty array.
Stored ReadDatabase(const QString& path, const QString& user) {
    Stored stored;
    auto store = AccountStore::Open(path.toStdString());
    const auto account = store->FindAccount(user.toStdString());
    if (!account)
        return stored;
    stored.account = true;
    for (const std::string& alias : store->Aliases(account->id)) {
        const QString name = QString::fromStdString(alias);
        stored.aliases << name;
        const auto bytes = store->HeadData(account->id, alias);
        stored.data[name] = bytes ? QByteArray::fromStdString(*bytes) : QByteArray();
    }
    return stored;
}

class ConversationLoopback : public ::testing::Test {
protected:
    SubmitRequest Existing(const QString& alias, const QByteArray& data = {}) {
        SubmitRequest r;
        r.server = service->server();
        r.user = user;
        r.secondBox = password;
        r.alias = alias;
        r.data = data;
        return r;
    }

    // Members are initialised in declaration order, so the folder and the database path exist
    // before the service starts with them.
    QTemporaryDir dir;
    QString database = dir.filePath(QStringLiteral("accounts.sqlite"));
    // The service allows only two heads per account, which the full-account steps below rely on.
    std::unique_ptr<ServiceProcess> service = std::make_unique<ServiceProcess>(
        QStringList{QStringLiteral("--database"), database, QStringLiteral("--max-heads"),
                    QStringLiteral("2")});
    const QString user = QStringLiteral("ann@example.com");
    // The password is empty until RoadOfSubmissions reads it from the service after creating the
    // account.
    QString password;
};

using Messages = std::vector<int32_t>;

} // namespace

// This is one test because each step depends on the account state the previous steps left behind.
TEST_F(ConversationLoopback, RoadOfSubmissions) {
    ASSERT_TRUE(service->started()) << service->log().toStdString();
    const QByteArray first = AcquisitionBytes(30000, 'a');
    const QByteArray second = AcquisitionBytes(20000, 'b');
    const QByteArray third = AcquisitionBytes(25000, 'c');

    // A new account: checked, uploaded, created.
    SubmitRequest r;
    r.server = service->server();
    r.user = user;
    // For a new account, the second box carries the user name again, not a password.
    r.secondBox = user;
    r.newUser = true;
    r.alias = QStringLiteral("First");
    r.data = first;
    SubmitOutcome o = Submit(r);
    EXPECT_EQ(o.messages, Messages{UploadMessage::SuccessNewAccount});
    EXPECT_TRUE(o.uploaded);
    EXPECT_EQ(o.subStep, 3);
    EXPECT_EQ(o.aliases, QStringList{"First"});
    // The password exists only once the service has created the account, so Existing cannot be
    // used before this line.
    password = service->passwordOf(user);
    ASSERT_FALSE(password.isEmpty());
    Stored db = ReadDatabase(database, user);
    EXPECT_EQ(db.aliases, QStringList{"First"});
    EXPECT_TRUE(db.data["First"] == first) << "the service stored the upload image byte for byte";

    // The same name as a new account again; a wrong password; an alias taken.
    o = Submit(r);
    EXPECT_EQ(o.messages, Messages{UploadMessage::AccountExists});
    EXPECT_EQ(o.subStep, 1);
    SubmitRequest wrong = Existing("Second", second);
    wrong.secondBox = password + QStringLiteral("x");
    o = Submit(wrong);
    EXPECT_EQ(o.messages, Messages{UploadMessage::WrongPassword});
    // "FIRST" is refused against the stored "First", and deleteAlias "first" later removes
    // "First", so aliases are matched without regard to case.
    o = Submit(Existing("FIRST", second));
    EXPECT_EQ(o.messages, Messages{UploadMessage::AliasInUse});
    EXPECT_EQ(o.problems.back(), SubmitProblem::AliasInUse);
    EXPECT_EQ(ReadDatabase(database, user).aliases, QStringList{"First"}) << "nothing stored";

    // An existing account.
    o = Submit(Existing("Second", second));
    EXPECT_EQ(o.messages, Messages{UploadMessage::SuccessExisting});
    EXPECT_EQ(o.aliases, (QStringList{"First", "Second"}));

    // Full (two of two): the check stops and asks for a head to delete...
    o = Submit(Existing("Third", third));
    EXPECT_EQ(o.messages, Messages{UploadMessage::AccountFull});
    EXPECT_EQ(o.lastProblem, SubmitProblem::NoHeadChosen);
    EXPECT_EQ(o.subStep, 2);
    EXPECT_FALSE(o.deleted);
    // ...and with one chosen deletes it, then uploads.
    SubmitRequest replace = Existing("Third", third);
    replace.deleteAlias = QStringLiteral("first");
    o = Submit(replace);
    EXPECT_TRUE(o.deleted);
    // One run reports both the full account and the upload that followed the deletion.
    EXPECT_EQ(o.messages, (Messages{UploadMessage::AccountFull, UploadMessage::SuccessExisting}));
    db = ReadDatabase(database, user);
    EXPECT_EQ(db.aliases, (QStringList{"Second", "Third"}));
    EXPECT_TRUE(db.data["Third"] == third);
    EXPECT_TRUE(db.data["Second"] == second);

    // Check only (no alias): the heads listed, nothing sent; the account is full.
    o = Submit(Existing(""));
    EXPECT_EQ(o.messages, Messages{UploadMessage::AccountFull});
    EXPECT_EQ(o.subStep, 2);
    EXPECT_EQ(o.aliases, (QStringList{"Second", "Third"}));
}

TEST_F(ConversationLoopback, SilentServerTimesOutWithinTheTimeOutPlusOneSecond) {
    // An empty script with false gives a server that never answers, so only the client's own
    // time-out ends the run.
    ScriptedServer silent({}, false);
    for (const int seconds : {1, 2}) {
        SCOPED_TRACE(seconds);
        SubmitRequest r;
        r.server = silent.server();
        r.user = user;
        r.secondBox = QStringLiteral("secret1");
        r.alias = QStringLiteral("Head");
        r.data = AcquisitionBytes(5000, 'q');
        r.timeoutSeconds = seconds;
        QElapsedTimer clock;
        clock.start();
        const SubmitOutcome o = Submit(r);
        const qint64 elapsed = clock.elapsed();
        EXPECT_EQ(o.messages, Messages{UploadMessage::Timeout});
        EXPECT_GE(elapsed, seconds * 1000);
        // The run must last at least the time-out and at most one second longer: 1000 to 2000 ms
        // for 1 second.
        EXPECT_LE(elapsed, seconds * 1000 + 1000);
        EXPECT_EQ(o.subStep, 1);
    }
}

TEST_F(ConversationLoopback, ServiceStoppedMidUploadStoresNothingAndSaysSo) {
    ASSERT_TRUE(service->started()) << service->log().toStdString();
    SubmitRequest r;
    r.server = service->server();
    r.user = user;
    r.secondBox = user;
    r.newUser = true;
    r.alias = QStringLiteral("Kept");
    r.data = AcquisitionBytes(3000, 'k');
    ASSERT_TRUE(Submit(r).uploaded);
    password = service->passwordOf(user);

    // 36 << 20 is 37748736, large enough that the upload is still running when the first progress
    // report arrives.
    SubmitRequest big = Existing("Lost", AcquisitionBytes(size_t{36} << 20, 'l'));
    // This run bypasses Submit, so the "-" proxy setting is given directly.
    big.proxyControl = QStringLiteral("-");
    HeadlessSubmission run(big);
    bool killed = false;
    // The service is killed on the first progress report that shows bytes sent, and only once.
    QObject::connect(&run.conversation(), &UploadConversation::Amounts, [&](qint64 sent, qint64) {
        if (!killed && sent > 0) {
            killed = true;
            service->kill();
        }
    });
    QElapsedTimer clock;
    run.Start();
    ASSERT_TRUE(WaitFor([&] { return killed; }, 20000));
    // The clock starts only after the kill is seen, so it measures the time from the kill to the
    // end of the run.
    clock.start();
    ASSERT_TRUE(WaitFor([&] { return run.finished(); }, 5000));
    EXPECT_LT(clock.elapsed(), 2000) << "said at once, not after the time-out";
    ASSERT_EQ(run.outcome().messages.size(), 1u);
    // Either lost-connection message is accepted, depending on how far the upload got before the
    // kill.
    EXPECT_TRUE(run.outcome().messages[0] == UploadMessage::ConnectionLost ||
                run.outcome().messages[0] == UploadMessage::ConnectionLostAfterSent);
    EXPECT_EQ(run.outcome().subStep, 1) << "Submit available again";
    const Stored db = ReadDatabase(database, user);
    EXPECT_EQ(db.aliases, QStringList{"Kept"}) << "no half upload";
}

TEST_F(ConversationLoopback, ThroughTinyproxy) {
    if (!ProxyProcess::Installed())
        GTEST_SKIP() << "tinyproxy is not installed";
    ASSERT_TRUE(service->started());
    ProxyProcess proxy;
    ASSERT_TRUE(proxy.started()) << proxy.log().toStdString();
    SubmitRequest r;
    r.server = service->server();
    r.user = user;
    r.secondBox = user;
    r.newUser = true;
    r.alias = QStringLiteral("ViaProxy");
    r.data = AcquisitionBytes(40000, 'p');
    r.proxyControl = proxy.proxy();
    const SubmitOutcome o = Submit(r);
    EXPECT_EQ(o.messages, Messages{UploadMessage::SuccessNewAccount});
    EXPECT_TRUE(ReadDatabase(database, user).data["ViaProxy"] == r.data);
    // The request path showing up in the proxy's log proves the upload went through the proxy. The
    // loop waits because the log can be written after the run ends.
    EXPECT_TRUE(WaitFor([&] { return proxy.log().contains("UploadZAV.asp"); }, 3000))
        << proxy.log().toStdString();
}

TEST_F(ConversationLoopback, RequestCommandSubmit) {
    ASSERT_TRUE(service->started());
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("head.zav"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(AcquisitionBytes(6000, 's'));
    out.close();
    const auto runCommand = [&](const QStringList& extra) {
        QProcess process;
        // Runs the staged stoupe-request command on the head file and returns its exit code with
        // the JSON object it printed.
        process.start(StageDir() + QStringLiteral("/stoupe-request"),
                      QStringList{"submit", path, "--server", service->server(), "--user", user,
                                  "--proxy", "-"} +
                          extra);
        WaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000);
        return std::pair{process.exitCode(),
                         QJsonDocument::fromJson(process.readAllStandardOutput()).object()};
    };
    auto [code, json] = runCommand({"--password", user, "--new", "--alias", "Cmd"});
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(json["uploaded"].toBool());
    EXPECT_EQ(json["messages"].toArray().at(0).toObject()["name"].toString(), "SuccessNewAccount");
    std::tie(code, json) = runCommand({"--password", "wrong1", "--alias", "Cmd2"});
    // A wrong password gives exit code 3, and the JSON carries the WrongPassword code.
    EXPECT_EQ(code, 3);
    EXPECT_EQ(json["messages"].toArray().at(0).toObject()["code"].toInt(),
              UploadMessage::WrongPassword);
    // A time-out of 601 with no alias ends with exit code 1.
    std::tie(code, json) = runCommand({"--password", "x", "--timeout", "601"});
    EXPECT_EQ(code, 1);
}
