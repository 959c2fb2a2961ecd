// The road of a submission through the wizard's submit page against a real
// vellamor-service on a free loopback port, and what its database holds.

#include "ModalScript.h"

#include "controls/PopButton.h"
#include "controls/ucProgress.h"
#include "service/AccountStore.h"
#include "service/LoopbackHarness.h"
#include "service/TestCertificates.h"
#include "service/VariantEncoding.h"
#include "transfer/UploadCodes.h"
#include "transfer/UploadConversation.h"
#include "transfer/ucAliases.h"
#include "transfer/ucUpload.h"
#include "wizard/AcquisitionFiles.h"
#include "wizard/NavigationBar.h"
#include "wizard/PersonalDetailsPage.h"
#include "wizard/SubmitPage.h"
#include "wizard/SubmitTexts.h"
#include "wizard/WarrantyPage.h"
#include "wizard/frmAlert.h"
#include "wizard/frmWiz.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace stoupe {
namespace {

using namespace stoupe::service::loopback;
using testing::ModalScript;
using Messages = std::vector<QString>;

// Copies the fixture's std::string into a QByteArray using its explicit size, so any zero bytes in
// the acquisition are kept.
QByteArray AcquisitionBytes(size_t size, char fill) {
    const std::string bytes = service::fixtures::Acquisition(size, fill);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Members are built in declaration order before SetUp runs. dir comes before database, which uses
// its path, and database comes before service, which is started with it. Reordering them would
// start the service on an empty path.
class SubmitRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(service->started()) << service->log().toStdString();
        wizard = std::make_unique<frmWiz>();
        wizard->hideDebugControls();
        wizard->setUpPages();
        wizard->GoToPage(0, Direction::Initial);
        wizard->show();
        SubmitServices& s = page().services();
        // Records each message as "title: first line", with section keeping the text before the
        // first CRLF. onMessage, when a test sets it, receives the whole text.
        s.showMessage = [this](const QString& text, const QString& title, bool) {
            messages.push_back(title + ": " + text.section("\r\n", 0, 0));
            if (onMessage)
                onMessage(text);
        };
        // Questions are answered with answerYes, which stays false unless a test sets it.
        s.askYesNo = [this](const QString&, const QString&) { return answerYes; };
        // The upload image is the fixture's image bytes, with result 0 and an empty detail.
        s.buildUploadImage = [this] { return UploadImage{0, {}, image}; };
        s.emailAddress = [] { return QStringLiteral("ann@example.com"); };
        // The server falls back to the running service unless a test names another one.
        s.server = [this] { return serverName.isEmpty() ? service->server() : serverName; };
        s.timeoutSeconds = [this] { return timeoutSeconds; };
        s.proxyControl = QStringLiteral("-");
        wizard->GoToPage(Page::Submit, Direction::Forward);
    }

    SubmitPage& page() { return wizard->page<SubmitPage>(); }
    // Typed as one edit (QTest types only plain ASCII keys).
    void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->setText(text);
        emit box->textEdited(text);
    }
    void fill(bool existing, const QString& secondBox, const QString& alias) {
        ucUpload& form = *page().ucUp;
        // The button is toggled and its Click emitted only when the state differs, so the form
        // switches modes once.
        if (form.becmdExisting->Down() != existing) {
            form.becmdExisting->setDown(existing);
            emit form.becmdExisting->Click();
        }
        type(form.txtPassword, secondBox);
        type(page().txtNewAlias1, alias);
    }
    // Submit, through the warranty page the first time.
    void submit() {
        ASSERT_TRUE(page().becmdSubmit->Enabled()) << page().lblWhyNotSubmit->text().toStdString();
        emit page().becmdSubmit->Click();
        // The first submission passes through the warranty page. Accepting there lets the
        // submission go on.
        if (wizard->controller().CurrentPage() == Page::Warranty)
            emit wizard->page<WarrantyPage>().becmdWarAccept->Click();
    }
    // Idle means the page is not busy, a transport exists with Action 0, and at least one message
    // has arrived. A run that ends without a message, such as a cancel, needs its own wait.
    bool waitIdle(int ms = 20000) {
        return WaitFor(
            [&] {
                return !page().busy() && page().upload().transport() &&
                       page().upload().transport()->Action() == 0 && !messages.empty();
            },
            ms);
    }
    QStringList storedAliases() {
        // Opens the service's database file directly for each query. The list is empty when the
        // account does not exist.
        auto store = service::AccountStore::Open(database.toStdString());
        const auto account = store->FindAccount("ann@example.com");
        QStringList list;
        if (account)
            for (const auto& a : store->Aliases(account->id))
                list << QString::fromStdString(a);
        return list;
    }
    QByteArray storedData(const QString& alias) {
        auto store = service::AccountStore::Open(database.toStdString());
        const auto account = store->FindAccount("ann@example.com");
        // Empty when there is no account or no head under that alias.
        const auto data =
            account ? store->HeadData(account->id, alias.toStdString()) : std::nullopt;
        return data ? QByteArray::fromStdString(*data) : QByteArray();
    }
    // After a success the completion window follows; closed, it leaves the
    // user on page 4, from where he comes back for the next submission.
    void startAgain() {
        // Waits up to three seconds for page 4, then clears the messages and returns to the submit
        // page.
        EXPECT_TRUE(WaitFor(
            [&] { return wizard->controller().CurrentPage() == Page::PersonalDetails; }, 3000));
        messages.clear();
        wizard->GoToPage(Page::Submit, Direction::Forward);
    }
    // A first head so that the account exists; returns its password.
    QString createAccount() {
        // A small 4000-byte head creates the account. The password is then read back from the
        // service.
        image = AcquisitionBytes(4000, 'f');
        fill(false, "ann@example.com", "First");
        submit();
        EXPECT_TRUE(waitIdle());
        startAgain();
        return service->passwordOf("ann@example.com");
    }

    ModalScript modal; // answers the completion window as a close: back to page 4
    QTemporaryDir dir;
    QString database = dir.filePath("accounts.sqlite");
    std::unique_ptr<ServiceProcess> service =
        std::make_unique<ServiceProcess>(QStringList{"--database", database, "--max-heads", "2"});
    std::unique_ptr<frmWiz> wizard;
    Messages messages;
    std::function<void(const QString&)> onMessage;
    // 30000 bytes filled with 'a' by default. Tests replace this before later submissions.
    QByteArray image = AcquisitionBytes(30000, 'a');
    QString serverName;
    int timeoutSeconds = 30;
    bool answerYes = false;
};

} // namespace

TEST_F(SubmitRoad, NewAccountThenCompletion) {
    fill(false, "ann@example.com", "First");
    EXPECT_TRUE(page().becmdSubmit->Enabled());
    submit();
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(messages, Messages{"Data Transfer Successful: Your account has been created and "
                                 "your password will be emailed to you."});
    // The completion window is expected among the modal uses within three seconds.
    EXPECT_TRUE(WaitFor([&] { return !modal.uses.filter("completed").isEmpty(); }, 3000))
        << modal.uses.join(",").toStdString();
    EXPECT_EQ(storedAliases(), QStringList{"First"});
    EXPECT_TRUE(storedData("First") == image) << "stored byte for byte";
}

// The wizard's own upload image: what the service stores is, byte for byte,
// the file Save As writes in upload mode.
TEST_F(SubmitRoad, StoredBytesAreTheUploadModeSaveAs) {
    ASSERT_TRUE(wizard->createPictureFiles());
    // The wizard's own picture files build the image. BuildUploadImage's result and detail are
    // passed on as the upload result.
    page().services().buildUploadImage = [this] {
        int32_t result = 0;
        int32_t detail = 0;
        QByteArray bytes = wizard->files().BuildUploadImage(result, detail);
        return UploadImage{result, QString::number(detail), bytes};
    };
    wizard->page<PersonalDetailsPage>().txtFirstName->setText(QStringLiteral("Ann"));
    fill(false, "ann@example.com", "Real");
    submit();
    ASSERT_TRUE(waitIdle());

    const QString saved = dir.filePath(QStringLiteral("saved.zav"));
    // The chooser is pointed at saved.zav for this one Save As, then restored so later tests open
    // no fixed path.
    AcquisitionFiles::setFileChooser([&](QWidget*, const ZavFileRequest&) { return saved; });
    page().chkSaveAsUpload->setChecked(true);
    wizard->files().SaveAs();
    AcquisitionFiles::setFileChooser({});
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(storedData(QStringLiteral("Real")), file.readAll());
}

TEST_F(SubmitRoad, ExistingAccountWrongPasswordAliasTakenFullDeleteUpload) {
    const QString password = createAccount();
    ASSERT_FALSE(password.isEmpty());

    // The real password with an "x" appended is refused, and the form is editable again.
    fill(true, password + "x", "Second");
    submit();
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(messages, Messages{"Submit Problem: Cannot find this email / password"});
    EXPECT_TRUE(page().ucUp->txtPassword->isEnabled()) << "the form is editable again";

    messages.clear();
    // "first" differs from the stored "First" only by case, yet it is refused as a name already
    // taken.
    fill(true, password, "first");
    submit();
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(messages, Messages{"Submit Problem: Mask name is not valid"});
    // The reason in the label comes after the message, so it is waited for up to 2.5 seconds.
    EXPECT_TRUE(WaitFor([&] { return !page().lblWhyNotSubmit->text().isEmpty(); }, 2500));
    EXPECT_EQ(page().lblWhyNotSubmit->text(), "You already have a mask with this alias");

    messages.clear();
    wizard->GoToPage(Page::Submit, Direction::Forward);
    image = AcquisitionBytes(5000, 's');
    fill(true, password, "Second");
    submit();
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(messages,
              Messages{"Data Transfer Successful: You should receive your Vellamor shortly."});
    EXPECT_EQ(storedAliases(), (QStringList{"First", "Second"}));

    // Full: the list offers the heads, the chosen one is deleted, then the upload.
    startAgain();
    // With two heads stored and --max-heads 2, a third is refused until one is chosen for
    // deletion.
    image = AcquisitionBytes(6000, 't');
    fill(true, password, "Third");
    submit();
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(messages, Messages{"Submit Problem: You have reached your Vellamor limit, you must "
                                 "delete a Vellamor first"});
    ASSERT_TRUE(page().ucAliases1->optDeleteAlias[1]->isVisible());
    EXPECT_FALSE(page().becmdSubmit->Enabled());
    // Choosing a head to delete enables Submit again. The next submission deletes "First" and
    // stores "Third".
    page().ucAliases1->optDeleteAlias[1]->click(); // "First"
    EXPECT_TRUE(page().becmdSubmit->Enabled());
    messages.clear();
    submit();
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(messages,
              Messages{"Data Transfer Successful: You should receive your Vellamor shortly."});
    EXPECT_EQ(storedAliases(), (QStringList{"Second", "Third"}));
    EXPECT_TRUE(storedData("Third") == image);
}

TEST_F(SubmitRoad, CancelThroughTheProgressBarMidUpload) {
    const QString password = createAccount();
    // 36 << 20 is 37,748,736 bytes, enough for the upload to be under way when the first bytes are
    // reported.
    image = AcquisitionBytes(size_t{36} << 20, 'c');
    fill(true, password, "Big");
    answerYes = true;
    bool asked = false;
    // At the first report of bytes sent, the progress bar is clicked once. The question that
    // follows is answered yes through answerYes.
    QObject::connect(&page().upload(), &UploadConversation::Amounts, [&](qint64 sent, qint64) {
        if (!asked && sent > 0) {
            asked = true;
            EXPECT_EQ(page().lblWhyNotSubmit->text(), "Click the progress bar to cancel");
            EXPECT_TRUE(page().ucProgress1->isVisible());
            emit page().ucProgress1->Click();
        }
    });
    submit();
    // A cancel shows no message, so waitIdle would wait in vain. The wait here is for the page to
    // stop being busy.
    ASSERT_TRUE(WaitFor([&] { return asked && !page().busy(); }, 20000));
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(page().ucProgress1->isVisible());
    EXPECT_TRUE(page().becmdSubmit->Enabled()) << "the user may submit again";
    EXPECT_TRUE(wizard->navigation().becmdNavBack->Enabled());
    QTest::qWait(300); // the service had its chance to store a half upload
    EXPECT_EQ(storedAliases(), QStringList{"First"});
}

TEST_F(SubmitRoad, ServiceStoppedMidUpload) {
    const QString password = createAccount();
    image = AcquisitionBytes(size_t{36} << 20, 'k');
    fill(true, password, "Big");
    bool killed = false;
    QObject::connect(&page().upload(), &UploadConversation::Amounts, [&](qint64 sent, qint64) {
        if (!killed && sent > 0) {
            killed = true;
            // The service process is killed after the first bytes go out. Exactly one
            // connection-lost message is expected, the alias is kept, and only "First" is stored.
            service->kill();
        }
    });
    submit();
    ASSERT_TRUE(waitIdle());
    ASSERT_TRUE(killed);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith("Submit Problem: The connection to the server was lost"))
        << messages[0].toStdString();
    EXPECT_TRUE(page().becmdSubmit->Enabled());
    EXPECT_EQ(page().txtNewAlias1->text(), "Big");
    EXPECT_EQ(storedAliases(), QStringList{"First"});
}

TEST_F(SubmitRoad, SilentServerTimesOut) {
    // A scripted server with an empty script that never answers. With a one-second time-out, the
    // message must come within two seconds.
    ScriptedServer silent({}, false);
    serverName = silent.server();
    timeoutSeconds = 1;
    fill(true, "secret1", "Head");
    QElapsedTimer clock;
    clock.start();
    submit();
    ASSERT_TRUE(waitIdle(5000));
    EXPECT_LE(clock.elapsed(), 2000);
    EXPECT_EQ(messages,
              Messages{"Submit Problem: Timed out waiting for a response from the server."});
    EXPECT_TRUE(page().becmdSubmit->Enabled());
}

// A server whose certificate the program does not trust: the message says so
// and names the problem, the service receives nothing, and the form stays.
TEST_F(SubmitRoad, AnUntrustedCertificateIsRefusedInWordsBeforeAnythingIsSent) {
    const TestCertificates certificates;
    ASSERT_TRUE(certificates.ok()) << certificates.error();
    ServiceProcess secure(certificates.good().serviceArguments());
    ASSERT_TRUE(secure.started()) << secure.log().toStdString();
    // The https scheme makes the page connect securely to a service whose certificate the program
    // does not trust.
    serverName = "https://" + secure.secureServer();
    QString text;
    // Keeps the whole message, since messages holds only its first line. The refusal reason is on
    // a later line.
    onMessage = [&](const QString& whole) { text = whole; };
    fill(false, "ann@example.com", "First");
    submit();
    ASSERT_TRUE(waitIdle(5000));
    EXPECT_EQ(messages, Messages{"Submit Problem: A secure connection to the server could not "
                                 "be made. Nothing was sent."});
    EXPECT_TRUE(text.contains("The server's certificate was refused")) << text.toStdString();
    // The secure service must report no received request, so nothing was sent.
    EXPECT_FALSE(secure.receivedRequests()) << secure.log().toStdString();
    EXPECT_TRUE(page().becmdSubmit->Enabled());
    EXPECT_EQ(page().txtNewAlias1->text(), "First");
}

// The password reminder opens the service's page with the server's own scheme.
TEST_F(SubmitRoad, ReminderPageOpensWithTheServersScheme) {
    QString opened;
    page().services().openInBrowser = [&](const QString& url) {
        opened = url;
        return 0;
    };
    // A server named with https keeps that scheme, while a bare host and port is opened with http.
    // The email's @ is percent-encoded as %40.
    for (const auto& [server, site] :
         {std::pair<QString, QString>{"https://upload.example.test", "https://upload.example.test"},
          {"upload.example.test:81", "http://upload.example.test:81"}}) {
        SCOPED_TRACE(server.toStdString());
        serverName = server;
        emit page().upload().RemindMe();
        EXPECT_EQ(opened, site + "/start/_mem/forgotpass.asp?flash=ok&cn=ann%40example.com");
    }
}

TEST_F(SubmitRoad, ProblemShowsAfterASecondsPauseAndAKeystrokeClearsIt) {
    fill(false, "ann@example.com", "");
    type(page().txtNewAlias1, "Ab");
    EXPECT_TRUE(page().becmdSubmit->Enabled());
    // Typing "Ab c" refuses the space; a second box that differs is a problem.
    type(page().txtNewAlias1, "Ab c");
    // The space is refused, so the box keeps "Ab".
    EXPECT_EQ(page().txtNewAlias1->text(), "Ab");
    QElapsedTimer clock;
    clock.start();
    type(page().ucUp->txtPassword, "bob@example.com");
    // A mismatched second box starts the problem timer, but the label stays empty until it fires.
    EXPECT_TRUE(page().problemTimerActive());
    EXPECT_TRUE(page().lblWhyNotSubmit->text().isEmpty());
    QTest::qWait(500);
    // Typing again at 500 ms restarts the pause, so the text appears at about 500 + 1000 ms, which
    // the check at 1400 ms allows.
    type(page().ucUp->txtPassword, "bob@example.co"); // raised again: the second starts anew
    EXPECT_TRUE(page().lblWhyNotSubmit->text().isEmpty());
    ASSERT_TRUE(WaitFor([&] { return !page().lblWhyNotSubmit->text().isEmpty(); }, 2000));
    EXPECT_GE(clock.elapsed(), 1400);
    EXPECT_EQ(page().lblWhyNotSubmit->text(),
              "The confirmation user name entry does not match the main user name entry");
    // A keystroke clears the label at once, while Submit stays disabled because the mismatch
    // remains.
    type(page().txtNewAlias1, "Abc");
    EXPECT_TRUE(page().lblWhyNotSubmit->text().isEmpty()) << "a keystroke clears it at once";
    EXPECT_FALSE(page().becmdSubmit->Enabled());
}

TEST_F(SubmitRoad, UserNameOutsideTheCodePageIsRefusedBeforeAnythingIsSent) {
    // The first character of the user name lies outside the code page, so Submit stays disabled
    // and the label says the name cannot be accepted.
    type(page().ucUp->txtUserName, QString::fromUtf8("\u0105nn@example.com"));
    fill(true, "secret1", "Head");
    EXPECT_FALSE(page().becmdSubmit->Enabled());
    EXPECT_TRUE(WaitFor([&] { return !page().lblWhyNotSubmit->text().isEmpty(); }, 2500));
    EXPECT_TRUE(page().lblWhyNotSubmit->text().contains("cannot accept"));
}

} // namespace stoupe

namespace stoupe {

// With STOUPE_SCREENSHOT_DIR set, photographs the submit page in each state
// and the windows it opens (tools/submit-screenshots.sh runs it under Xvfb).
TEST_F(SubmitRoad, Screens) {
    const QString dir = qEnvironmentVariable("STOUPE_SCREENSHOT_DIR");
    // Skipped unless the environment names an output folder.
    if (dir.isEmpty())
        GTEST_SKIP() << "STOUPE_SCREENSHOT_DIR is not set";
    QDir().mkpath(dir);
    const auto save = [&](QWidget& widget, const QString& name) {
        // Pending events are handled before the grab, so label changes and layouts are drawn.
        QApplication::processEvents();
        widget.grab().save(QDir(dir).filePath(name + ".png"));
    };
    QString state;
    // Messages are shown through the real alert window here.
    page().services().showMessage = [&](const QString& text, const QString& title, bool help) {
        messages.push_back(title);
        frmAlert alert(wizard.get());
        alert.dressMessage(title, text, help);
        alert.exec();
    };
    // Each modal window is photographed, named by the current state and the window's use.
    modal.answer = [&](ModalWindow& window) {
        save(window, "window-" + state + "-" + window.use());
    };
    wizard->GoToPage(Page::Submit, Direction::Forward);
    save(*wizard, "submit-new-user");
    for (const int ens : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
        page().lblWhyNotSubmit->setText(ProblemText(ens));
        // Each problem code is shown in the label in turn. Its file name pads the code to two
        // digits, so 1 gives "submit-problem-01".
        save(*wizard, QStringLiteral("submit-problem-%1").arg(ens, 2, 10, QLatin1Char('0')));
    }
    state = "created";
    const QString password = createAccount();
    state = "existing";
    fill(true, "", "");
    save(*wizard, "submit-existing-user");

    // Busy with the bar, a second into a large upload.
    image = AcquisitionBytes(size_t{36} << 20, 'b');
    fill(true, password, "Second");
    bool shot = false;
    // One picture once more than a third is sent: for the 36 MiB image, after about 12.6 MB.
    const auto connection = QObject::connect(&page().upload(), &UploadConversation::Amounts,
                                             [&](qint64 sent, qint64 total) {
                                                 if (!shot && sent > total / 3) {
                                                     shot = true;
                                                     save(*wizard, "submit-busy");
                                                 }
                                             });
    state = "second";
    submit();
    ASSERT_TRUE(waitIdle());
    QObject::disconnect(connection);
    startAgain();

    // Full: the list as a choice.
    state = "full";
    fill(true, password, "Third");
    submit();
    ASSERT_TRUE(waitIdle());
    save(*wizard, "submit-full-account");
    page().ucAliases1->optDeleteAlias[2]->click();
    save(*wizard, "submit-full-chosen");
    // A server with a certificate nobody trusts.
    {
        const TestCertificates certificates;
        ServiceProcess secure(certificates.good().serviceArguments());
        messages.clear();
        wizard->GoToPage(Page::Submit, Direction::Forward);
        serverName = "https://" + secure.secureServer();
        state = "not-secure";
        fill(true, password, "Fourth");
        submit();
        ASSERT_TRUE(waitIdle());
        serverName.clear();
        // A proxy that wants a password of its own.
        state = "tunnel-refused";
        // The tunnel-refused text is built and shown directly through showMessage, with no proxy
        // involved.
        const SubmitMessageText tunnel =
            MessageText(UploadMessage::TunnelRefused, "HTTP/1.1 407 Proxy Authentication Required");
        page().services().showMessage(tunnel.text, tunnel.title, tunnel.offerHelp);
    }
    // The service gone: the time-out message, with Help.
    messages.clear();
    wizard->GoToPage(Page::Submit, Direction::Forward);
    // With the service killed and a one-second time-out, the submission ends with the time-out
    // message.
    service->kill();
    timeoutSeconds = 1;
    state = "timeout";
    fill(true, password, "Fourth");
    image = AcquisitionBytes(3000, 'x');
    submit();
    ASSERT_TRUE(waitIdle());
    save(*wizard, "submit-after-failure");
}

} // namespace stoupe
