#pragma once

#include "wizard/WizardPage.h"

class QLabel;
class QTextBrowser;

namespace stoupe {

class PopButton;

// Page 14: the user agreement with Accept and Reject, the legal notices and
// the mailing-list choice for new users. Both answers return to the submit
// page.
class WarrantyPage : public WizardPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::Warranty;
    WarrantyPage(WizardHost& host, QWidget* parent);

    void enter(Direction direction) override;

    QTextBrowser* rtfWaranty;
    QCheckBox* chkNotMailList;
    QLabel* imgMailing;
    PopButton* becmdWarrantyTandC;
    PopButton* becmdWarReject;
    PopButton* becmdWarAccept;
    // Keeps the focus: it has no resolver.
    FocusSentinel* txtDummyForTabs_Warranty;

private:
    void answer(bool accepted);
};

} // namespace stoupe
