#pragma once

#include "wizard/WizardPage.h"

#include <array>

class QLabel;

namespace stoupe {

class ChooseColour;
class PopButton;

// Page 11: the hair styles in a scrolling grid (one set per gender), the
// no-hair choice and the hair colour. Choosing arrives with the page's own
// behaviour.
class HairPage : public WizardPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::Hair;
    // The hair colours of the design, used when the resources give none.
    static constexpr const char* DesignColours =
        "2,207191141,124102084,071051035,010009008,130059048,210220219";

    HairPage(WizardHost& host, QWidget* parent);

    // No hair chosen, the colours hidden, the grid back at its start.
    void DefaultChoices();
    // Grid scrolling: 0 up, 1 down, -1 refresh the buttons.
    void ScrollWigs(qint16 code);

    QWidget* picWigsView;
    QWidget* picWigsContainer;
    std::array<PopButton*, 2> becmdWigScroll;
    std::array<QLabel*, 12> imgHair;
    std::array<QLabel*, 12> imgHairF;
    QLabel* imgHairNone;
    QLabel* imgHairFNone;
    ChooseColour* ccHair;

    qint16 nHairIndex = -1;
    qint32 lHairID = 100;
};

} // namespace stoupe
