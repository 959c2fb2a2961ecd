#pragma once

// Page 13: the submission. The account form (ucUp) and the aliases list are
// bound to one UploadConversation; the page turns its codes into the bar's
// text, the red problem label (shown after a second's pause), the messages
// and, after success, the completion window. The acquisition image and the
// message windows come through SubmitServices.

#include "transfer/ServerName.h"
#include "wizard/SubmitServices.h"
#include "wizard/WizardPage.h"

#include <QTimer>
#include <array>
#include <memory>

class QLabel;
class QLineEdit;

namespace stoupe {

class PopButton;
class UploadConversation;
class ucAliases;
class ucProgress;
class ucUpload;
struct UploadEnvironment;

class SubmitPage : public WizardPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::Submit;
    SubmitPage(WizardHost& host, QWidget* parent);
    // For tests: the conversation's socket and timer.
    SubmitPage(WizardHost& host, QWidget* parent, UploadEnvironment environment);
    ~SubmitPage() override;

    void enter(Direction direction) override;
    void shown(Direction direction) override;
    void focusHome() override;
    void unloading() override;
    QList<QCheckBox*> debugControls() const override;

    void setServices(SubmitServices services) { m_services = std::move(services); }
    SubmitServices& services() { return m_services; }
    UploadConversation& upload() { return *m_up; }

    // The wizard's side of a submission.
    void prepare();         // entering the page going forward
    void StartUpload();     // the warranty accepted
    void submitClicked();   // becmdSubmit
    void progressClicked(); // ucProgress1: offers to cancel
    void remindMe();
    bool busy() const { return m_busy; }
    bool problemTimerActive() const { return tmrNotSubmit.isActive(); }

    QLineEdit* txtNewAlias1;
    QLineEdit* txtRefererEmail;
    QLabel* img_5Submit_Referrer;
    std::array<QLabel*, 2> img_5Submit;
    ucUpload* ucUp;
    ucAliases* ucAliases1;
    PopButton* becmdSubmit;
    ucProgress* ucProgress1;
    QLabel* lblWhyNotSubmit;
    PopButton* becmdSaveZAV;
    QCheckBox* chkSaveAsUpload;
    FocusSentinel* txtDummyForTabs_Submit1;
    FocusSentinel* txtDummyForTabs_Submit2;
    std::array<FocusSentinel*, 2> txtDummyForTabs_Submit3;
    // Hidden label holding the tooltip of the upload control's remind-me button.
    QLabel* lblToolHolderRemindMe;
    QTimer tmrNotSubmit;

private:
    void build(UploadEnvironment environment);
    void onEnables(bool bNext);
    void onActivity(int32_t ea, const QString& strExtra);
    void onMessages(int32_t em);
    void onNotSubmit(int32_t ens);
    void applyBusy(int32_t ea);
    void updateReferrerBox();
    void showProblem(int32_t ens);
    ServerAddress server() const;
    int timeout() const;

    std::unique_ptr<UploadConversation> m_up;
    SubmitServices m_services;
    bool m_startUploadWhenShown = false;
    int32_t m_lastActivity = 0;
    int32_t m_waitingProblem = 0;
    bool m_busy = false;
};

} // namespace stoupe
