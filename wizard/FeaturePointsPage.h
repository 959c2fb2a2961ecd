#pragma once

#include "wizard/WizardPage.h"

class QLabel;

namespace stoupe {

// Page 6: the picture that explains the feature points.
class FeaturePointsPage : public WizardPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::FeaturePoints;
    FeaturePointsPage(WizardHost& host, QWidget* parent);

    QLabel* img_3FP1All;
};

} // namespace stoupe
