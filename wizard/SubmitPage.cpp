/*
 * Builds the submit page around one UploadConversation that the upload and alias widgets are bound
 * to. The page relays the conversation's signals into the progress bar, the problem label and the
 * enabling of its controls. It installs its own routines as the wizard's upload hooks and calls
 * them through those hooks when entered. Submitting sends an alias-less request, starts an upload
 * of the built image, or first sends the user to the warranty page. The optional services
 * (messages, browser, server override) are callables that are checked before each use.
 */
#include "wizard/SubmitPage.h"

#include "controls/PopButton.h"
#include "controls/ProgressText.h"
#include "controls/ucProgress.h"
#include "transfer/ServerName.h"
#include "transfer/TextBoxFilter.h"
#include "transfer/URLEncode.h"
#include "transfer/UploadCodes.h"
#include "transfer/UploadConversation.h"
#include "transfer/ucAliases.h"
#include "transfer/ucUpload.h"
#include "update/Registry.h"
#include "wizard/Looks.h"
#include "wizard/PageController.h"
#include "wizard/SubmitTexts.h"
#include "wizard/WizardHooks.h"
#include "wizard/WizardHost.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace stoupe {

namespace {

// Captions are plain text, so their wording is never read as markup, and they share one fixed bold
// colour.
QLabel* captionLabel(QWidget* parent, const QString& name, const QString& text,
                     const QRect& geometry) {
    QLabel* label = makeLabel(parent, name, text, geometry);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: rgb(132, 0, 90); font-weight: bold;"));
    return label;
}

} // namespace

SubmitPage::SubmitPage(WizardHost& host, QWidget* parent)
    : SubmitPage(host, parent, UploadEnvironment{}) {}

SubmitPage::SubmitPage(WizardHost& host, QWidget* parent, UploadEnvironment environment)
    : WizardPage(number, host, parent) {
    build(std::move(environment));
}

SubmitPage::~SubmitPage() {
    // Stopping the timer keeps a pending problem report from reaching the label during
    // destruction.
    tmrNotSubmit.stop();
    // The widgets bound to the conversation go first.
    ucUp->bind(nullptr);
    ucAliases1->bind(nullptr);
}

void SubmitPage::build(UploadEnvironment environment) {
    chkSaveAsUpload =
        makeCheckBox(this, QStringLiteral("chkSaveAsUpload"),
                     QStringLiteral("chkSaveAsUpload (no real effect now Upload is NOT reencoded)"),
                     {24, 470, 420, 20});
    for (int i = 0; i < 2; ++i)
        txtDummyForTabs_Submit3[i] =
            new FocusSentinel(QStringLiteral("txtDummyForTabs_Submit3_%1").arg(i), this);
    txtDummyForTabs_Submit1 = new FocusSentinel(QStringLiteral("txtDummyForTabs_Submit1"), this);
    txtDummyForTabs_Submit2 = new FocusSentinel(QStringLiteral("txtDummyForTabs_Submit2"), this);
    lblToolHolderRemindMe =
        makeLabel(this, QStringLiteral("lblToolHolderRemindMe"), {}, {0, 0, 10, 10});
    setTag(lblToolHolderRemindMe, QStringLiteral("40118"));
    lblToolHolderRemindMe->hide();

    // The conversation's own help-bearing-message question is the program's.
    if (!environment.helpMessageOpen)
        environment.helpMessageOpen = [this] {
            return m_services.helpMessageOpen && m_services.helpMessageOpen();
        };
    m_up = std::make_unique<UploadConversation>(std::move(environment));

    ucUp = new ucUpload(this);
    ucUp->move(40, 110);
    ucUp->bind(m_up.get());
    img_5Submit[0] =
        captionLabel(this, QStringLiteral("img_5Submit_0"),
                     QStringLiteral("An alias (name) for your new Vellamor"), {40, 240, 330, 18});
    txtNewAlias1 = makeTextBox(this, QStringLiteral("txtNewAlias1"), {40, 260, 210, 24});
    img_5Submit_Referrer = captionLabel(
        this, QStringLiteral("img_5Submit_Referrer"),
        QStringLiteral("Referred by (their email address, optional)"), {40, 296, 330, 18});
    txtRefererEmail = makeTextBox(this, QStringLiteral("txtRefererEmail"), {40, 316, 210, 24});
    ucAliases1 = new ucAliases(this);
    ucAliases1->move(420, 110);
    ucAliases1->bind(m_up.get());
    becmdSubmit =
        makeButton(this, QStringLiteral("becmdSubmit"), QStringLiteral("submit"),
                   QStringLiteral("Submit"), {420, 240, 130, 38}, QStringLiteral("40117"));
    img_5Submit[1] = captionLabel(this, QStringLiteral("img_5Submit_1"),
                                  QStringLiteral("Sent under your account"), {420, 284, 330, 20});
    ucProgress1 = new ucProgress(this);
    ucProgress1->setObjectName(QStringLiteral("ucProgress1"));
    ucProgress1->setGeometry(420, 310, 330, 30);
    ucProgress1->setBackColor(QColor(190, 190, 190));
    ucProgress1->setForeColor(QColor(160, 1, 101));
    ucProgress1->setToolTip(QStringLiteral("Click to cancel"));
    lblWhyNotSubmit = makeLabel(this, QStringLiteral("lblWhyNotSubmit"),
                                QStringLiteral("Submit problem"), {40, 360, 700, 20});
    lblWhyNotSubmit->setTextFormat(Qt::PlainText);
    lblWhyNotSubmit->setStyleSheet(QStringLiteral("color: red;"));
    becmdSaveZAV = makeButton(this, QStringLiteral("becmdSaveZAV"), QStringLiteral("save"),
                              QStringLiteral("Save As"), {40, 400, 120, 34});
    // A one-second single-shot delay before a reported problem is shown; see onNotSubmit.
    tmrNotSubmit.setInterval(1000);
    tmrNotSubmit.setSingleShot(true);

    // The alias and the referrer keep to their rules however they change
    // (typed, pasted, or applied from a loaded file).
    connect(FilterAliasBox(txtNewAlias1), &TextBoxFilter::changed, this, [this] {
        lblWhyNotSubmit->clear();
        m_up->MaskAlias(txtNewAlias1->text());
    });
    connect(FilterTextBox(txtRefererEmail, false), &TextBoxFilter::changed, this, [this] {
        lblWhyNotSubmit->clear();
        m_up->Referrer(txtRefererEmail->text());
    });
    connect(becmdSubmit, &PopButton::Click, this, &SubmitPage::submitClicked);
    connect(becmdSaveZAV, &PopButton::Click, this, [this] {
        if (host().hooks().saveAs)
            host().hooks().saveAs();
    });
    connect(ucProgress1, &ucProgress::Click, this, &SubmitPage::progressClicked);
    connect(&tmrNotSubmit, &QTimer::timeout, this, [this] { showProblem(m_waitingProblem); });

    UploadConversation* up = m_up.get();
    // Only the first flag of Enables is used, to enable the Submit button.
    connect(up, &UploadConversation::Enables, this, [this](bool next, bool) { onEnables(next); });
    connect(up, &UploadConversation::Progress, this, [this](float p) { ucProgress1->setPcent(p); });
    connect(up, &UploadConversation::Activity, this, &SubmitPage::onActivity);
    connect(up, &UploadConversation::Messages, this, &SubmitPage::onMessages);
    connect(up, &UploadConversation::NotSubmit, this, &SubmitPage::onNotSubmit);
    connect(up, &UploadConversation::RemindMe, this, &SubmitPage::remindMe);
    connect(up, &UploadConversation::KillQuestion, this, [this] {
        if (m_services.closeQuestion)
            m_services.closeQuestion();
    });
    connect(up, &UploadConversation::Amounts, this, [this](qint64 sent, qint64 total, qint64 ms) {
        ucProgress1->setAmountText(TransferAmountText(sent, total, ms));
    });

    WizardHooks& hooks = host().hooks();
    hooks.doPrev = [this](bool complete) { m_up->DoPrev(complete); };
    hooks.prepareSubmission = [this] { prepare(); };
    hooks.reenableUpload = [this] { m_up->EnableMent(); };
    hooks.startUpload = [this] { StartUpload(); };
    hooks.isNewUser = [this] { return m_up->NewUser(); };

    // Where Tab goes past the page's first and last fields; a target is taken
    // only when enabled.
    const auto usable = [](QWidget* w) { return w->isEnabled() && w->isVisible() ? w : nullptr; };
    const auto firstOf = [](std::initializer_list<QWidget*> candidates) -> QWidget* {
        for (QWidget* w : candidates)
            if (w)
                return w;
        return nullptr;
    };
    txtDummyForTabs_Submit1->setResolver([this, usable, firstOf] {
        // Submit1 prefers the alias list when its entries can be deleted, then the upload form
        // while it is enabled, then the alias box, then the referrer box.
        QWidget* aliases = m_up->aliases().CanDelete() ? usable(ucAliases1) : nullptr;
        return firstOf({aliases, m_up->FormEnabled() ? ucUp : nullptr, usable(txtNewAlias1),
                        usable(txtRefererEmail)});
    });
    txtDummyForTabs_Submit2->setResolver([this, usable, firstOf] {
        // Submit2 tries the upload form, then the referrer box, then the alias box, and never the
        // alias list.
        return firstOf(
            {m_up->FormEnabled() ? ucUp : nullptr, usable(txtRefererEmail), usable(txtNewAlias1)});
    });
    for (FocusSentinel* sentinel : txtDummyForTabs_Submit3)
        sentinel->setResolver([this, usable] { return usable(txtNewAlias1); });
    // The progress bar stays hidden and disabled until onActivity reports a non-zero activity.
    ucProgress1->hide();
    ucProgress1->setEnabled(false);
    lblWhyNotSubmit->clear();
    becmdSubmit->setButtonEnabled(false); // until the conversation's Enables
    updateReferrerBox();
}

ServerAddress SubmitPage::server() const {
    if (m_services.server) {
        // An override that fails to parse falls through to the built-in server, as a missing
        // override does.
        if (const auto address = ParseServerAddress(m_services.server()))
            return *address;
    }
    return TheServer();
}

int SubmitPage::timeout() const {
    // NormalTimeoutSeconds is applied to either the service's value or the global setting.
    return NormalTimeoutSeconds(m_services.timeoutSeconds ? m_services.timeoutSeconds()
                                                          : int(GlobalTimeout()));
}

// ---------------------------------------------------------------- the page

// The wizard's upload hooks are this page's own routines (installed at
// construction); going through them keeps them replaceable.
void SubmitPage::enter(Direction direction) {
    WizardHooks& hooks = host().hooks();
    // Cleared on every entry, so a pending upload is left for shown only by a backward entry with
    // an accepted warranty.
    m_startUploadWhenShown = false;
    // Forward entry prepares the form and tells the controller a submission has begun. Backward
    // entry either arms the upload for when the page is shown or re-enables the form.
    if (direction == Direction::Forward) {
        if (hooks.prepareSubmission)
            hooks.prepareSubmission();
        host().controller().startSubmission();
    } else if (host().controller().WarrantyAccepted()) {
        m_startUploadWhenShown = true;
    } else if (hooks.reenableUpload) {
        hooks.reenableUpload();
    }
}

void SubmitPage::shown(Direction) {
    if (!m_startUploadWhenShown)
        return;
    m_startUploadWhenShown = false;
    // Pending events are processed first, so the page is shown before the upload begins.
    QCoreApplication::processEvents();
    if (host().hooks().startUpload)
        host().hooks().startUpload();
}

void SubmitPage::focusHome() {
    if (txtNewAlias1->isEnabled())
        txtNewAlias1->setFocus();
}

void SubmitPage::unloading() {
    // The timer is stopped so no delayed problem text arrives after unloading.
    tmrNotSubmit.stop();
    m_up->DoPrev(true);
}

QList<QCheckBox*> SubmitPage::debugControls() const {
    return {chkSaveAsUpload};
}

void SubmitPage::prepare() {
    updateReferrerBox();
    lblWhyNotSubmit->clear();
    m_up->InitiateUpload(m_services.emailAddress ? m_services.emailAddress() : QString());
    ucUp->setToolTipTextRemindMe(lblToolHolderRemindMe->text());
    ucProgress1->hide();
    ucProgress1->setEnabled(false);
    txtNewAlias1->setFocus();
    m_up->EnableMent(1);
}

// ---------------------------------------------------------------- Submit

void SubmitPage::submitClicked() {
    // The button is disabled at once so a second click cannot start another request; the
    // conversation's Enables signal turns it back on.
    becmdSubmit->setButtonEnabled(false);
    if (m_services.setEmailAddress)
        m_services.setEmailAddress(m_up->UserName());
    if (txtNewAlias1->text().isEmpty()) {
        // With no alias, a single zero byte is sent in place of an upload image.
        m_up->DoUpload(QByteArray(1, '\0'), server().site(), timeout(), m_services.proxyControl);
    } else if (host().controller().WarrantyAccepted()) {
        StartUpload();
    } else {
        // Without an accepted warranty the user goes to the warranty page first; coming back with
        // it accepted starts the upload from shown.
        host().GoToPage(Page::Warranty, Direction::Forward);
    }
}

void SubmitPage::StartUpload() {
    onActivity(UploadActivity::Preparing, QString());
    becmdSubmit->setButtonEnabled(false);
    // With no image builder, the fallback result of 1 counts as a failure.
    const UploadImage image =
        m_services.buildUploadImage ? m_services.buildUploadImage() : UploadImage{1, QString(), {}};
    // An image shorter than two bytes or a non-zero result is a failure. The error goes to the
    // save-error service, activity returns to idle and the form is re-enabled.
    if (image.bytes.size() < 2 || image.result != 0) {
        if (m_services.showSaveError)
            m_services.showSaveError(image.result, image.detail);
        onActivity(UploadActivity::Idle, QString());
        m_up->EnableMent();
        return;
    }
    m_up->DoUpload(image.bytes, server().site(), timeout(), m_services.proxyControl);
}

void SubmitPage::progressClicked() {
    // QuestionBox is raised while the question is open. It is cleared before terminating and again
    // afterwards, so it ends false whatever the answer.
    m_up->QuestionBox = true;
    const bool yes = m_services.askYesNo &&
                     m_services.askYesNo(QStringLiteral("Do you want to cancel the operation?"),
                                         QStringLiteral("Connected to Server"));
    if (yes) {
        m_up->QuestionBox = false;
        m_up->TerminateTransfer();
    }
    m_up->QuestionBox = false;
}

void SubmitPage::remindMe() {
    const QString url = server().site() +
                        QStringLiteral("/start/_mem/forgotpass.asp?flash=ok&cn=") +
                        URLEncode(m_up->UserName());
    // Without a browser service the result is taken as 2, the URL failure. Code 0 and any code
    // other than 1 to 3 show nothing.
    const int result = m_services.openInBrowser ? m_services.openInBrowser(url) : 2;
    if (!m_services.showMessage)
        return;
    switch (result) {
    case 1:
        m_services.showMessage(QStringLiteral("Could not find associated Browser"),
                               QStringLiteral("Browser Not Found"), false);
        break;
    case 2:
        m_services.showMessage(QStringLiteral("Web Page not Opened"), QStringLiteral("URL Failed"),
                               false);
        break;
    case 3:
        m_services.showMessage(QStringLiteral("Temp file cannot be created"),
                               QStringLiteral("System Problem"), false);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- events

void SubmitPage::onEnables(bool bNext) {
    becmdSubmit->setButtonEnabled(bNext);
    updateReferrerBox();
}

void SubmitPage::updateReferrerBox() {
    // Only new users get the referrer box: it is enabled, white and visible for them, and
    // disabled, grey and hidden otherwise.
    const bool enabled = m_up->NewUser();
    txtRefererEmail->setEnabled(enabled);
    txtRefererEmail->setStyleSheet(enabled ? QStringLiteral("background: white;")
                                           : QStringLiteral("background: rgb(230, 230, 230);"));
    txtRefererEmail->setVisible(enabled);
    img_5Submit_Referrer->setVisible(enabled);
}

void SubmitPage::onActivity(int32_t ea, const QString& strExtra) {
    if (ea == m_lastActivity) // an unchanged code changes nothing
        return;
    // Any non-zero code shows and enables the progress bar and marks the page busy; zero clears
    // the busy flag that applyBusy then follows.
    if (ea != 0) {
        ucProgress1->setText(QString());
        ucProgress1->show();
        ucProgress1->setEnabled(true);
        m_busy = true;
    } else {
        m_busy = false;
    }
    applyBusy(ea);
    ucProgress1->setPcent(0);
    ucProgress1->setText(QString());
    if (ea == 0) {
        ucProgress1->hide();
        ucProgress1->setEnabled(false);
        if (txtNewAlias1->isEnabled() && isVisible())
            txtNewAlias1->setFocus();
    } else if (ea == UploadActivity::Finished) {
        host().StartReset();
    }
    QString text = ActivityText(ea);
    if (!strExtra.isEmpty())
        text += QStringLiteral(" (") + strExtra + QStringLiteral(")");
    if (!text.isEmpty())
        ucProgress1->setText(text);
    // Stored last, so a repeated code is ignored by the check at the top.
    m_lastActivity = ea;
}

void SubmitPage::applyBusy(int32_t ea) {
    // Navigation, the referrer box, the alias box and Save As follow the busy flag; the referrer
    // box also needs a new user.
    host().setNavigationBusy(m_busy);
    txtRefererEmail->setEnabled(!m_busy && m_up->NewUser());
    txtNewAlias1->setEnabled(!m_busy);
    becmdSaveZAV->setButtonEnabled(!m_busy);
    // While busy, every activity except Deleting shows the cancel hint; otherwise the problem
    // label is cleared.
    if (m_busy && ea != UploadActivity::Deleting)
        showProblem(SubmitProblem::CancelHint);
    else
        lblWhyNotSubmit->clear();
}

void SubmitPage::onNotSubmit(int32_t ens) {
    tmrNotSubmit.stop();
    // Zero cancels any pending report and clears the label. Any other code replaces the waiting
    // one and restarts the one-second delay, so only the last problem within that second is shown.
    if (ens == 0) {
        lblWhyNotSubmit->clear();
        return;
    }
    m_waitingProblem = ens;
    tmrNotSubmit.start();
}

void SubmitPage::showProblem(int32_t ens) {
    // The timer is stopped here too, because CancelHint is shown directly and must not be
    // overwritten by a problem still waiting.
    tmrNotSubmit.stop();
    lblWhyNotSubmit->setText(ProblemText(ens));
}

void SubmitPage::onMessages(int32_t em) {
    if (em == UploadMessage::CloseTimeoutMessage) {
        // The close-timeout message only closes the program's help message, and only when one is
        // open; it never shows text.
        if (m_services.helpMessageOpen && m_services.helpMessageOpen() &&
            m_services.closeHelpMessage)
            m_services.closeHelpMessage();
        return;
    }
    const SubmitMessageText message = MessageText(em, m_up->FailureDetail());
    // MessageText decides whether the code is shown at all and builds its text using the
    // conversation's failure detail.
    if (message.shown && m_services.showMessage)
        m_services.showMessage(message.text, message.title, message.offerHelp);
}

} // namespace stoupe
