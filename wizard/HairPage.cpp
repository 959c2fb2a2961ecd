/*
 * The hair page builds a 586 by 262 view holding a 542 by 470 container with twelve male and
 * twelve female slots in three columns, two scroll buttons, the no-hair slots and a colour
 * chooser. All of this is handed to a TwinChoiceGrid, which does the choosing, scrolling and
 * gender switching. Most methods here only forward to that grid, and the grid calls back into
 * showColours when the chooser should appear or disappear. Only one set of slots is visible at a
 * time, starting with the male set.
 */
#include "wizard/HairPage.h"

#include "controls/ChooseColour.h"
#include "controls/PopButton.h"
#include "wizard/ChoiceSlots.h"
#include "wizard/TwinChoiceGrid.h"

namespace stoupe {

HairPage::HairPage(WizardHost& host, QWidget* parent) : WizardPage(number, host, parent) {
    picWigsView = new QWidget(this);
    picWigsView->setObjectName(QStringLiteral("picWigsView"));
    picWigsView->setGeometry(40, 90, 586, 262);
    picWigsContainer = new QWidget(picWigsView);
    picWigsContainer->setObjectName(QStringLiteral("picWigsContainer"));
    picWigsContainer->setGeometry(0, 0, 542, 470);
    for (int i = 0; i < 12; ++i) {
        // Slot i sits at column i % 3 and row i / 3. For i = 7 that is x 189, y 240; the fourth
        // row ends at 360 + 110 = 470, the container's height.
        const QRect slot((i % 3) * 189, (i / 3) * 120, 164, 110);
        imgHair[i] = makeSlot(picWigsContainer, QStringLiteral("imgHair_%1").arg(i), slot);
        imgHairF[i] = makeSlot(picWigsContainer, QStringLiteral("imgHairF_%1").arg(i), slot);
        imgHairF[i]->hide(); // the gender shows one set
    }
    // The buttons belong to the view, not the container, so they stay fixed at its right edge
    // while the grid slides: up at the top, down at 262 - 36 = 226.
    becmdWigScroll[0] =
        makeScrollButton(picWigsView, QStringLiteral("becmdWigScroll_0"), true, {586 - 38, 0});
    becmdWigScroll[1] = makeScrollButton(picWigsView, QStringLiteral("becmdWigScroll_1"), false,
                                         {586 - 38, 262 - 36});

    imgHairNone = makeSlot(this, QStringLiteral("imgHairNone"), {40, 370, 164, 110});
    imgHairFNone = makeSlot(this, QStringLiteral("imgHairFNone"), {40, 370, 164, 110});
    imgHairFNone->hide();
    ccHair = new ChooseColour(this);
    ccHair->setObjectName(QStringLiteral("ccHair"));
    ccHair->setGeometry(230, 405, 230, 40);
    ccHair->setSetList(QString::fromLatin1(DesignColours));
    ccHair->setAccessibleName(QStringLiteral("Hair colour"));

    // The grid receives the view, container, buttons, both slot sets and both none-slots, and its
    // callback shows or hides the colour chooser.
    m_grid =
        new TwinChoiceGrid({picWigsView, picWigsContainer, becmdWigScroll,
                            QList<ChoiceSlot*>(imgHair.begin(), imgHair.end()),
                            QList<ChoiceSlot*>(imgHairF.begin(), imgHairF.end()), imgHairNone,
                            imgHairFNone, 3, NoHair, false, QStringLiteral("Hair style"),
                            QStringLiteral("No hair"), [this](bool show) { showColours(show); }},
                           this);
}

void HairPage::enter(Direction) {
    // Every visit resets the grid's view, whichever direction the user came from.
    m_grid->resetView();
}

void HairPage::DefaultChoices() {
    // Order matters. The slots are refreshed before none is clicked, and the container is put back
    // at top 0 before code -1 refreshes the buttons, so their enabled state matches that top.
    m_grid->updateSlots();
    m_grid->clickNone();
    picWigsContainer->move(0, 0);
    ScrollWigs(-1);
}

void HairPage::ScrollWigs(qint16 code) {
    m_grid->scroll(code);
}

void HairPage::showGender(int gender) {
    m_grid->showGender(gender);
}

qint32 HairPage::uidHair() const {
    return m_grid->uid();
}

void HairPage::setUidHair(qint32 value) {
    m_grid->setUid(value);
}

quint32 HairPage::crHairRGB() const {
    return ccHair->crRGB();
}

void HairPage::setCrHairRGB(quint32 colour) {
    ccHair->setCrRGB(colour);
}

qint16 HairPage::hairIndex() const {
    return m_grid->index();
}

// The chooser keeps its colour either way; with fewer than three swatches
// there is nothing to choose, so it stays hidden.
void HairPage::showColours(bool show) {
    ccHair->setVisible(show && ccHair->MaxColours() >= 2);
}

} // namespace stoupe
