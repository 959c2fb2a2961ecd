#include "wizard/HairPage.h"

#include "controls/ChooseColour.h"
#include "controls/PopButton.h"
#include "wizard/ChoiceSlots.h"

#include <QLabel>

namespace stoupe {

HairPage::HairPage(WizardHost& host, QWidget* parent) : WizardPage(number, host, parent) {
    picWigsView = new QWidget(this);
    picWigsView->setObjectName(QStringLiteral("picWigsView"));
    picWigsView->setGeometry(40, 90, 586, 262);
    picWigsContainer = new QWidget(picWigsView);
    picWigsContainer->setObjectName(QStringLiteral("picWigsContainer"));
    picWigsContainer->setGeometry(0, 0, 542, 470);
    for (int i = 0; i < 12; ++i) {
        const QRect slot((i % 3) * 189, (i / 3) * 120, 164, 110);
        imgHair[i] = makeSlot(picWigsContainer, QStringLiteral("imgHair_%1").arg(i), slot);
        imgHairF[i] = makeSlot(picWigsContainer, QStringLiteral("imgHairF_%1").arg(i), slot);
        imgHairF[i]->hide(); // the gender shows one set
    }
    becmdWigScroll[0] =
        makeScrollButton(picWigsView, QStringLiteral("becmdWigScroll_0"), true, {586 - 38, 0});
    becmdWigScroll[1] = makeScrollButton(picWigsView, QStringLiteral("becmdWigScroll_1"), false,
                                         {586 - 38, 262 - 36});
    for (int i = 0; i < 2; ++i)
        connect(becmdWigScroll[i], &PopButton::Click, this, [this, i] { ScrollWigs(qint16(i)); });

    imgHairNone = makeSlot(this, QStringLiteral("imgHairNone"), {40, 370, 164, 110});
    imgHairFNone = makeSlot(this, QStringLiteral("imgHairFNone"), {40, 370, 164, 110});
    imgHairFNone->hide();
    ccHair = new ChooseColour(this);
    ccHair->setObjectName(QStringLiteral("ccHair"));
    ccHair->setGeometry(230, 405, 230, 40);
    ccHair->setSetList(QString::fromLatin1(DesignColours));
}

void HairPage::DefaultChoices() {
    for (auto* set : {&imgHair, &imgHairF})
        for (QLabel* slot : *set)
            setBordered(slot, false);
    nHairIndex = -1;
    lHairID = 100;
    setBordered(imgHairNone, true);
    setBordered(imgHairFNone, true);
    ccHair->hide();
    picWigsContainer->move(0, 0);
    ScrollWigs(-1);
}

void HairPage::ScrollWigs(qint16 code) {
    scrollGrid(picWigsView, picWigsContainer, becmdWigScroll, code);
}

} // namespace stoupe
