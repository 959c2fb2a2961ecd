/*
 * Lays out the spectacles page: two overlapping sets of eighteen slots in a scrolling container, a
 * separate no-spectacles slot pair, and a frame colour chooser with its caption. A TwinChoiceGrid
 * built over these widgets does the choosing, scrolling and gender switching, and most of the
 * page's methods forward to it. The grid calls back into showColours to show or hide the colour
 * controls.
 */
#include "wizard/SpectaclesPage.h"

#include "controls/ChooseColour.h"
#include "controls/PopButton.h"
#include "wizard/ChoiceSlots.h"
#include "wizard/Looks.h"
#include "wizard/TwinChoiceGrid.h"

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
    // Slots fill six columns 105 pixels apart and rows 128 apart, each slot 100 by 123; slot 7
    // sits at (105, 128). Each slot of the second set takes the same rectangle and starts hidden.
    for (int i = 0; i < 18; ++i) {
        const QRect slot((i % 6) * 105, (i / 6) * 128, 100, 123);
        imgSpectacles[i] =
            makeSlot(picSpecsContainer, QStringLiteral("imgSpectacles_%1").arg(i), slot);
        imgSpectaclesF[i] =
            makeSlot(picSpecsContainer, QStringLiteral("imgSpectaclesF_%1").arg(i), slot);
        imgSpectaclesF[i]->hide();
    }
    // The two 36-pixel scroll buttons sit at the view's top-right and bottom-right corners. The
    // view is 660 by 284, while the container is taller at 379, which is what there is to scroll.
    becmdSpecScroll[0] =
        makeScrollButton(picSpecsView, QStringLiteral("becmdSpecScroll_0"), true, {660 - 36, 0});
    becmdSpecScroll[1] = makeScrollButton(picSpecsView, QStringLiteral("becmdSpecScroll_1"), false,
                                          {660 - 36, 284 - 36});

    imgSpecsNone = makeSlot(this, QStringLiteral("imgSpecsNone"), {40, 378, 100, 123});
    imgSpecsFNone = makeSlot(this, QStringLiteral("imgSpecsFNone"), {40, 378, 100, 123});
    imgSpecsFNone->hide();
    ccSpectacles = new ChooseColour(this);
    ccSpectacles->setObjectName(QStringLiteral("ccSpectacles"));
    ccSpectacles->setGeometry(160, 420, 230, 40);
    img_4SpecsColour = makeLabel(this, QStringLiteral("img_4SpecsColour"),
                                 QStringLiteral("Frame colour"), {400, 428, 120, 24});
    img_4SpecsColour->setStyleSheet(textColourStyle(TextColour::Body));
    ccSpectacles->setAccessibleName(QStringLiteral("Frame colour"));

    // The grid receives both slot lists, the no-spectacles pair, the scroll buttons and a callback
    // for the colour controls.
    m_grid = new TwinChoiceGrid({picSpecsView, picSpecsContainer, becmdSpecScroll,
                                 QList<ChoiceSlot*>(imgSpectacles.begin(), imgSpectacles.end()),
                                 QList<ChoiceSlot*>(imgSpectaclesF.begin(), imgSpectaclesF.end()),
                                 imgSpecsNone, imgSpecsFNone, 6, NoSpectacles, true,
                                 QStringLiteral("Spectacles"), QStringLiteral("No spectacles"),
                                 [this](bool show) { showColours(show); }},
                                this);
}

void SpectaclesPage::enter(Direction) {
    m_grid->resetView();
}

void SpectaclesPage::DefaultChoices() {
    m_grid->updateSlots();
    m_grid->clickNone();
    // The container is put back at its origin before the scroll buttons are refreshed, so the
    // buttons reflect the top position.
    picSpecsContainer->move(0, 0);
    ScrollSpecs(-1);
}

void SpectaclesPage::ScrollSpecs(qint16 code) {
    m_grid->scroll(code);
}

void SpectaclesPage::showGender(int gender) {
    m_grid->showGender(gender);
}

qint32 SpectaclesPage::uidSpectacles() const {
    return m_grid->uid();
}

void SpectaclesPage::setUidSpectacles(qint32 value) {
    m_grid->setUid(value);
}

quint32 SpectaclesPage::crSpectaclesRGB() const {
    return ccSpectacles->crRGB();
}

void SpectaclesPage::setCrSpectaclesRGB(quint32 colour) {
    ccSpectacles->setCrRGB(colour);
}

qint16 SpectaclesPage::spectaclesIndex() const {
    return m_grid->index();
}

// The frame colour's caption goes with the chooser; with fewer than three
// swatches there is nothing to choose, so both stay hidden.
void SpectaclesPage::showColours(bool show) {
    const bool wanted = show && ccSpectacles->MaxColours() >= 2;
    // isVisibleTo compares against the page rather than the screen, so the check holds while the
    // page itself is hidden. Nothing is touched if both controls already match.
    if (ccSpectacles->isVisibleTo(this) != wanted ||
        img_4SpecsColour->isVisibleTo(this) != wanted) {
        ccSpectacles->setVisible(wanted);
        img_4SpecsColour->setVisible(wanted);
    }
}

void SpectaclesPage::fitColours() {
    ccSpectacles->resize(static_cast<int>(std::lrint(ccSpectacles->BetterWidth())),
                         ccSpectacles->height());
    // The caption follows the chooser's new right edge: a chooser at x 160 with width 230 puts the
    // caption at 405.
    img_4SpecsColour->move(ccSpectacles->x() + ccSpectacles->width() + 15, img_4SpecsColour->y());
}

} // namespace stoupe
