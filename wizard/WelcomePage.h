#pragma once

#include "wizard/WizardPage.h"

#include <array>

class QLabel;

namespace stoupe {

class PopButton;

// Page 0: the welcome, the update check button, the large Next button and the
// version label. The update check itself arrives with the update query.
class WelcomePage : public WizardPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::Welcome;
    WelcomePage(WizardHost& host, QWidget* parent);

    // Load step 14: the version after the resource text of lblVersion.
    void appendVersion(int major, int minor, int revision);
    QList<QCheckBox*> debugControls() const override;

    std::array<QLabel*, 2> img_1Splalsh;
    QLabel* lblWelcome;
    PopButton* becmdCheckUpdate;
    // Element 1 of the navigation bar's Next array; the page gate leaves it alone.
    PopButton* becmdNavNext;
    QLabel* lblVersion;
    QCheckBox* chkAltServer;
};

} // namespace stoupe
