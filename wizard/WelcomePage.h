#pragma once

#include "update/FileInfo.h"
#include "wizard/WizardPage.h"

#include <array>
#include <functional>

class QLabel;

namespace stoupe {

class PopButton;

// What the update check needs from outside the page. Each starts as the
// program's own (the installed files, the update question, the browser,
// a plain message window); the load sequence puts the program's message
// routine in place and tests their own.
struct UpdateCheckServices {
    std::function<bool(QList<FileVersionRecord>& list)> collect;
    std::function<bool()> ask;
    // RequestUpdate: the result (update/StartBrowser.h) and the failing step's code.
    std::function<int(const QList<FileVersionRecord>& list, int& code)> request;
    std::function<void(const QString& text, const QString& title)> showMessage;
};

// Page 0: the welcome, the update check button, the large Next button and the
// version label.
class WelcomePage : public WizardPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::Welcome;
    WelcomePage(WizardHost& host, QWidget* parent);

    // Load step 14: the version after the resource text of lblVersion.
    void appendVersion(int major, int minor, int revision);
    QList<QCheckBox*> debugControls() const override;

    // The update button: collect the installed files' versions, ask, open the
    // service's update page in the browser and say how it went.
    void CheckForUpdate();
    UpdateCheckServices& updateServices() { return m_update; }

    std::array<QLabel*, 2> img_1Splalsh;
    QLabel* lblWelcome;
    PopButton* becmdCheckUpdate;
    // Element 1 of the navigation bar's Next array; the page gate leaves it alone.
    PopButton* becmdNavNext;
    QLabel* lblVersion;
    QCheckBox* chkAltServer;

private:
    UpdateCheckServices m_update;
    std::array<int, 3> m_version{0, 0, 0}; // as appendVersion gave it
};

} // namespace stoupe
