#pragma once

#include "wizard/WizardPage.h"

#include <array>

class QLabel;

namespace stoupe {

class ChoiceSlot;
class ChooseColour;
class PopButton;
class TwinChoiceGrid;

// Page 12: the spectacles in a scrolling grid (one set per gender), the
// no-spectacles choice and the frame colour.
class SpectaclesPage : public WizardPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::Spectacles;
    static constexpr qint32 NoSpectacles = 9100;

    SpectaclesPage(WizardHost& host, QWidget* parent);

    void enter(Direction direction) override;

    // No spectacles chosen, the colours hidden, the grid back at its start.
    void DefaultChoices();
    // Grid scrolling: 0 up, 1 down, -1 refresh the buttons, -2 chosen into view.
    void ScrollSpecs(qint16 code);
    void showGender(int gender);
    // The colour control at its better width, its caption 15 pixels to its right.
    void fitColours();

    qint32 uidSpectacles() const;
    void setUidSpectacles(qint32 value);
    quint32 crSpectaclesRGB() const;
    void setCrSpectaclesRGB(quint32 colour);
    qint16 spectaclesIndex() const;

    QWidget* picSpecsView;
    QWidget* picSpecsContainer;
    std::array<PopButton*, 2> becmdSpecScroll;
    std::array<ChoiceSlot*, 18> imgSpectacles;
    std::array<ChoiceSlot*, 18> imgSpectaclesF;
    ChoiceSlot* imgSpecsNone;
    ChoiceSlot* imgSpecsFNone;
    ChooseColour* ccSpectacles;
    QLabel* img_4SpecsColour;

private:
    void showColours(bool show);

    TwinChoiceGrid* m_grid;
};

} // namespace stoupe
