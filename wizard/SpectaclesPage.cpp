#include "wizard/SpectaclesPage.h"

#include "controls/ChooseColour.h"
#include "controls/PopButton.h"
#include "wizard/ChoiceSlots.h"
#include "wizard/Looks.h"

#include <QLabel>

#include <cmath>

namespace stoupe {

SpectaclesPage::SpectaclesPage(WizardHost& host, QWidget* parent)
    : WizardPage(number, host, parent) {
    picSpecsView = new QWidget(this);
    picSpecsView->setObjectName(QStringLiteral("picSpecsView"));
    picSpecsView->setGeometry(40, 84, 660, 284);
    picSpecsContainer = new QWidget(picSpecsView);
    picSpecsContainer->setObjectName(QStringLiteral("picSpecsContainer"));
    picSpecsContainer->setGeometry(0, 0, 625, 379);
    for (int i = 0; i < 18; ++i) {
        const QRect slot((i % 6) * 105, (i / 6) * 128, 100, 123);
        imgSpectacles[i] =
            makeSlot(picSpecsContainer, QStringLiteral("imgSpectacles_%1").arg(i), slot);
        imgSpectaclesF[i] =
            makeSlot(picSpecsContainer, QStringLiteral("imgSpectaclesF_%1").arg(i), slot);
        imgSpectaclesF[i]->hide();
    }
    becmdSpecScroll[0] =
        makeScrollButton(picSpecsView, QStringLiteral("becmdSpecScroll_0"), true, {660 - 36, 0});
    becmdSpecScroll[1] = makeScrollButton(picSpecsView, QStringLiteral("becmdSpecScroll_1"), false,
                                          {660 - 36, 284 - 36});
    for (int i = 0; i < 2; ++i)
        connect(becmdSpecScroll[i], &PopButton::Click, this, [this, i] { ScrollSpecs(qint16(i)); });

    imgSpecsNone = makeSlot(this, QStringLiteral("imgSpecsNone"), {40, 378, 100, 123});
    imgSpecsFNone = makeSlot(this, QStringLiteral("imgSpecsFNone"), {40, 378, 100, 123});
    imgSpecsFNone->hide();
    ccSpectacles = new ChooseColour(this);
    ccSpectacles->setObjectName(QStringLiteral("ccSpectacles"));
    ccSpectacles->setGeometry(160, 420, 230, 40);
    img_4SpecsColour = makeLabel(this, QStringLiteral("img_4SpecsColour"),
                                 QStringLiteral("Frame colour"), {400, 428, 120, 24});
    img_4SpecsColour->setStyleSheet(textColourStyle(TextColour::Body));
}

void SpectaclesPage::DefaultChoices() {
    for (auto* set : {&imgSpectacles, &imgSpectaclesF})
        for (QLabel* slot : *set)
            setBordered(slot, false);
    nSpectaclesIndex = -1;
    lSpectaclesID = 9100;
    setBordered(imgSpecsNone, true);
    setBordered(imgSpecsFNone, true);
    ccSpectacles->hide();
    img_4SpecsColour->hide();
    picSpecsContainer->move(0, 0);
    ScrollSpecs(-1);
}

void SpectaclesPage::ScrollSpecs(qint16 code) {
    scrollGrid(picSpecsView, picSpecsContainer, becmdSpecScroll, code);
}

void SpectaclesPage::fitColours() {
    ccSpectacles->resize(static_cast<int>(std::lrint(ccSpectacles->BetterWidth())),
                         ccSpectacles->height());
    img_4SpecsColour->move(ccSpectacles->x() + ccSpectacles->width() + 15, img_4SpecsColour->y());
}

} // namespace stoupe
