#pragma once

#include "wizard/WizardPage.h"

#include <array>

namespace stoupe {

class ucPrettyControl;

// Page 4: personal details. Today it holds the lists that the resource
// libraries fill and the focus sentinels; the fields, their Next rule and
// the focus work arrive with the page's own behaviour.
class PersonalDetailsPage : public WizardPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::PersonalDetails;
    PersonalDetailsPage(WizardHost& host, QWidget* parent);

    // Keeps the month-name list (a comma-separated text) for the date lists.
    void LoadSimpleStuff(const QString& monthNames) { strMonthNames = monthNames; }

    ucPrettyControl* pcmbGender;
    ucPrettyControl* pcmbCountry;
    ucPrettyControl* pcmbUseFor;
    ucPrettyControl* pcmbShopFor;
    std::array<FocusSentinel*, 2> txtDummyForTabs_info_1;

    QString strMonthNames;
};

} // namespace stoupe
