#pragma once

#include "wizard/WizardPage.h"

#include <array>

namespace stoupe {

class ucPrettyControl;

// Page 5: physical details. Today it holds the build list that the resource
// libraries fill and the focus sentinels; the measures, units, their Next
// rule and the focus work arrive with the page's own behaviour.
class PhysicalDetailsPage : public WizardPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::PhysicalDetails;
    PhysicalDetailsPage(WizardHost& host, QWidget* parent);

    ucPrettyControl* pcmbBuild;
    std::array<FocusSentinel*, 2> txtDummyForTabs_info_2;
};

} // namespace stoupe
