#include "wizard/PersonalDetailsPage.h"

#include "controls/ucPrettyControl.h"
#include "wizard/Looks.h"

namespace stoupe {

PersonalDetailsPage::PersonalDetailsPage(WizardHost& host, QWidget* parent)
    : WizardPage(number, host, parent) {
    const int left = 580;
    const int width = 170;
    const int height = ucPrettyControl::InnerHeight + 4;
    pcmbGender = makeCaptionedList(this, QStringLiteral("pcmbGender"), QStringLiteral("Gender"),
                                   {left, 110, width, height});
    pcmbCountry = makeCaptionedList(this, QStringLiteral("pcmbCountry"), QStringLiteral("Country"),
                                    {left, 150, width, height});
    pcmbUseFor =
        makeCaptionedList(this, QStringLiteral("pcmbUseFor"), QStringLiteral("Head to be used for"),
                          {left, 190, width, height});
    pcmbShopFor = makeCaptionedList(this, QStringLiteral("pcmbShopFor"),
                                    QStringLiteral("I shop for"), {left, 230, width, height});
    for (int i = 0; i < 2; ++i)
        txtDummyForTabs_info_1[i] =
            new FocusSentinel(QStringLiteral("txtDummyForTabs_info_1_%1").arg(i), this);
}

} // namespace stoupe
