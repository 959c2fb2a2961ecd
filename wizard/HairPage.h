#pragma once

#include "wizard/WizardPage.h"

#include <array>

namespace stoupe {

class ChoiceSlot;
class ChooseColour;
class PopButton;
class TwinChoiceGrid;

// Page 11: the hair styles in a scrolling grid (one set per gender), the
// no-hair choice and the hair colour.
class HairPage : public WizardPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::Hair;
    // The hair colours of the design, used when the resources give none.
    static constexpr const char* DesignColours =
        "2,207191141,124102084,071051035,010009008,130059048,210220219";
    static constexpr qint32 NoHair = 100;

    HairPage(WizardHost& host, QWidget* parent);

    void enter(Direction direction) override;

    // No hair chosen, the colours hidden, the grid back at its start.
    void DefaultChoices();
    // Grid scrolling: 0 up, 1 down, -1 refresh the buttons, -2 chosen into view.
    void ScrollWigs(qint16 code);
    void showGender(int gender);

    qint32 uidHair() const;
    void setUidHair(qint32 value);
    quint32 crHairRGB() const;
    void setCrHairRGB(quint32 colour);
    qint16 hairIndex() const;

    QWidget* picWigsView;
    QWidget* picWigsContainer;
    std::array<PopButton*, 2> becmdWigScroll;
    std::array<ChoiceSlot*, 12> imgHair;
    std::array<ChoiceSlot*, 12> imgHairF;
    ChoiceSlot* imgHairNone;
    ChoiceSlot* imgHairFNone;
    ChooseColour* ccHair;

private:
    void showColours(bool show);

    TwinChoiceGrid* m_grid;
};

} // namespace stoupe
