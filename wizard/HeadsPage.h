#pragma once

#include "wizard/WizardPage.h"

#include <array>

class QLabel;

namespace stoupe {

class PopButton;

// Page 10: the generic heads the resource libraries deliver. Choosing a head
// arrives with the page's own behaviour.
class HeadsPage : public WizardPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::Heads;
    HeadsPage(WizardHost& host, QWidget* parent);

    // The first slot received a head; without one the page is left out.
    bool hasHeads() const;

    std::array<QLabel*, 4> imgHead;
    PopButton* becmdHeadsNone;
};

} // namespace stoupe
