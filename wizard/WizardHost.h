#pragma once

#include "wizard/PageNumbers.h"

namespace stoupe {

class ChangeTracker;
class PageController;
class PictureFile;
struct WizardHooks;

// What a page reaches of the wizard window: the page controller (its state
// and page changes), the photographs, change tracking, the hooks of later
// subsystems (Save As, the upload control) and the shared windows.
class WizardHost {
public:
    enum NavAction { NavHelp = 0, NavCancel = 1, NavBack = 2, NavNext = 3 };

    virtual PageController& controller() = 0;
    virtual void GoToPage(int page, Direction direction) = 0;
    virtual void Navigate(int action) = 0;
    // Re-applies the page gate after a field of the shown page changed.
    virtual void UpdateNavigation() = 0;
    virtual void OpenLegalNotices() = 0;
    // The photographs: 0 front, 1 profile, 2 never loaded; null before load step 16.
    virtual PictureFile* pictureFile(int index) const = 0;
    virtual ChangeTracker& changes() = 0;
    virtual WizardHooks& hooks() = 0;
    // The submission is busy: Back, Help and Cancel are disabled meanwhile.
    virtual void setNavigationBusy(bool busy) = 0;
    // A submission succeeded: the completion window opens 10 ms later.
    virtual void StartReset() = 0;

protected:
    ~WizardHost() = default;
};

} // namespace stoupe
