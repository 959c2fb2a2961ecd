#include "wizard/HeadsPage.h"

#include "controls/PopButton.h"
#include "wizard/ChoiceSlots.h"
#include "wizard/Looks.h"

#include <QLabel>

namespace stoupe {

HeadsPage::HeadsPage(WizardHost& host, QWidget* parent) : WizardPage(number, host, parent) {
    const int left = (DesignWidth - (3 * 40 + 36)) / 2;
    for (int i = 0; i < 4; ++i)
        imgHead[i] =
            makeSlot(this, QStringLiteral("imgHead_%1").arg(i), {left + i * 40, 200, 36, 48});
    setBordered(imgHead[0], true); // the design's chosen head
    becmdHeadsNone =
        makeButton(this, QStringLiteral("becmdHeadsNone"), QStringLiteral("heads-none"),
                   QStringLiteral("No head"), {left, 280, 156, 34});
}

bool HeadsPage::hasHeads() const {
    return !imgHead[0]->pixmap().isNull();
}

} // namespace stoupe
