#pragma once

#include "wizard/WizardPage.h"

#include <array>

class QLabel;

namespace stoupe {

// Page 1: the overview pictures and the debug override of every page gate.
class OverviewPage : public WizardPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::Overview;
    OverviewPage(WizardHost& host, QWidget* parent);

    // The debug override: Next is enabled whatever the page's rule says, and
    // information cards are not shown unless forced.
    bool ignoreValidation() const;
    QList<QCheckBox*> debugControls() const override;

    std::array<QLabel*, 4> img_2Overview;
    QCheckBox* chkIgnoreValidation;
};

} // namespace stoupe
