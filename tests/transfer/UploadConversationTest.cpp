// The upload conversation headless, over the scripted socket and a timer
// ticked by hand: what each answer leads to, the time-out, the re-entries.

#include "transfer/UploadConversation.h"
#include "ScriptedSocket.h"
#include "transfer/UploadCodes.h"
#include "update/TempSettingsStore.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace stoupe;
using stoupe::test::ScriptedSocket;

namespace {

// A timer that never ticks by itself. start records the interval, and fire emits ticked up to n
// times.
class ManualTimer : public AliveTimer {
public:
    void start(int intervalMs) override {
        active = true;
        interval = intervalMs;
    }
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    // Ticks n times while running.
    void fire(int n) {
        // Checking active on each pass stops the loop as soon as a handler stops the timer, so
        // extra ticks after a time-out are not emitted.
        for (int i = 0; i < n && active; ++i)
            emit ticked();
    }
    bool active = false;
    int interval = 0;
};

// Created once, on first use, for queued signals and processEvents; argc and argv are static
// because QCoreApplication needs them valid for its whole life.
QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "test_transfer_core";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv); // lives to the end of the test program
    return *QCoreApplication::instance();
}

// Wraps items in a 200 status line, the returned-data marker and the end marker.
QByteArray Answer(const QByteArray& items) {
    return "HTTP/1.1 200 OK\r\n\r\n###RETURNED DATA###" + items + "###DATA TRANSFER COMPLETE###";
}
// A User Checked answer with a NUM item counting the aliases, one ALI item each and a MAX item;
// Checked({"One", "Two"}, 5) carries NUM:2 and MAX:5.
QByteArray Checked(const QStringList& aliases, int max) {
    QByteArray items =
        "###STA:User Checked###;###NUM:" + QByteArray::number(aliases.size()) + "###;";
    for (const QString& a : aliases)
        items += "###ALI:" + a.toLatin1() + "###;";
    return Answer(items + "###MAX:" + QByteArray::number(max) + "###;");
}
// An accepted upload whose answer lists the new head NewHead and a maximum of 3.
const QByteArray kUploaded = Answer("###STA:Zav uploaded###;###ALI:NewHead###;###MAX:3###;");

const QString kUser = QStringLiteral("ann@example.com");

class Conversation : public ::testing::Test {
protected:
    // Gives the conversation the manual timer, a socket factory, the fake clock and a hook run on
    // each new transport that makes its waits advance 10 ms per pump.
    Conversation() {
        App();
        UploadEnvironment env;
        env.timer = timer;
        env.makeSocket = [this](QObject* parent) {
            // Every new transport gets a new socket and the fixture keeps only the newest;
            // QPointer clears itself if the parent deletes that socket.
            socket = new ScriptedSocket;
            socket->setParent(parent);
            return socket;
        };
        env.nowMs = [this] { return nowMs; };
        env.setUpTransport = [this](clsTransfer& t) {
            t.SetWaits({[this] { return nowMs; }, [this] { nowMs += 10; }});
        };
        up = std::make_unique<UploadConversation>(std::move(env));
        QObject::connect(up.get(), &UploadConversation::Messages, [this](int32_t em) {
            messages.push_back(em);
            if (onMessage)
                onMessage(em);
        });
        QObject::connect(up.get(), &UploadConversation::Activity,
                         [this](int32_t ea, const QString&) {
                             // Repeats of the same activity fold into one entry, so the list
                             // records only changes.
                             if (activities.empty() || activities.back() != ea)
                                 activities.push_back(ea);
                         });
        QObject::connect(up.get(), &UploadConversation::NotSubmit,
                         [this](int32_t ens) { notSubmit = ens; });
        QObject::connect(up.get(), &UploadConversation::Enables,
                         [this](bool next, bool) { submitEnabled = next; });
        QObject::connect(up.get(), &UploadConversation::KillQuestion, [this] { ++killQuestions; });
    }

    // The form of a new account with the alias given.
    void newAccount(const QString& alias) {
        // For a new account the second box holds the user name again as confirmation.
        up->InitiateUpload(kUser);
        up->ClickExisting(false);
        up->EditSecondBox(kUser);
        up->MaskAlias(alias);
    }
    // For an existing account the second box holds the password.
    void existingAccount(const QString& alias, const QString& password = "secret1") {
        up->InitiateUpload(kUser);
        up->ClickExisting(true);
        up->EditSecondBox(password);
        up->MaskAlias(alias);
    }
    void submit(const QByteArray& data = QByteArray(2000, 'z')) {
        // With an empty alias a single zero byte is passed as data, otherwise 2000 bytes by
        // default; 30 is the time-out in seconds.
        up->DoUpload(up->Alias().isEmpty() ? QByteArray(1, '\0') : data, "server.example", 30, "-");
    }
    // The server accepts the connection, takes the request and answers.
    void answer(const QByteArray& bytes) {
        // Accepts the connection only if it is not already accepted, then reports the send
        // complete. The sent bytes move into sentRequests, so each request is kept apart. The
        // answer is then delivered, and the socket is marked closed without a closed signal.
        ASSERT_TRUE(socket);
        if (socket->state != TransferSocket::StateConnected)
            socket->acceptConnection();
        socket->finishSending();
        sentRequests.push_back(std::exchange(socket->sent, QByteArray()));
        socket->deliver(bytes);
        socket->state = TransferSocket::StateClosed; // the transport closed it
    }

    ManualTimer* timer = new ManualTimer;
    QPointer<ScriptedSocket> socket;
    qint64 nowMs = 0;
    std::unique_ptr<UploadConversation> up;
    std::vector<int32_t> messages;
    std::vector<int32_t> activities;
    std::vector<QByteArray> sentRequests;
    std::function<void(int32_t)> onMessage;
    // -1 until the first NotSubmit signal, so a test can tell no signal was seen.
    int32_t notSubmit = -1;
    bool submitEnabled = false;
    int killQuestions = 0;
    stoupe::test::TempSettingsStore store;
};

bool PostsTo(const QByteArray& request, const char* page) {
    return request.startsWith(QByteArray("POST ") + page);
}

} // namespace

// Submitting starts the 50 ms timer and disables Submit. A good check of a new account sends the
// upload at once, with no second submit. The upload's answer ends in sub-step 3 with the timer
// stopped and the new head listed first.
TEST_F(Conversation, NewAccountChecksThenUploadsAndEndsInStep3) {
    newAccount("Head1");
    EXPECT_TRUE(submitEnabled);
    EXPECT_EQ(notSubmit, 0);
    submit();
    EXPECT_TRUE(timer->active);
    EXPECT_EQ(timer->interval, 50);
    EXPECT_FALSE(submitEnabled);
    EXPECT_TRUE(up->Busy());
    answer(Checked({}, 3));
    ASSERT_EQ(up->transport()->Action(), 3) << "check-then-upload sends the upload at once";
    answer(kUploaded);
    ASSERT_EQ(sentRequests.size(), 2u);
    EXPECT_TRUE(PostsTo(sentRequests[0], "/Upload/CheckPassword.asp"));
    EXPECT_TRUE(PostsTo(sentRequests[1], "/Upload/UploadZAV.asp"));
    EXPECT_EQ(messages, std::vector<int32_t>{UploadMessage::SuccessNewAccount});
    EXPECT_EQ(activities, (std::vector<int32_t>{2, 4, 5, 0, 4, 7, 8, 9, 0}));
    EXPECT_EQ(up->SubStep(), 3);
    EXPECT_FALSE(timer->active);
    EXPECT_FALSE(submitEnabled);
    EXPECT_TRUE(up->aliases().MyVisible());
    EXPECT_EQ(up->aliases().row(0).text, "NewHead");
}

// An account at its maximum (3 of 3) stops in sub-step 2 and requires a head to delete. After
// ChooseAlias(1), Submit sends the delete (action 2), and its answer starts the upload (action 3).
TEST_F(Conversation, FullAccountChoosesDeletesThenUploads) {
    existingAccount("Fourth");
    submit();
    answer(Checked({"One", "Two", "Three"}, 3));
    EXPECT_EQ(messages, std::vector<int32_t>{UploadMessage::AccountFull});
    EXPECT_EQ(notSubmit, SubmitProblem::NoHeadChosen);
    EXPECT_EQ(up->SubStep(), 2);
    EXPECT_EQ(up->transport()->Action(), 0) << "nothing uploaded yet";
    EXPECT_TRUE(up->aliases().CanDelete());
    EXPECT_EQ(up->aliases().DeleteAliasNumber(), -1);
    EXPECT_FALSE(submitEnabled);

    up->ChooseAlias(1);
    EXPECT_EQ(notSubmit, 0);
    EXPECT_TRUE(submitEnabled);
    submit();
    EXPECT_EQ(up->transport()->Action(), 2);
    answer(Answer("###STA:Vellamor Deleted###;###ALI:One###;###ALI:Three###;###MAX:3###;"));
    EXPECT_EQ(up->transport()->Action(), 3) << "delete-then-upload";
    answer(kUploaded);
    ASSERT_EQ(sentRequests.size(), 3u);
    EXPECT_TRUE(PostsTo(sentRequests[1], "/Upload/DeleteVell.asp"));
    EXPECT_TRUE(PostsTo(sentRequests[2], "/Upload/UploadZAV.asp"));
    EXPECT_EQ(messages.back(), UploadMessage::SuccessExisting);
    EXPECT_EQ(up->SubStep(), 3);
}

// One answer to the account check (or to the upload that follows a good
// check) and what the user is told.
TEST_F(Conversation, AnswersTable) {
    struct Case {
        const char* name;
        bool newUser;
        QByteArray checkAnswer;
        QByteArray uploadAnswer; // empty: the check's answer ends it
        int32_t message;
        int16_t subStep;
    };
    // The same wrong-password text gives WrongPassword on the check and DetailsInvalid after it.
    // "Insufficient credits" on the check cannot be decoded, while "Insufficient Credits" after
    // the upload means no credits. A User Checked status after the upload is an internal error.
    const Case cases[] = {
        {"name taken",
         true,
         Answer("###ERR:User already exists###;"),
         {},
         UploadMessage::AccountExists,
         1},
        {"wrong password",
         false,
         Answer("###ERR:Username and password didn't match###;"),
         {},
         UploadMessage::WrongPassword,
         1},
        {"status 500",
         false,
         "HTTP/1.0 500 Internal Server Error\r\n\r\n",
         {},
         UploadMessage::HttpError,
         1},
        {"status 413",
         false,
         "HTTP/1.1 413 Request Entity Too Large\r\n\r\n",
         {},
         UploadMessage::TooLarge,
         1},
        {"not decodable",
         false,
         Answer("###ERR:Insufficient credits###;"),
         {},
         UploadMessage::CorruptAnswer,
         1},
        {"incomplete",
         false,
         Answer("###ERR:No data sent to server###;"),
         {},
         UploadMessage::IncompleteRequest,
         1},
        {"corrupt", false, Checked({}, 3), Answer("###ERR:CRC Check failed###;"),
         UploadMessage::CorruptData, 1},
        {"credits", false, Checked({}, 3), Answer("###ERR:Insufficient Credits###;"),
         UploadMessage::NoCredits, 1},
        {"refused, new", true, Checked({}, 3), Answer("###ERR:Zav Upload Failed###;"),
         UploadMessage::NotAcceptedNewUser, 1},
        {"refused, existing", false, Checked({}, 3), Answer("###ERR:Zav Upload Failed###;"),
         UploadMessage::NotAccepted, 1},
        {"details gone", false, Checked({}, 3),
         Answer("###ERR:Username and password didn't match###;"), UploadMessage::DetailsInvalid, 1},
        {"odd status", false, Checked({}, 3), Answer("###STA:User Checked###;"),
         UploadMessage::InternalError, 1},
    };
    // The rows run in turn on one fixture, so each also proves the conversation is usable again
    // right after a failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        if (c.newUser)
            newAccount("Head1");
        else
            existingAccount("Head1");
        submit();
        answer(c.checkAnswer);
        if (!c.uploadAnswer.isEmpty()) {
            ASSERT_EQ(up->transport()->Action(), 3);
            answer(c.uploadAnswer);
        }
        EXPECT_EQ(messages, std::vector<int32_t>{c.message});
        EXPECT_EQ(up->SubStep(), c.subStep);
        EXPECT_EQ(up->transport()->Action(), 0);
        EXPECT_FALSE(timer->active);
        EXPECT_FALSE(up->Busy());
        EXPECT_TRUE(submitEnabled) << "the user can try again at once";
        EXPECT_TRUE(up->FormEnabled());
    }
}

// "FIRST" matches "first", so the alias is refused before any upload, and a new alias enables
// Submit again.
TEST_F(Conversation, AliasTakenInAnyCaseIsRefusedUnlessItIsTheHeadToDelete) {
    existingAccount("FIRST");
    submit();
    answer(Checked({"first", "second"}, 5));
    EXPECT_EQ(messages, std::vector<int32_t>{UploadMessage::AliasInUse});
    EXPECT_EQ(notSubmit, SubmitProblem::AliasInUse);
    EXPECT_EQ(up->transport()->Action(), 0) << "no upload sent";
    EXPECT_EQ(sentRequests.size(), 1u);
    EXPECT_FALSE(submitEnabled);
    up->MaskAlias("third");
    EXPECT_TRUE(submitEnabled);

    // A full account: the alias of the head chosen for deletion may be reused.
    existingAccount("One");
    submit();
    answer(Checked({"One", "Two"}, 2));
    EXPECT_EQ(notSubmit, SubmitProblem::NoHeadChosen);
    up->ChooseAlias(1);
    EXPECT_EQ(notSubmit, SubmitProblem::AliasInUse);
    up->ChooseAlias(0);
    EXPECT_EQ(notSubmit, 0);
    EXPECT_TRUE(submitEnabled);
}

// With no alias an existing account only checks: one request and no message. Sub-step 2 then lists
// the heads, and NoAlias blocks Submit.
TEST_F(Conversation, EmptyAliasOnlyChecksAndListsTheHeads) {
    existingAccount("");
    EXPECT_TRUE(submitEnabled) << "an existing account may check without an alias";
    submit();
    answer(Checked({"One", "Two"}, 5));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(sentRequests.size(), 1u);
    EXPECT_EQ(up->SubStep(), 2);
    EXPECT_EQ(notSubmit, SubmitProblem::NoAlias);
    EXPECT_EQ(up->aliases().row(1).text, "Two");
    EXPECT_TRUE(up->aliases().headingVisible());
    // Back steps 2 -> 1; complete releases the transport.
    EXPECT_FALSE(up->DoPrev(false));
    EXPECT_EQ(up->SubStep(), 1);
    EXPECT_FALSE(up->aliases().MyVisible());
    EXPECT_TRUE(up->DoPrev(true));
    EXPECT_EQ(up->SubStep(), 0);
    EXPECT_EQ(up->transport(), nullptr);
}

// The count is in 50 ms ticks, so 30 s is 600 silent ticks and the 601st times out. 120 s and 600
// s scale the same way (2400 and 12000). 0 and 601 both behave as 30 s.
TEST_F(Conversation, TimeOutComesAfterTheTimeOutAndProgressRestartsIt) {
    struct Case {
        int seconds;
        int ticksBefore; // ticks without a message
    };
    // 601 ticks of 50 ms exceed 30 s; 120 s (above the old 32-second limit) and 600 s work.
    for (const Case c :
         {Case{30, 600}, Case{120, 2400}, Case{600, 12000}, Case{0, 600}, Case{601, 600}}) {
        SCOPED_TRACE(c.seconds);
        messages.clear();
        existingAccount("Head1");
        up->DoUpload(QByteArray(2000, 'z'), "server.example", c.seconds, "-");
        timer->fire(c.ticksBefore);
        EXPECT_TRUE(messages.empty());
        timer->fire(1);
        EXPECT_EQ(messages, std::vector<int32_t>{UploadMessage::Timeout});
        // The time-out ends the request and returns to sub-step 1 with the timer stopped.
        EXPECT_EQ(up->transport()->Action(), 0);
        EXPECT_EQ(up->SubStep(), 1);
        EXPECT_FALSE(timer->active);
    }

    // During the upload every progress restarts the count; once all is sent
    // the message says the data went out.
    messages.clear();
    existingAccount("Head1");
    submit();
    answer(Checked({}, 3));
    socket->acceptConnection();
    // 590 ticks, then progress, then 600 more ticks stay silent, because progress restarts the
    // count; after sendComplete the next 601 ticks give the after-sent time-out.
    timer->fire(590);
    emit socket->sendProgress(1000, 5000);
    timer->fire(600);
    EXPECT_TRUE(messages.empty());
    socket->finishSending();
    EXPECT_EQ(up->transport()->Action(), 4);
    timer->fire(601);
    EXPECT_EQ(messages, std::vector<int32_t>{UploadMessage::TimeoutAfterSent});
}

// onMessage runs inside the Messages handler, so it plays events while the message box is open.
TEST_F(Conversation, OpenTimeOutMessageIsClosedWhenTheTransferMovesOn) {
    existingAccount("Head1");
    submit();
    answer(Checked({}, 3));
    socket->acceptConnection();
    // While the time-out message is shown the upload progresses: the message
    // is closed (23) and the transfer goes on.
    onMessage = [this](int32_t em) {
        if (em == UploadMessage::Timeout) {
            timer->fire(5); // ticks inside the message raise no second time-out
            emit socket->sendProgress(100, 900);
        }
    };
    timer->fire(601);
    EXPECT_EQ(messages,
              (std::vector<int32_t>{UploadMessage::Timeout, UploadMessage::CloseTimeoutMessage}));
    // The transfer goes on: still sending (action 3) with the timer running.
    EXPECT_EQ(up->transport()->Action(), 3);
    EXPECT_TRUE(timer->active);

    // The answer arriving inside a second time-out message closes it, and its
    // own message follows.
    messages.clear();
    // onMessage is cleared first, so the messages raised by the nested answer do not come back
    // into this handler.
    onMessage = [this](int32_t em) {
        if (em == UploadMessage::Timeout) {
            onMessage = nullptr;
            answer(kUploaded);
        }
    };
    timer->fire(601);
    EXPECT_EQ(messages,
              (std::vector<int32_t>{UploadMessage::Timeout, UploadMessage::CloseTimeoutMessage,
                                    UploadMessage::SuccessExisting}));
    EXPECT_EQ(up->SubStep(), 3);
}

// With QuestionBox set, 2000 ticks (100 s, well past the 30 s time-out) raise no time-out, and the
// answer asks at least once for the question to be closed.
TEST_F(Conversation, CancelQuestionHoldsTheTimeOutAndIsClosedByTheAnswer) {
    existingAccount("Head1");
    submit();
    up->QuestionBox = true;
    timer->fire(2000);
    EXPECT_TRUE(messages.empty());
    answer(Checked({}, 3));
    EXPECT_GE(killQuestions, 1);
    up->QuestionBox = false;
    // The user answered Yes: the transfer ends and the form is editable.
    up->TerminateTransfer();
    EXPECT_EQ(up->transport()->Action(), 0);
    EXPECT_EQ(activities.back(), UploadActivity::Idle);
    EXPECT_EQ(up->SubStep(), 1);
    EXPECT_TRUE(submitEnabled);
}

// An https:// server goes through ConnectSecure; a refusal ends the request at
// once with its own message and detail, and the form is kept.
TEST_F(Conversation, ARefusedSecureConnectionEndsTheRequestWithItsReason) {
    const struct {
        int reason;
        int32_t message;
    } rows[] = {{TransferSocket::SecureHandshakeFailed, UploadMessage::NotSecure},
                {TransferSocket::TunnelRefused, UploadMessage::TunnelRefused}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        messages.clear();
        existingAccount("Head1");
        up->DoUpload(QByteArray(2000, 'z'), "https://server.example", 30, "-");
        EXPECT_EQ(socket->secureRoute, "server.example:443 via :0");
        emit socket->secureConnectFailed(row.reason, "why it failed");
        // Lets any queued handling of the failure run before the checks.
        QCoreApplication::processEvents();
        EXPECT_EQ(messages, std::vector<int32_t>{row.message});
        EXPECT_EQ(up->FailureDetail(), "why it failed");
        EXPECT_EQ(up->transport()->Action(), 0);
        EXPECT_EQ(up->SubStep(), 1);
        EXPECT_TRUE(submitEnabled);
        EXPECT_EQ(up->Alias(), "Head1");
        EXPECT_TRUE(socket->sent.isEmpty());
    }
}

// Losing the connection mid-upload reports at once, with a message depending on whether all was
// sent, and keeps every field of the form.
TEST_F(Conversation, ConnectionLostMidUploadSaysSoAtOnce) {
    for (const bool allSent : {false, true}) {
        SCOPED_TRACE(allSent);
        messages.clear();
        existingAccount("Head1");
        submit();
        answer(Checked({}, 3));
        socket->acceptConnection();
        emit socket->sendProgress(500, 1500);
        if (allSent)
            socket->finishSending();
        socket->state = TransferSocket::StateClosed;
        emit socket->closed();
        QCoreApplication::processEvents();
        EXPECT_EQ(messages, std::vector<int32_t>{allSent ? UploadMessage::ConnectionLostAfterSent
                                                         : UploadMessage::ConnectionLost});
        EXPECT_EQ(up->transport()->Action(), 0);
        EXPECT_EQ(up->SubStep(), 1);
        EXPECT_TRUE(submitEnabled);
        EXPECT_EQ(up->UserName(), kUser) << "nothing entered is lost";
        EXPECT_EQ(up->Alias(), "Head1");
    }
    // The transport closing after an answer is no loss.
    messages.clear();
    existingAccount("Head1");
    submit();
    answer(Checked({}, 3));
    // After the check's answer the conversation has moved on to the upload on a new connection, so
    // nothing is reported.
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(up->transport()->Action(), 3);
}

TEST_F(Conversation, RequestThatCannotStartSaysSo) {
    existingAccount("Head1");
    // Port 0 keeps the request from starting, and the form is left ready to submit again.
    up->DoUpload(QByteArray(2000, 'z'), "server.example:0", 30, "-");
    EXPECT_EQ(messages, std::vector<int32_t>{UploadMessage::NotStarted});
    EXPECT_EQ(activities.back(), UploadActivity::Idle);
    EXPECT_FALSE(up->Busy());
    EXPECT_TRUE(submitEnabled);
}

// What the form's state makes of Submit in sub-step 1.
TEST_F(Conversation, FormProblemsTable) {
    struct Case {
        const char* name;
        bool existing;
        QString user, second, alias, referrer;
        int32_t problem;
    };
    const QString u = kUser;
    // The confirmation is compared after trimming spaces. Characters outside Windows-1252 are
    // refused, while é passes. An existing account ignores a bad referrer and may leave the alias
    // empty.
    const Case cases[] = {
        {"new, complete", false, u, u, "Head1", "", 0},
        {"new, confirmation with spaces", false, u, " " + u + " ", "Head1", "", 0},
        {"new, no alias", false, u, u, "", "", SubmitProblem::NoAlias},
        {"new, no confirmation", false, u, "", "Head1", "", SubmitProblem::NoConfirmation},
        {"new, confirmation differs", false, u, "bob@example.com", "Head1", "",
         SubmitProblem::ConfirmationDiffers},
        {"new, referrer not an address", false, u, u, "Head1", "bob",
         SubmitProblem::ReferrerNotEmail},
        {"new, referrer outside the code page", false, u, u, "Head1",
         QString::fromUtf8("b\u0142@ex.com"), SubmitProblem::ReferrerNotAnsi},
        {"empty user name", false, "", "", "Head1", "", SubmitProblem::NoUserName},
        {"user name not an address", true, "ann@example", "pw", "", "", SubmitProblem::NotEmail},
        {"user name outside the code page", true, QString::fromUtf8("\u0105nn@example.com"), "pw",
         "", "", SubmitProblem::UserNameNotAnsi},
        {"user name in Windows-1252", true, QString::fromUtf8("\u00e9mile@example.com"), "pw", "",
         "", 0},
        {"existing, no password", true, u, "", "Head1", "", SubmitProblem::NoPassword},
        {"existing, no alias: check only", true, u, "pw", "", "", 0},
        {"existing, bad referrer ignored", true, u, "pw", "Head1", "bob", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        up->InitiateUpload(c.user);
        up->ClickExisting(c.existing);
        up->EditSecondBox(c.second);
        up->Referrer(c.referrer);
        up->MaskAlias(c.alias);
        EXPECT_EQ(notSubmit, c.problem);
        EXPECT_EQ(submitEnabled, c.problem == 0);
        // ValidateUserName also refuses such a name and keeps the same problem.
        if (c.problem == SubmitProblem::UserNameNotAnsi) {
            EXPECT_FALSE(up->ValidateUserName());
            EXPECT_EQ(notSubmit, SubmitProblem::UserNameNotAnsi);
        }
    }
}

// Each refused edit returns the previous text and leaves the box unchanged: a space, *, ? and /
// are refused in the user name, and % only in an existing account's password box.
TEST_F(Conversation, FilteredBoxesKeepTheirLastGoodText) {
    up->InitiateUpload("ann@x.com");
    for (const char* refused : {"ann@x.com ", "ann*@x.com", "ann?@x.com", "ann/@x.com"}) {
        SCOPED_TRACE(refused);
        const FilterResult r = up->EditUserName(QString::fromLatin1(refused));
        EXPECT_TRUE(r.refused);
        EXPECT_EQ(r.text, "ann@x.com");
        EXPECT_EQ(up->UserName(), "ann@x.com");
    }
    EXPECT_FALSE(up->EditUserName("ann@y.com").refused);
    up->ClickExisting(true);
    EXPECT_FALSE(up->EditSecondBox("abc1").refused);
    EXPECT_TRUE(up->EditSecondBox("abc1%").refused);
    EXPECT_EQ(up->SecondBox(), "abc1");
    up->ClickExisting(false);
    EXPECT_EQ(up->SecondBox(), "") << "changing the account kind empties the second box";
    EXPECT_FALSE(up->EditSecondBox("any % thing").refused) << "a new account's box is free";
}
