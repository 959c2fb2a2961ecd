/*
 * Keeps a male and a female list of slots in step, where slot i of both is the same choice, and
 * tracks a chosen index and identifier that match the borders drawn. The constructor wires clicks,
 * arrow keys, focus and the two scroll buttons. clickSlot, clickNone and setUid each start from
 * clear() and then border the result and switch the colour chooser through the showColours
 * callback. Index -1 means nothing is chosen, and uid() then reports noneId.
 */
#include "wizard/TwinChoiceGrid.h"

#include "controls/PopButton.h"
#include "wizard/ChoiceSlots.h"
#include "wizard/GridScroll.h"

namespace stoupe {

TwinChoiceGrid::TwinChoiceGrid(Parts parts, QObject* parent)
    : QObject(parent), m_parts(std::move(parts)), m_id(m_parts.noneId) {
    // One loop wires both sets. The captured list pointer points into m_parts, so it stays valid
    // as long as the grid does. A click passes only the index, so clicking a female slot chooses
    // the same entry.
    for (const QList<ChoiceSlot*>* set : {&m_parts.male, &m_parts.female}) {
        for (int i = 0; i < set->size(); ++i) {
            ChoiceSlot* slot = (*set)[i];
            connect(slot, &ChoiceSlot::clicked, this, [this, i] { clickSlot(i); });
            connect(slot, &ChoiceSlot::arrowPressed, this,
                    [this, set, i](int key) { moveFocus(*set, i, key); });
            connect(slot, &ChoiceSlot::focused, this, [this, slot] { follow(slot); });
        }
    }
    for (ChoiceSlot* none : {m_parts.noneMale, m_parts.noneFemale})
        connect(none, &ChoiceSlot::clicked, this, &TwinChoiceGrid::clickNone);
    // Button 0 sends scroll code 0 (up) and button 1 sends code 1 (down).
    for (int i = 0; i < 2; ++i)
        connect(m_parts.scroll[i], &PopButton::Click, this, [this, i] { scroll(qint16(i)); });
}

// Every bordered slot loses its border: writing an identifier may have
// bordered more than one.
void TwinChoiceGrid::clear() {
    for (const QList<ChoiceSlot*>* set : {&m_parts.male, &m_parts.female}) {
        for (ChoiceSlot* slot : *set)
            setBordered(slot, false);
    }
    m_index = -1;
    m_id = m_parts.noneId;
}

void TwinChoiceGrid::clickSlot(int index) {
    // The male slot at the index decides: out of range or without a picture, the click is ignored,
    // even if it came from the female set.
    if (index < 0 || index >= m_parts.male.size() || !m_parts.male[index]->hasPicture())
        return;
    clear();
    // The female list may be shorter, so its slot is bordered only when it exists.
    for (const QList<ChoiceSlot*>* set : {&m_parts.male, &m_parts.female})
        if (index < set->size())
            setBordered((*set)[index], true);
    setBordered(m_parts.noneMale, false);
    setBordered(m_parts.noneFemale, false);
    m_index = qint16(index);
    // The identifier is read from the Tag property as text; a Tag that is not a number gives 0.
    m_id = m_parts.male[index]->property("Tag").toString().toInt();
    scroll(GridScroll::ShowChosen);
    m_parts.showColours(true);
}

// clear() has already set the index to -1 and the identifier to noneId, so only the no-choice
// borders and the hidden colours remain to set.
void TwinChoiceGrid::clickNone() {
    clear();
    setBordered(m_parts.noneMale, true);
    setBordered(m_parts.noneFemale, true);
    m_parts.showColours(false);
}

void TwinChoiceGrid::setUid(qint32 value) {
    clear();
    // The scan stops at the first male slot without a picture, so slots after a gap are never
    // matched.
    for (int i = 0; i < m_parts.male.size() && m_parts.male[i]->hasPicture(); ++i) {
        if (m_parts.male[i]->property("Tag").toString().toInt() != value)
            continue;
        setBordered(m_parts.male[i], true);
        if (i < m_parts.female.size())
            setBordered(m_parts.female[i], true);
        m_index = qint16(i);
        m_id = value;
        // With borderEveryMatch the loop keeps going. For example, Tag 5 on slots 2 and 4 borders
        // both and leaves index 4.
        if (!m_parts.borderEveryMatch)
            break;
    }
    // The no-choice pictures are bordered only when no slot matched, whatever the value was.
    const bool none = m_index == -1;
    setBordered(m_parts.noneMale, none);
    setBordered(m_parts.noneFemale, none);
    m_parts.showColours(!none);
}

void TwinChoiceGrid::scroll(qint16 code) {
    // The male slot at the chosen index is the scroll target; with nothing chosen, a null target
    // is passed.
    const QWidget* chosen = m_index >= 0 ? m_parts.male[m_index] : nullptr;
    scrollGrid(m_parts.view, m_parts.container, m_parts.scroll, code, chosen);
}

void TwinChoiceGrid::showGender(int gender) {
    const bool male = gender == 1;
    for (const QList<ChoiceSlot*>* set : {&m_parts.male, &m_parts.female}) {
        // Only gender 1 shows the male set; any other value shows the female set.
        const bool visible = (set == &m_parts.male) == male;
        // Slots past filledCount keep whatever visibility they had.
        const int filled = filledCount(*set);
        for (int i = 0; i < filled; ++i)
            (*set)[i]->setVisible(visible);
    }
    m_parts.noneMale->setVisible(male);
    m_parts.noneFemale->setVisible(!male);
}

void TwinChoiceGrid::updateSlots() {
    for (const QList<ChoiceSlot*>* set : {&m_parts.male, &m_parts.female})
        for (int i = 0; i < set->size(); ++i)
            (*set)[i]->updateChoosable(QStringLiteral("%1 %2").arg(m_parts.choiceName).arg(i + 1));
    m_parts.noneMale->updateChoosable(m_parts.noneName);
    m_parts.noneFemale->updateChoosable(m_parts.noneName);
}

void TwinChoiceGrid::resetView() {
    // The container goes back to the top before the chosen slot is brought into view, and then the
    // buttons are refreshed.
    m_parts.container->move(m_parts.container->x(), 0);
    scroll(GridScroll::ShowChosen);
    scroll(GridScroll::Refresh);
}

void TwinChoiceGrid::moveFocus(const QList<ChoiceSlot*>& set, int from, int key) {
    // A negative result means the arrow leads nowhere, and focus stays put.
    const int next = slotAfterArrow(from, key, m_parts.columns, filledCount(set));
    if (next >= 0)
        set[next]->setFocus(Qt::TabFocusReason);
}

void TwinChoiceGrid::follow(QWidget* slot) {
    const int top = GridScroll::showing(m_parts.container->y(), m_parts.view->height(), slot->y(),
                                        slot->height());
    // The container moves, and the buttons refresh, only when the focused slot's position calls
    // for a new top.
    if (top != m_parts.container->y()) {
        m_parts.container->move(m_parts.container->x(), top);
        scroll(GridScroll::Refresh);
    }
}

} // namespace stoupe
