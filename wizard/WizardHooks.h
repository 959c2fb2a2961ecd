#pragma once

#include <functional>

namespace stoupe {

// What later subsystems plug into the wizard: the upload control's steps on
// the submit page and the wizard's Save As. An empty hook does nothing.
struct WizardHooks {
    std::function<void(bool)> doPrev;        // upload control steps back
    std::function<void()> prepareSubmission; // submit page entered going forward
    std::function<void()> reenableUpload;    // back on the submit page, not accepted
    std::function<void()> startUpload;       // back on the submit page, accepted
    std::function<bool()> isNewUser;         // the mailing-list choice applies
    std::function<void()> saveAs;            // the wizard's Save As
    std::function<void()> loadZAV;           // the wizard's Load
};

} // namespace stoupe
