/*
 * Lays out page 1: four overview pictures in a row and the debug check box. ignoreValidation
 * reports the box's state, and debugControls hands the box to the page machinery.
 */
#include "wizard/OverviewPage.h"

#include "wizard/Looks.h"

#include <QCheckBox>
#include <QLabel>

namespace stoupe {

OverviewPage::OverviewPage(WizardHost& host, QWidget* parent) : WizardPage(number, host, parent) {
    // Pictures 170 wide are placed 184 apart starting at x 32, so the fourth one runs from 584 to
    // 754.
    for (int i = 0; i < 4; ++i)
        img_2Overview[i] =
            makeImage(this, QStringLiteral("img_2Overview_%1").arg(i),
                      QStringLiteral("overview-%1").arg(i), {32 + i * 184, 140}, {170, 250});
    chkIgnoreValidation = makeCheckBox(this, QStringLiteral("chkIgnoreValidation"),
                                       QStringLiteral("chkIgnoreValidation"), {20, 420, 300, 20});
    chkIgnoreValidation->setToolTip(
        QStringLiteral("Leave unchecked for page-by-page validation to run normally"));
}

bool OverviewPage::ignoreValidation() const {
    return chkIgnoreValidation->isChecked();
}

QList<QCheckBox*> OverviewPage::debugControls() const {
    return {chkIgnoreValidation};
}

} // namespace stoupe
