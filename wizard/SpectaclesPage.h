#pragma once

#include "wizard/WizardPage.h"

#include <array>

class QLabel;

namespace stoupe {

class ChooseColour;
class PopButton;

// Page 12: the spectacles in a scrolling grid (one set per gender), the
// no-spectacles choice and the frame colour. Choosing arrives with the
// page's own behaviour.
class SpectaclesPage : public WizardPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::Spectacles;
    SpectaclesPage(WizardHost& host, QWidget* parent);

    // No spectacles chosen, the colours hidden, the grid back at its start.
    void DefaultChoices();
    // Grid scrolling: 0 up, 1 down, -1 refresh the buttons.
    void ScrollSpecs(qint16 code);
    // The colour control at its better width, its caption 15 pixels to its right.
    void fitColours();

    QWidget* picSpecsView;
    QWidget* picSpecsContainer;
    std::array<PopButton*, 2> becmdSpecScroll;
    std::array<QLabel*, 18> imgSpectacles;
    std::array<QLabel*, 18> imgSpectaclesF;
    QLabel* imgSpecsNone;
    QLabel* imgSpecsFNone;
    ChooseColour* ccSpectacles;
    QLabel* img_4SpecsColour;

    qint16 nSpectaclesIndex = -1;
    qint32 lSpectaclesID = 9100;
};

} // namespace stoupe
