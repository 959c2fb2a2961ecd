/*
 * Drives the account check, alias deletion and upload requests through a clsTransfer, and reports
 * each step to the submit page as signals. InitiateUpload creates the transport, and DoPrev or the
 * destructor releases it. Form edits store their text and call EnableMent to re-check the form;
 * DoUpload starts the request that the sub-step calls for. Each request increments
 * m_requestSerial, so socket events and deferred checks left from an earlier request are ignored.
 * An alive timer drives progress and the time-out, and onReplied moves the form through sub-steps
 * 1 to 3, chaining an upload after a check or deletion through two flags.
 */
#include "transfer/UploadConversation.h"

#include "transfer/ProxySetup.h"
#include "transfer/ServerName.h"
#include "transfer/TcpTransferSocket.h"
#include "transfer/TransferSocket.h"
#include "transfer/UploadCodes.h"

#include <QElapsedTimer>
#include <QTimer>

namespace stoupe {

UploadConversation::UploadConversation(UploadEnvironment environment, QObject* parent)
    : QObject(parent), m_env(std::move(environment)) {
    if (!m_env.makeSocket)
        m_env.makeSocket = [](QObject* owner) {
            return new TcpTransferSocket(owner, ServerTrust::FromSettings());
        };
    // The only help-bearing messages are the time-out's own: open while the
    // tick that raised one waits for it, until Messages(23) closed it.
    if (!m_env.helpMessageOpen)
        m_env.helpMessageOpen = [this] { return m_inTimeoutMessage && !m_timeoutClosed; };
    if (!m_env.nowMs) {
        // Held by shared_ptr, so the copied lambda keeps the started clock alive.
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        m_env.nowMs = [clock] { return clock->elapsed(); };
    }
    // An injected timer is reparented too, so the conversation deletes it; every tick goes to
    // aliveTick.
    m_timer = m_env.timer ? m_env.timer : new QtAliveTimer();
    m_timer->setParent(this);
    connect(m_timer, &AliveTimer::ticked, this, &UploadConversation::aliveTick);
}

UploadConversation::~UploadConversation() {
    m_timer->stop();
    releaseTransport();
}

// ---- the transport ----------------------------------------------------------

void UploadConversation::makeTransport() {
    // The socket is parented to the transport, so resetting the transport frees both.
    m_transport = std::make_unique<clsTransfer>();
    m_socket = m_env.makeSocket(m_transport.get());
    m_transport->InitControl(m_socket);
    if (m_env.setUpTransport)
        m_env.setUpTransport(*m_transport);
    connect(m_transport.get(), &clsTransfer::Replied, this, &UploadConversation::onReplied);
    // makeSocket may return null; then only Replied is connected.
    if (m_socket) {
        // Connected after the transport's own handlers, so these see its new state.
        connect(m_socket, &TransferSocket::connected, this, &UploadConversation::onSocketConnected);
        connect(m_socket, &TransferSocket::closed, this, &UploadConversation::onSocketClosed);
        connect(m_socket, &TransferSocket::secureConnectFailed, this,
                &UploadConversation::onSecureConnectFailed);
        connect(m_socket, &TransferSocket::sendProgress, this, &UploadConversation::onSendProgress);
        connect(m_socket, &TransferSocket::sendComplete, this, &UploadConversation::onSendComplete);
    }
}

void UploadConversation::releaseTransport() {
    stopAliveTimer();
    m_transport.reset(); // closes the socket, which it owns
    // Cleared because the pointer would dangle once the transport has freed its socket.
    m_socket = nullptr;
}

void UploadConversation::onSocketConnected() {
    // Records which request opened this connection, so a close of one made for an earlier request
    // is ignored.
    m_connectedSerial = m_requestSerial;
}

void UploadConversation::onSocketClosed() {
    // The transport closes the socket itself after an answer (with the action
    // already ended, or ending just after): judge once that has settled, and
    // only a connection that the running request had made.
    if (!m_transport || m_transport->Action() == 0 || m_connectedSerial != m_requestSerial)
        return;
    // The serial is captured so the deferred check does nothing if another request has started
    // meanwhile.
    const quint64 serial = m_requestSerial;
    QTimer::singleShot(0, this, [this, serial] { checkConnectionLost(serial); });
}

bool UploadConversation::stillRunning(quint64 serial) const {
    // A Replied, TerminateTransfer or new request in between makes deferred handlers do nothing.
    return m_transport && serial == m_requestSerial && m_transport->Action() != 0;
}

void UploadConversation::checkConnectionLost(quint64 serial) {
    if (!stillRunning(serial))
        return;
    // Action 4 is the wait for the answer after the whole upload went out: a close then reports
    // ConnectionLostAfterSent, a close while validating ConnectionLost.
    endRequest(m_transport->Action() == 4 ? UploadMessage::ConnectionLostAfterSent
                                          : UploadMessage::ConnectionLost);
}

void UploadConversation::onSecureConnectFailed(int reason, const QString& detail) {
    if (!m_transport || m_transport->Action() == 0)
        return;
    const quint64 serial = m_requestSerial;
    // Only TunnelRefused gets its own message; any other reason, SecureHandshakeFailed included,
    // becomes NotSecure.
    const int32_t em = reason == TransferSocket::TunnelRefused ? UploadMessage::TunnelRefused
                                                               : UploadMessage::NotSecure;
    QTimer::singleShot(0, this, [this, serial, em, detail] {
        if (!stillRunning(serial))
            return;
        // Stored before Messages is raised, so the reason is in place when the page shows the
        // message.
        m_failureDetail = detail;
        endRequest(em);
    });
}

// Ends a request that failed on the socket: unlike failTo it also stops the transfer and clears
// both chaining flags, so no follow-up upload starts.
void UploadConversation::endRequest(int32_t em) {
    if (QuestionBox)
        emit KillQuestion();
    closeTimeoutMessage();
    m_checkThenUpload = false;
    m_deleteThenUpload = false;
    m_transport->TerminateTransfer();
    stopAliveTimer();
    setAliasesVisible(false);
    emit Messages(em);
    SetSubStep(1);
    emit Activity(UploadActivity::Idle, QString());
}

// ---- entering, sub-steps, enabling --------------------------------------------

void UploadConversation::InitiateUpload(const QString& strZUBEmailName) {
    // The given user name is also the last accepted one, so the first edit filters against it.
    m_subStep = 0;
    m_lastGoodUserName = strZUBEmailName;
    m_userName = strZUBEmailName;
    m_secondBox.clear();
    m_lastGoodPassword.clear();
    // An existing transport is reused; it lasts until DoPrev leaves the form.
    if (!m_transport)
        makeTransport();
    applyAccountKind();
    SetSubStep(1);
}

void UploadConversation::applyAccountKind() {
    // EditSecondBox filters the second box only for an existing account, so switching kinds drops
    // its text and the last accepted password.
    m_secondBox.clear();
    m_lastGoodPassword.clear();
    emit FormChanged();
}

void UploadConversation::ClickExisting(bool down) {
    m_existing = down;
    // Before the form is entered only the flag changes; the boxes are left as they are.
    if (m_subStep == 0) {
        emit FormChanged();
        return;
    }
    applyAccountKind();
    EnableMent();
    if (FormEnabled())
        emit FocusSecondBox();
}

void UploadConversation::ForceExisting() {
    // Guarded so a repeated call does not clear the second box again.
    if (!m_existing)
        ClickExisting(true);
}

// Sub-step 0 is the form not entered, 1 the account details, 2 the aliases, 3 the finished upload;
// the aliases list is shown only in 2 and 3.
void UploadConversation::SetSubStep(int16_t nSubStep) {
    m_subStep = nSubStep;
    emit FormChanged();
    setAliasesVisible(nSubStep == 2 || nSubStep == 3);
    EnableMent(0);
}

void UploadConversation::setBusy(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (m_subStep != 2)
        SetSubStep(m_subStep);
}

// eFirst names the field just edited (1 alias, 2 user name and second box, 3 second box only, 4
// referrer), so its problem is reported first. E.g. a new user at sub-step 1 with a bad e-mail and
// no alias: after an alias edit NotSubmit gets NoAlias (6); with 0 the order referrer, names,
// alias gives NotEmail (1).
void UploadConversation::EnableMent(int32_t eFirst) {
    if (!m_transport)
        return;
    // While a request runs, every control is disabled and no problem is checked.
    if (m_transport->Action() != 0) {
        emit Enables(false, false);
        setBusy(true);
        return;
    }
    setBusy(false);
    int32_t code = 0;
    switch (eFirst) {
    case 1:
        code = aliasProblem();
        break;
    case 2:
        code = SubmitToDoNames(false);
        break;
    case 3:
        code = SubmitToDoNames(true);
        break;
    case 4:
        code = referrerProblem();
        break;
    default:
        break;
    }
    const bool idle = m_transport->Action() == 0;
    switch (m_subStep) {
    case 0:
        emit Enables(false, false);
        m_remindMeVisible = false;
        break;
    case 1:
        if (code == 0)
            code = referrerProblem();
        if (code == 0)
            code = SubmitToDoNames(false);
        if (code == 0)
            code = aliasProblem();
        emit NotSubmit(code);
        emit Enables(code == 0 && idle, false);
        // Remind-me is offered only at sub-step 1 for an existing account.
        m_remindMeVisible = m_existing;
        break;
    case 2:
        if (code == 0)
            code = aliasProblem();
        emit NotSubmit(code);
        emit Enables(code == 0 && idle, false);
        m_remindMeVisible = false;
        break;
    default:
        emit Enables(false, false);
        break;
    }
    emit FormChanged();
}

int32_t UploadConversation::SubmitToDoNames(bool bIgnoreUserName) const {
    // Skipped for an edit of the second box, so a user-name fault does not hide the second box's
    // problem.
    if (!bIgnoreUserName) {
        if (m_userName.isEmpty())
            return SubmitProblem::NoUserName;
        if (!IsEmail(m_userName))
            return SubmitProblem::NotEmail;
        if (!IsAnsiText(m_userName))
            return SubmitProblem::UserNameNotAnsi;
    }
    return ConfirmationProblem(NewUser(), m_userName, m_secondBox);
}

bool UploadConversation::accountFull() const {
    // Full needs at least one alias and the count reaching the maximum: 5 of 5 is full, 0 of 0 is
    // not.
    return m_transport && m_transport->nAliases() > 0 &&
           m_transport->nAliases() >= m_transport->nMaxAliases();
}

int32_t UploadConversation::aliasProblem() const {
    // A full account needs an alias chosen for deletion (-1 is none) before anything else is
    // judged.
    if (accountFull() && m_aliases.DeleteAliasNumber() == -1)
        return SubmitProblem::NoHeadChosen;
    // An empty alias is allowed only for an existing account at sub-step 1, where DoUpload then
    // only checks the account.
    if (m_alias.isEmpty() && (NewUser() || m_subStep == 2))
        return SubmitProblem::NoAlias;
    if (!m_alias.isEmpty() && m_transport &&
        !IsNewAlias(m_alias, m_transport->strAliases(), m_transport->nAliases(),
                    m_aliases.DeleteAliasNumber()))
        return SubmitProblem::AliasInUse;
    return SubmitProblem::None;
}

int32_t UploadConversation::referrerProblem() const {
    if (!NewUser())
        return SubmitProblem::None;
    // Trimmed, so a referrer of spaces counts as empty and is allowed; ANSI is checked before the
    // e-mail form.
    const QString referrer = m_referrer.trimmed();
    if (!IsAnsiText(referrer))
        return SubmitProblem::ReferrerNotAnsi;
    if (!referrer.isEmpty() && !IsEmail(referrer))
        return SubmitProblem::ReferrerNotEmail;
    return SubmitProblem::None;
}

// ---- the account form ------------------------------------------------------------

FilterResult UploadConversation::EditUserName(const QString& text) {
    emit NotSubmit(0);
    // Stored even when refused, since the text is then the last accepted name the page puts back.
    const FilterResult result = FilterText(text, m_lastGoodUserName, false);
    m_userName = result.text;
    EnableMent(2);
    return result;
}

FilterResult UploadConversation::EditSecondBox(const QString& text) {
    emit NotSubmit(0);
    FilterResult result{false, text};
    // Only an existing account's box is filtered: non-alphanumeric text is refused back to the
    // last accepted password, while an empty box is accepted; a new account's box takes any text.
    if (m_existing) {
        if (!text.isEmpty() && !IsAlphanumeric(text))
            result = {true, m_lastGoodPassword};
        else
            m_lastGoodPassword = text;
    }
    m_secondBox = result.text;
    EnableMent(3);
    return result;
}

bool UploadConversation::ValidateUserName() {
    // Only code 1 fails here, reported as NotEmail; the ANSI check follows.
    if (UserNameProblem(m_userName) == 1) {
        emit NotSubmit(SubmitProblem::NotEmail);
        return false;
    }
    if (!IsAnsiText(m_userName)) {
        emit NotSubmit(SubmitProblem::UserNameNotAnsi);
        return false;
    }
    return true;
}

void UploadConversation::ClickRemindMe() {
    emit RemindMe();
}

void UploadConversation::ChooseAlias(int row) {
    // A row that Choose rejects changes nothing and raises nothing.
    if (!m_aliases.Choose(row))
        return;
    emit AliasesChanged();
    emit NotSubmit(0);
    EnableMent(1);
}

void UploadConversation::MaskAlias(const QString& str) {
    m_alias = str;
    EnableMent(1);
}

void UploadConversation::Referrer(const QString& str) {
    m_referrer = str;
    EnableMent(4);
}

// ---- the aliases list ----------------------------------------------------------

void UploadConversation::showAliases(bool needDelete) {
    if (!m_transport)
        return;
    // A true result raises TooManyAliases after the list change has been announced.
    const bool tooMany =
        m_aliases.ShowAliases(needDelete, m_transport->strAliases(), m_transport->nAliases());
    emit AliasesChanged();
    if (tooMany)
        emit Messages(UploadMessage::TooManyAliases);
}

void UploadConversation::setAliasesVisible(bool visible) {
    // Signals only on a real change, so repeated SetSubStep calls do not redraw the list.
    if (m_aliases.MyVisible() == visible)
        return;
    m_aliases.MyVisible(visible);
    emit AliasesChanged();
}

// ---- a submission ----------------------------------------------------------------

void UploadConversation::DoUpload(const QByteArray& byteData, const QString& strServer,
                                  int iGlobalTimeout, const QString& strProxyControl) {
    // Out-of-range values fall back: 0 or 601 seconds become 30.
    m_timeoutSeconds = NormalTimeoutSeconds(iGlobalTimeout);
    m_timeoutClosed = false;
    if (!m_transport) {
        emit Messages(UploadMessage::InternalError);
        return;
    }
    emit Activity(UploadActivity::Starting, QString());
    m_data = byteData;
    m_failureDetail.clear();
    ApplyProxySetup(*m_transport, strProxyControl);
    // An address that does not parse ends the submission as NotStarted.
    const auto server = ParseServerAddress(strServer);
    if (!server) {
        reportNotStarted();
        return;
    }
    m_transport->SetServer(server->nameAndPort);
    m_transport->SetServerSecure(server->secure);

    if (m_subStep == 1) {
        // A one-byte payload together with a typed alias is not checked and takes the
        // internal-fault branch below.
        const bool checkOnlyWithAlias = m_data.size() == 1 && !m_alias.isEmpty();
        if (!checkOnlyWithAlias && IsAccountValid(NewUser(), m_userName, m_secondBox,
                                                  NewUser() ? m_referrer : QString())) {
            // Raised before the request, so events of the previous connection no longer match.
            ++m_requestSerial;
            m_transport->CheckUserOnServer(NewUser(), m_userName, m_secondBox, m_referrer);
            // Action 1 confirms the check started; with an alias typed, the upload is chained to a
            // successful answer in onReplied.
            if (m_transport->Action() == 1) {
                startAliveTimer();
                if (!m_alias.isEmpty())
                    m_checkThenUpload = true;
            } else {
                reportNotStarted();
            }
        } else {
            // Submit is enabled only for a valid form: an internal fault. The
            // page must not stay busy behind the message.
            emit Messages(UploadMessage::InternalError);
            emit Activity(UploadActivity::Idle, QString());
            EnableMent(0);
        }
    } else if (m_subStep == 2) {
        // With room the upload goes out at once; with a full account the chosen alias is deleted
        // first (action 2) and the upload follows its answer.
        if (!accountFull()) {
            m_deleteThenUpload = false;
            sendUpload();
        } else {
            ++m_requestSerial;
            m_transport->DeleteMaskOnServer(NewUser(), m_userName, m_secondBox,
                                            m_transport->strAliasN(m_aliases.DeleteAliasNumber()));
            if (m_transport->Action() == 2) {
                startAliveTimer();
                m_deleteThenUpload = true;
            } else {
                reportNotStarted();
            }
        }
    } else {
        emit Messages(UploadMessage::InternalError);
        SetSubStep(1);
        emit Activity(UploadActivity::Idle, QString());
    }
}

void UploadConversation::sendUpload() {
    m_deleteThenUpload = false;
    // An existing account's upload carries a referrer typed while the box was
    // shown; one the protocol cannot carry is left out rather than garbled.
    const QString referrer = NewUser() || IsAnsiText(m_referrer) ? m_referrer : QString();
    ++m_requestSerial;
    // Start time for the elapsed milliseconds that Amounts reports.
    m_uploadStartMs = m_env.nowMs();
    m_transport->UploadDataOnServer(NewUser(), m_userName, m_secondBox, referrer, m_alias, m_data);
    if (m_transport->Action() == 3)
        startAliveTimer();
    else
        reportNotStarted();
}

void UploadConversation::reportNotStarted() {
    m_data = QByteArray(1, '\0');
    emit Messages(UploadMessage::NotStarted);
    SetSubStep(1);
    emit Activity(UploadActivity::Idle, QString());
}

// Ends a request after its answer; unlike endRequest it neither terminates the transport nor
// clears the chaining flags.
void UploadConversation::failTo(int32_t em) {
    emit Messages(em);
    SetSubStep(1);
    emit Activity(UploadActivity::Idle, QString());
}

// ---- the alive timer and the time-out ---------------------------------------------

void UploadConversation::startAliveTimer() {
    // Ticks and the last sent amount restart with each request, so the time-out counts from its
    // start; EnableMent then disables the form because the action is non-zero.
    m_timer->start(kAliveIntervalMs);
    m_ticks = 0;
    m_lastAmountSent = 0;
    showTransferState();
    EnableMent(0);
}

void UploadConversation::stopAliveTimer() {
    m_timer->stop();
}

void UploadConversation::showTransferState() {
    if (!m_transport)
        return;
    const int32_t action = m_transport->Action();
    if (action == 0)
        return;
    // Until connected, progress is time waited over the time-out, capped at 1: with a 30 s
    // time-out, 15 s of ticks shows 0.5.
    if (!m_transport->Connected()) {
        emit Activity(UploadActivity::Connecting, QString());
        const double waited = double(m_ticks) * kAliveIntervalMs;
        emit Progress(static_cast<float>(std::min(1.0, waited / (m_timeoutSeconds * 1000.0))));
        return;
    }
    switch (action) {
    case 1:
    case 2:
    case 4:
        emit Activity(action == 1   ? UploadActivity::Validating
                      : action == 2 ? UploadActivity::Deleting
                                    : UploadActivity::Checking,
                      QString());
        // Check, deletion and the wait after sending have no measurable progress, so the bar
        // cycles every 20 ticks: tick 25 shows 0.25.
        emit Progress(static_cast<float>(m_ticks % 20) / 20.0f);
        break;
    case 3:
        emit Activity(UploadActivity::Submitting, QString());
        emit Progress(m_transport->PcentDone());
        // New bytes sent restart the tick count, so the time-out measures time without progress,
        // and close an open time-out message.
        if (m_transport->AmountSent() != m_lastAmountSent) {
            m_ticks = 0;
            closeTimeoutMessage();
            m_lastAmountSent = m_transport->AmountSent();
            emit Amounts(m_transport->AmountSent(), m_transport->TotalToSend(),
                         m_env.nowMs() - m_uploadStartMs);
        }
        break;
    default:
        break;
    }
}

void UploadConversation::aliveTick() {
    ++m_ticks;
    if (!m_transport)
        return;
    showTransferState();
    // While a question box is open, the time-out is held at zero.
    if (QuestionBox) {
        m_ticks = 0;
        return;
    }
    // No new time-out message while one, or another help-bearing message, is open.
    if (m_inTimeoutMessage || m_env.helpMessageOpen())
        return;
    // E.g. with 30 s the first tick past 30 000 ms raises the message; action 4 picks the
    // after-sent variant.
    if (m_ticks * kAliveIntervalMs > int64_t(m_timeoutSeconds) * 1000) {
        m_timeoutClosed = false;
        // Set while the page handles the message, so helpMessageOpen reports it open and a nested
        // tick returns early; if progress closed it meanwhile, the request goes on, otherwise it
        // is ended.
        m_inTimeoutMessage = true;
        emit Messages(m_transport->Action() == 4 ? UploadMessage::TimeoutAfterSent
                                                 : UploadMessage::Timeout);
        m_inTimeoutMessage = false;
        if (m_timeoutClosed) {
            m_timeoutClosed = false;
            return;
        }
        TerminateTransfer();
    }
}

void UploadConversation::closeTimeoutMessage() {
    if (m_env.helpMessageOpen()) {
        // Tells the tick that raised the message not to end the request.
        m_timeoutClosed = true;
        emit Messages(UploadMessage::CloseTimeoutMessage);
    }
}

void UploadConversation::onSendProgress() {
    showTransferState();
}

void UploadConversation::onSendComplete() {
    if (QuestionBox)
        emit KillQuestion();
    closeTimeoutMessage();
    showTransferState();
}

// ---- answers ---------------------------------------------------------------------

void UploadConversation::onReplied(const clsReturnedData& args) {
    // The list is hidden here and shown again only by the branches that reach sub-step 2 or 3.
    stopAliveTimer();
    setAliasesVisible(false);
    if (QuestionBox)
        emit KillQuestion();
    closeTimeoutMessage();

    // The first set error flag decides the message, in this order; a server error with iCheck 5 is
    // HTTP 413.
    if (args.bServerError)
        return failTo(args.iCheck == 5 ? UploadMessage::TooLarge : UploadMessage::HttpError);
    if (args.bDecodeError)
        return failTo(UploadMessage::CorruptAnswer);
    if (args.bInValidPost)
        return failTo(UploadMessage::IncompleteRequest);
    if (args.bCRCError)
        return failTo(UploadMessage::CorruptData);
    if (args.bNotEnoughCredits)
        return failTo(UploadMessage::NoCredits);
    if (args.bProgramError)
        return failTo(UploadMessage::InternalError);

    const bool newUser = NewUser();
    switch (args.aAction) {
    case 1:
        // A refused check leaves the form at sub-step 1 and drops the chained upload.
        if (args.bNotNew || args.bNotExisting || args.nResponseType != 0) {
            emit Messages(args.bNotNew        ? UploadMessage::AccountExists
                          : args.bNotExisting ? UploadMessage::WrongPassword
                                              : UploadMessage::InternalError);
            emit Activity(UploadActivity::Idle, QString());
            EnableMent(0);
            m_checkThenUpload = false;
            return;
        }
        emit Activity(UploadActivity::Idle, QString());
        // An accepted check lists the aliases, asking for a deletion when full, and moves to
        // sub-step 2; the chained upload goes out only with room and a new alias.
        showAliases(accountFull());
        SetSubStep(2);
        if (m_checkThenUpload && !accountFull() &&
            IsNewAlias(m_alias, m_transport->strAliases(), m_transport->nAliases(),
                       m_aliases.DeleteAliasNumber())) {
            m_checkThenUpload = false;
            sendUpload();
            return;
        }
        if (accountFull()) {
            emit Messages(UploadMessage::AccountFull);
            emit NotSubmit(SubmitProblem::NoHeadChosen);
        } else if (!m_alias.isEmpty() &&
                   !IsNewAlias(m_alias, m_transport->strAliases(), m_transport->nAliases(),
                               m_aliases.DeleteAliasNumber())) {
            emit Messages(UploadMessage::AliasInUse);
            emit NotSubmit(SubmitProblem::AliasInUse);
        }
        m_checkThenUpload = false;
        return;
    case 2:
        if (args.bNotNew || args.bNotExisting)
            return failTo(UploadMessage::DetailsInvalid);
        // A failed deletion drops the chained upload and returns to sub-step 1 after refreshing
        // the list.
        if (args.bCouldntDelete) {
            emit Messages(UploadMessage::CouldNotDelete);
            emit Activity(UploadActivity::Idle, QString());
            showAliases(accountFull());
            m_deleteThenUpload = false;
            SetSubStep(1);
            return;
        }
        // Response type 1 is a completed deletion: the chained upload follows, or the refreshed
        // list awaits a new choice.
        if (args.nResponseType == 1) {
            emit Activity(UploadActivity::Idle, QString());
            if (m_deleteThenUpload) {
                sendUpload();
            } else {
                showAliases(accountFull());
                EnableMent(0);
            }
            return;
        }
        return failTo(UploadMessage::InternalError);
    case 3:
        // An answer to an upload still being sent ends the transfer.
        emit Messages(UploadMessage::AnswerWhileSending);
        emit Activity(UploadActivity::Idle, QString());
        TerminateTransfer();
        return;
    case 4:
        emit Progress(1.0f);
        if (args.bNotNew || args.bNotExisting)
            return failTo(UploadMessage::DetailsInvalid);
        if (args.bCouldntAdd) {
            showAliases(accountFull());
            return failTo(newUser ? UploadMessage::NotAcceptedNewUser : UploadMessage::NotAccepted);
        }
        // Response type 2 is acceptance: sub-step 3, then Finished before Idle so the completion
        // window follows.
        if (args.nResponseType == 2) {
            showAliases(false);
            SetSubStep(3);
            emit Messages(newUser ? UploadMessage::SuccessNewAccount
                                  : UploadMessage::SuccessExisting);
            emit Activity(UploadActivity::Finished, QString());
            emit Activity(UploadActivity::Idle, QString());
            return;
        }
        return failTo(UploadMessage::InternalError);
    default:
        return failTo(UploadMessage::InternalError);
    }
}

// Ends whatever runs without a message; unlike endRequest it tolerates a missing transport and
// re-enables the form.
void UploadConversation::TerminateTransfer() {
    if (QuestionBox)
        emit KillQuestion();
    closeTimeoutMessage();
    m_checkThenUpload = false;
    m_deleteThenUpload = false;
    if (m_transport)
        m_transport->TerminateTransfer();
    stopAliveTimer();
    emit Activity(UploadActivity::Idle, QString());
    SetSubStep(1);
    EnableMent(0);
}

bool UploadConversation::DoPrev(bool bComplete) {
    // Without bComplete, steps back one sub-step (3 to 2 with the list re-shown, 2 to 1) and
    // returns false; otherwise, or from sub-step 0 or 1, leaves the form, releases the transport
    // and returns true.
    if (!bComplete && m_subStep == 3) {
        showAliases(accountFull());
        SetSubStep(2);
        return false;
    }
    if (!bComplete && m_subStep == 2) {
        SetSubStep(1);
        return false;
    }
    SetSubStep(0);
    releaseTransport();
    return true;
}

} // namespace stoupe
