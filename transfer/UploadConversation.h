#pragma once

// One submission as a conversation with the service, without widgets: the
// account form's state and checks, the order check -> [delete ->] upload, the
// alive timer with its time-out, and the answers turned into numbered events
// (transfer/UploadCodes.h). The account-form widget and the submit page bind
// to it; stoupe-request and the tests drive it headless.
//
//   UploadConversation up;                       // real socket and timer
//   up.InitiateUpload(email);                    // entering the page: sub-step 1
//   up.EditUserName(text); up.EditSecondBox(text); up.ClickExisting(down);
//   up.MaskAlias(alias); up.Referrer(text);
//   up.DoUpload(image, "https://host[:port]", timeoutSeconds);   // one byte: check only
//   up.ChooseAlias(row);                         // the head to delete of a full account
//   up.TerminateTransfer();  up.DoPrev(complete);
//
// Events (signals) in the order the page handles them: Enables(bNext, bCancel),
// Progress(fraction), Activity(ea, extra), Messages(em), RemindMe(),
// KillQuestion(), NotSubmit(ens); besides: Amounts(sent, total, elapsedMs)
// while the upload is sent, AliasesChanged() and FormChanged() for the widgets.
//
// Re-entry: a handler may show a modal window (its event loop keeps socket
// events and ticks coming). While the page's cancel question is open it sets
// QuestionBox, which holds the time-out; a time-out message that is still open
// when the transfer moves on is closed by Messages(23), after which the tick
// that raised it carries on instead of ending the transfer.
//
// A connection that the server closes while a request is running ends the
// request at once with Messages(24), or 25 once the upload was wholly sent
// (the transport itself would wait for the time-out). A secure connection that
// the server's certificate or the proxy refuses ends it with Messages(26) or
// 27; FailureDetail() then names the certificate problem or the proxy's answer.

#include "transfer/AliasesModel.h"
#include "transfer/AliveTimer.h"
#include "transfer/UploadHelpers.h"
#include "transfer/clsReturnedData.h"
#include "transfer/clsTransfer.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

namespace stoupe {

class TransferSocket;

struct UploadEnvironment {
    std::function<TransferSocket*(QObject* parent)> makeSocket; // default: TcpTransferSocket
    AliveTimer* timer = nullptr;           // default: a QtAliveTimer; owned by the conversation
    std::function<bool()> helpMessageOpen; // a help-bearing message window is open
    std::function<qint64()> nowMs;         // monotonic clock (the bar's time left)
    std::function<void(clsTransfer&)> setUpTransport; // after the transport is made (tests: waits)
};

class UploadConversation : public QObject {
    Q_OBJECT
public:
    static constexpr int kAliveIntervalMs = 50;

    explicit UploadConversation(UploadEnvironment environment = {}, QObject* parent = nullptr);
    ~UploadConversation() override;

    // Submission.
    void InitiateUpload(const QString& strZUBEmailName);
    // strServer: "https://host[:port]", "http://host[:port]" or "host[:port]"
    // (ServerName.h).
    void DoUpload(const QByteArray& byteData, const QString& strServer, int iGlobalTimeout,
                  const QString& strProxyControl = QStringLiteral("--"));
    void TerminateTransfer();
    bool DoPrev(bool bComplete);
    void EnableMent(int32_t eFirst = 0);
    void SetSubStep(int16_t nSubStep);
    void ForceExisting();
    int32_t SubmitToDoNames(bool bIgnoreUserName) const;

    // The account form.
    FilterResult EditUserName(const QString& text);
    FilterResult EditSecondBox(const QString& text);
    bool ValidateUserName(); // focus leaving the user name box: false keeps it there
    void ClickExisting(bool down);
    void ClickRemindMe();
    void ChooseAlias(int row);
    void MaskAlias(const QString& str);
    void Referrer(const QString& str);

    QString UserName() const { return m_userName; }
    QString SecondBox() const { return m_secondBox; }
    bool NewUser() const { return !m_existing; }
    bool EnabledIsh() const { return m_subStep == 1; }
    int16_t SubStep() const { return m_subStep; }
    bool Busy() const { return m_busy; }
    bool FormEnabled() const { return m_subStep == 1 && !m_busy; } // the account controls
    bool RemindMeVisible() const { return m_remindMeVisible; }
    QString Alias() const { return m_alias; }
    QString FailureDetail() const { return m_failureDetail; }
    QString ReferrerText() const { return m_referrer; }
    const AliasesModel& aliases() const { return m_aliases; }
    clsTransfer* transport() const { return m_transport.get(); }
    bool aliveTimerActive() const { return m_timer->isActive(); }
    int timeoutSeconds() const { return m_timeoutSeconds; }

    // Set by the page while its cancel question is open.
    bool QuestionBox = false;

    // One tick of the alive timer (public for the timer and for tests).
    void aliveTick();

signals:
    void Enables(bool bNext, bool bCancel);
    void Progress(float sPcent);
    void Activity(int32_t ea, const QString& strExtra);
    void Messages(int32_t em);
    void RemindMe();
    void KillQuestion();
    void NotSubmit(int32_t ens);
    void Amounts(qint64 sent, qint64 total, qint64 elapsedMs);
    void AliasesChanged();
    void FormChanged();
    void FocusSecondBox();

private:
    void onReplied(const clsReturnedData& args);
    void onSocketConnected();
    void onSocketClosed();
    void onSendProgress();
    void onSendComplete();
    // The request numbered `serial` has neither ended nor given way to another.
    bool stillRunning(quint64 serial) const;
    void checkConnectionLost(quint64 serial);
    void onSecureConnectFailed(int reason, const QString& detail);
    void endRequest(int32_t em); // ends the running request with a message
    void makeTransport();
    void releaseTransport();
    void applyAccountKind();
    void startAliveTimer();
    void stopAliveTimer();
    void showTransferState();
    void closeTimeoutMessage();
    void reportNotStarted();
    void sendUpload();
    void failTo(int32_t em); // message, sub-step 1, idle
    void showAliases(bool needDelete);
    void setAliasesVisible(bool visible);
    bool accountFull() const;
    int32_t aliasProblem() const;
    int32_t referrerProblem() const;
    void setBusy(bool busy);

    UploadEnvironment m_env;
    AliveTimer* m_timer;
    std::unique_ptr<clsTransfer> m_transport;
    QPointer<TransferSocket> m_socket;
    AliasesModel m_aliases;

    int16_t m_subStep = 0;
    bool m_checkThenUpload = false;
    bool m_deleteThenUpload = false;
    int64_t m_ticks = 0;
    int32_t m_lastAmountSent = 0;
    QString m_lastGoodPassword;
    QString m_lastGoodUserName;
    QString m_alias;
    QString m_referrer;
    QString m_failureDetail;
    QString m_userName;
    QString m_secondBox;
    bool m_existing = false;
    bool m_remindMeVisible = false;
    QByteArray m_data;
    int m_timeoutSeconds = 30;
    bool m_busy = false;

    // Re-entry state.
    bool m_timeoutClosed = false;    // the open time-out message was closed by progress
    bool m_inTimeoutMessage = false; // a tick is showing the time-out message
    quint64 m_requestSerial = 0;     // counts requests started
    quint64 m_connectedSerial = 0;   // the request whose connection was made last
    qint64 m_uploadStartMs = 0;
};

} // namespace stoupe
