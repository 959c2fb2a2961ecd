/*
 * Builds the feature points page: one picture at (40, 100), 700 by 380 when the design gives it no
 * size of its own.
 */
#include "wizard/FeaturePointsPage.h"

#include "wizard/Looks.h"

#include <QLabel>

namespace stoupe {

FeaturePointsPage::FeaturePointsPage(WizardHost& host, QWidget* parent)
    : WizardPage(number, host, parent) {
    img_3FP1All = makeImage(this, QStringLiteral("img_3FP1All"), QStringLiteral("feature-points"),
                            {40, 100}, {700, 380});
}

} // namespace stoupe
