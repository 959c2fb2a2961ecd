#pragma once

#include "wizard/WizardPage.h"

#include <array>

namespace stoupe {

class ChoiceSlot;
class PopButton;

// Page 10: the generic heads the resource libraries deliver. The chosen head
// is the bordered slot; it has no index of its own.
class HeadsPage : public WizardPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::Heads;
    static constexpr qint32 NoHead = 5100;

    HeadsPage(WizardHost& host, QWidget* parent);

    // The first slot received a head; without one the page is left out.
    bool hasHeads() const;
    // After the pictures are in place: which slots can be chosen and named.
    void updateSlots();

    // The Tag of the first bordered slot; 5100 when none is bordered.
    qint32 uidHead() const;
    // Borders every slot whose Tag is the value and no other.
    void setUidHead(qint32 value);
    void clickHead(int index);
    void clickNoHead();

    std::array<ChoiceSlot*, 4> imgHead;
    PopButton* becmdHeadsNone;

private:
    void unborderFirst();
};

} // namespace stoupe
