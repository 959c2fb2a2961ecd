#include "wizard/SubmitPage.h"

#include "wizard/Looks.h"
#include "wizard/PageController.h"
#include "wizard/WizardHooks.h"
#include "wizard/WizardHost.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>

namespace stoupe {

SubmitPage::SubmitPage(WizardHost& host, QWidget* parent) : WizardPage(number, host, parent) {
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
}

void SubmitPage::enter(Direction direction) {
    WizardHooks& hooks = host().hooks();
    m_startUploadWhenShown = false;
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
    QCoreApplication::processEvents();
    if (host().hooks().startUpload)
        host().hooks().startUpload();
}

QList<QCheckBox*> SubmitPage::debugControls() const {
    return {chkSaveAsUpload};
}

} // namespace stoupe
