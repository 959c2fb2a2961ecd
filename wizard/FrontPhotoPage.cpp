#include "wizard/FrontPhotoPage.h"

#include "wizard/ChoiceSlots.h"
#include "wizard/Looks.h"

#include <QLabel>

namespace stoupe {

FrontPhotoPage::FrontPhotoPage(WizardHost& host, QWidget* parent)
    : WizardPage(number, host, parent) {
    // Kept out of sight: the photo pages copy them into their example boxes.
    for (int i = 0; i < 3; ++i) {
        imgMale[i] = makeSlot(this, QStringLiteral("imgMale_%1").arg(i), {24, 90, 240, 320});
        setTag(imgMale[i], QString::number(6020 + i));
        imgMale[i]->hide();
        imgFemale[i] = makeSlot(this, QStringLiteral("imgFemale_%1").arg(i), {24, 90, 240, 320});
        setTag(imgFemale[i], QString::number(6023 + i));
        imgFemale[i]->hide();
    }
}

} // namespace stoupe
