#include "wizard/ProfilePhotoPage.h"

namespace stoupe {

ProfilePhotoPage::ProfilePhotoPage(WizardHost& host, QWidget* parent)
    : WizardPage(number, host, parent) {}

} // namespace stoupe
