#pragma once

#include "wizard/WizardPage.h"

#include <array>

class QLabel;

namespace stoupe {

// Page 13: the submission. Today it prepares and resumes the upload through
// the wizard's upload hooks; its fields, the upload control and its focus
// work arrive with the page's own behaviour.
class SubmitPage : public WizardPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::Submit;
    SubmitPage(WizardHost& host, QWidget* parent);

    // Forward: a new submission, the warranty not yet accepted. Back (from
    // the warranty page): accepted, the upload starts once the page is shown;
    // otherwise the upload control is enabled again.
    void enter(Direction direction) override;
    void shown(Direction direction) override;
    QList<QCheckBox*> debugControls() const override;

    QCheckBox* chkSaveAsUpload;
    FocusSentinel* txtDummyForTabs_Submit1;
    FocusSentinel* txtDummyForTabs_Submit2;
    std::array<FocusSentinel*, 2> txtDummyForTabs_Submit3;
    // Hidden label holding the tooltip of the upload control's remind-me button.
    QLabel* lblToolHolderRemindMe;

private:
    bool m_startUploadWhenShown = false;
};

} // namespace stoupe
