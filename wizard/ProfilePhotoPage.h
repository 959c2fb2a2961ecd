#pragma once

#include "wizard/WizardPage.h"

namespace stoupe {

// Page 8: the profile photograph and its points. Its photo controls, the
// point editor and its Next rule arrive with the page's own behaviour.
class ProfilePhotoPage : public WizardPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::ProfilePhoto;
    ProfilePhotoPage(WizardHost& host, QWidget* parent);
};

} // namespace stoupe
