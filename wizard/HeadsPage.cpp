/*
 * The heads page shows four head slots in a row centred on the design width, plus a no-head
 * button. The chosen head is whichever slot is bordered, and its uid is that slot's Tag. Clicking
 * a slot that holds a picture moves the border to it, the no-head button removes the border, and
 * the arrow keys move focus among the filled slots.
 */
#include "wizard/HeadsPage.h"

#include "controls/PopButton.h"
#include "wizard/ChoiceSlots.h"
#include "wizard/Looks.h"

#include <QLabel>

namespace stoupe {

namespace {
qint32 tagOf(const QWidget* slot) {
    // QString::toInt gives 0 for a missing or non-numeric Tag.
    return slot->property("Tag").toString().toInt();
}
} // namespace

HeadsPage::HeadsPage(WizardHost& host, QWidget* parent) : WizardPage(number, host, parent) {
    // Three 40-pixel steps plus a 36-pixel last slot make 156 pixels, the no-head button's width,
    // so (DesignWidth - 156) / 2 centres both.
    const int left = (DesignWidth - (3 * 40 + 36)) / 2;
    QLabel* intro =
        makeLabel(this, QStringLiteral("lblHeadsIntro"),
                  QStringLiteral("Click the head shape closest to your own."), {40, 140, 700, 24});
    intro->setAlignment(Qt::AlignCenter);
    intro->setStyleSheet(textColourStyle(TextColour::Quiet));
    for (int i = 0; i < 4; ++i) {
        imgHead[i] =
            makeSlot(this, QStringLiteral("imgHead_%1").arg(i), {left + i * 40, 200, 36, 48});
        connect(imgHead[i], &ChoiceSlot::clicked, this, [this, i] { clickHead(i); });
        connect(imgHead[i], &ChoiceSlot::arrowPressed, this, [this, i](int key) {
            const int next = slotAfterArrow(i, key, 4, filledCount(imgHead));
            // slotAfterArrow returns -1 when there is no slot to move to, and the focus then stays
            // put.
            if (next >= 0)
                imgHead[next]->setFocus(Qt::TabFocusReason);
        });
    }
    // Slot 0 is bordered before any picture arrives.
    setBordered(imgHead[0], true); // the design's chosen head
    becmdHeadsNone =
        makeButton(this, QStringLiteral("becmdHeadsNone"), QStringLiteral("heads-none"),
                   QStringLiteral("No head"), {left, 280, 156, 34});
    connect(becmdHeadsNone, &PopButton::Click, this, &HeadsPage::clickNoHead);
}

bool HeadsPage::hasHeads() const {
    return imgHead[0]->hasPicture();
}

void HeadsPage::updateSlots() {
    for (int i = 0; i < int(imgHead.size()); ++i)
        imgHead[i]->updateChoosable(QStringLiteral("Head %1").arg(i + 1));
}

qint32 HeadsPage::uidHead() const {
    // When several slots are bordered, the first one's Tag wins.
    for (const ChoiceSlot* slot : imgHead)
        if (isBordered(slot))
            return tagOf(slot);
    return NoHead;
}

void HeadsPage::setUidHead(qint32 value) {
    for (ChoiceSlot* slot : imgHead)
        setBordered(slot, tagOf(slot) == value);
}

void HeadsPage::clickHead(int index) {
    // Clicking an empty slot is ignored, so the previous choice stays.
    if (!imgHead[index]->hasPicture())
        return;
    unborderFirst();
    setBordered(imgHead[index], true);
}

void HeadsPage::clickNoHead() {
    unborderFirst();
}

void HeadsPage::unborderFirst() {
    // Only the first bordered slot loses its border; the constructor and clickHead border one slot
    // at a time.
    for (ChoiceSlot* slot : imgHead) {
        if (isBordered(slot)) {
            setBordered(slot, false);
            return;
        }
    }
}

} // namespace stoupe
