#include "wizard/PhysicalDetailsPage.h"

#include "controls/ucPrettyControl.h"
#include "wizard/Looks.h"

namespace stoupe {

PhysicalDetailsPage::PhysicalDetailsPage(WizardHost& host, QWidget* parent)
    : WizardPage(number, host, parent) {
    pcmbBuild = makeCaptionedList(this, QStringLiteral("pcmbBuild"), QStringLiteral("Build"),
                                  {580, 110, 170, ucPrettyControl::InnerHeight + 4});
    for (int i = 0; i < 2; ++i)
        txtDummyForTabs_info_2[i] =
            new FocusSentinel(QStringLiteral("txtDummyForTabs_info_2_%1").arg(i), this);
}

} // namespace stoupe
