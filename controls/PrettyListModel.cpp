/*
 * Keeps the items of a drop-down list and the indexes that point into them (the selection, the
 * last real choice and the default), and tells the optional listener about each change, skipping
 * callbacks that are empty. Insertion and removal go through insertAt and RemoveItem, which shift
 * those indexes so they keep naming the same items. Every change of selection, whether from
 * SetIndex, SetIndexData, SetLimits, step or first-letter search, goes through choose, which turns
 * a click on the separator into a return to the last real choice. A favourite added with a leading
 * "!" is inserted twice: once into the top block above the separator and once into the full list.
 */
#include "controls/PrettyListModel.h"

#include "controls/LeadingNumber.h"

#include <cmath>

namespace stoupe {

void PrettyListModel::insertAt(int index, const QString& text, qint32 data) {
    // An out-of-range index, None included, means append.
    if (index < 0 || index > ListCount())
        index = ListCount();
    m_items.insert(index, Item{text, data});
    // Indexes that name items keep naming the same items.
    for (int* kept : {&m_selected, &m_lastIndex, &m_defaultIndex}) {
        // None is -1 and index is never negative here, so an unset index stays None. For example,
        // with the selection at 3, an insert at 3 moves the selection to 4, which is still the
        // same item.
        if (*kept >= index)
            ++*kept;
    }
    if (m_listener.inserted)
        m_listener.inserted(index, text);
}

void PrettyListModel::setShown(const QString& text) {
    m_shown = text;
    if (m_listener.shown)
        m_listener.shown(text);
}

void PrettyListModel::AddItem(const QString& Item, int Index) {
    insertAt(Index, Item, 0);
}

void PrettyListModel::AddItemAndData(QString Item, qint32 lData, int Index) {
    bool makeDefault = false;
    // "*" is tested before "!", so "*!Name" makes a default favourite, while "!*Name" keeps the
    // star in the text.
    if (Item.startsWith(QLatin1Char('*'))) {
        Item.remove(0, 1);
        makeDefault = true;
    }
    if (Item.startsWith(QLatin1Char('!'))) {
        if (m_topCount == None)
            m_topCount = 0;
        Item.remove(0, 1);
        // The favourite goes in at the end of the top block, just before the separator. On an
        // empty list, "!A" gives A, separator, A, with TopCount 1.
        insertAt(m_topCount, Item, lData);
        if (makeDefault) {
            choose(m_topCount);
            // The top copy becomes the default; clearing makeDefault keeps the full-list copy from
            // also becoming it.
            m_defaultIndex = m_selected;
            makeDefault = false;
        }
        if (m_topCount == 0)
            insertAt(1, SeparatorText, 0);
        ++m_topCount;
    }
    // Index is checked against the list as it stands after the top-block inserts, so it counts the
    // favourites and the separator.
    const int at = Index >= 0 && Index <= ListCount() ? Index : ListCount();
    insertAt(at, Item, lData);
    if (makeDefault) {
        choose(at);
        m_defaultIndex = at;
    }
}

qint32 PrettyListModel::ItemData(int Index) const {
    // An out-of-range index reads as 0, the same as an item whose data is 0.
    if (Index < 0 || Index >= ListCount())
        return 0;
    return m_items[Index].data;
}

void PrettyListModel::setItemData(int Index, qint32 New_ItemData) {
    if (Index >= 0 && Index < ListCount())
        m_items[Index].data = New_ItemData;
}

QString PrettyListModel::List(int Index) const {
    if (Index < 0 || Index >= ListCount())
        return {};
    return m_items[Index].text;
}

void PrettyListModel::setList(int Index, const QString& New_List) {
    if (Index < 0 || Index >= ListCount())
        return;
    m_items[Index].text = New_List;
    if (m_listener.textChanged)
        m_listener.textChanged(Index, New_List);
}

void PrettyListModel::RemoveItem(int Index) {
    if (Index < 0 || Index >= ListCount())
        return;
    m_items.remove(Index);
    // An index naming the removed item becomes None, and indexes after it move down by one.
    for (int* kept : {&m_selected, &m_lastIndex, &m_defaultIndex}) {
        if (*kept == Index)
            *kept = None;
        else if (*kept > Index)
            --*kept;
    }
    if (m_listener.removed)
        m_listener.removed(Index);
}

void PrettyListModel::SetLimits(qint16 Top, qint16 Bottom) {
    // The count runs from Top to Bottom inclusive, in either direction. SetLimits(3, 1) gives "3",
    // "2", "1", and equal limits give a single item.
    const int stepBy = Top < Bottom ? 1 : -1;
    m_topCount = None;
    m_defaultIndex = None;
    // Clearing the selection selects nothing, which raises Change like any
    // other way of selecting nothing.
    choose(None);
    m_items.clear();
    if (m_listener.cleared)
        m_listener.cleared();
    for (int n = Top;; n += stepBy) {
        insertAt(ListCount(), QString::number(n), 0);
        if (n == Bottom)
            break;
    }
}

void PrettyListModel::SetIndex(float Value) {
    // Scanning up from the bottom, the first item whose leading number is at most floor(Value) is
    // chosen. With "1", "2", "3", SetIndex(2.7) chooses "2". If none qualifies, the default is
    // chosen, or nothing when there is no default.
    const double v = std::floor(double(Value));
    for (int i = ListCount() - 1; i >= 0; --i) {
        if (leadingNumber(m_items[i].text) <= v) {
            choose(i);
            return;
        }
    }
    choose(m_defaultIndex);
}

void PrettyListModel::SetIndexData(qint32 Value, bool bExact) {
    // Exact matches in the top block win. With no top block m_topCount is None, so this loop does
    // not run.
    for (int i = m_topCount - 1; i >= 0; --i) {
        if (m_items[i].data == Value) {
            choose(i);
            return;
        }
    }
    // The full list starts below the separator (at 0 when there is no top block).
    for (int i = ListCount() - 1; i >= m_topCount + 1; --i) {
        const qint32 data = m_items[i].data;
        // When inexact, the lowest-placed item in the full list whose data does not exceed Value
        // is chosen.
        if (data == Value || (!bExact && data <= Value)) {
            choose(i);
            return;
        }
    }
    choose(m_defaultIndex);
}

void PrettyListModel::choose(int index) {
    // An index past the end is ignored: the selection does not change and no listener is called.
    if (index >= ListCount())
        return;
    if (index < 0) {
        m_selected = None;
        if (m_listener.selected)
            m_listener.selected(None);
        setShown(QString());
        m_lastIndex = None;
        if (m_listener.chosen)
            m_listener.chosen();
        return;
    }
    m_selected = index;
    if (m_listener.selected)
        m_listener.selected(index);
    if (m_items[index].text != SeparatorText) {
        setShown(m_items[index].text);
        m_lastIndex = index;
        if (m_listener.chosen)
            m_listener.chosen();
        return;
    }
    // The separator is no choice: back to the previous one.
    int back = m_lastIndex;
    // The fall-back is item 0 when the last choice is out of range or is this same separator, and
    // nothing when item 0 is itself a separator. The recursive call therefore never lands on a
    // separator and ends after one more step.
    if (back >= ListCount() || back == index)
        back = 0;
    if (back >= 0 && m_items[back].text == SeparatorText)
        back = None;
    choose(back);
}

void PrettyListModel::step(int direction, bool shift, bool ctrl) {
    const int count = ListCount();
    if (count == 0)
        return;
    const int amount = ctrl ? count : shift ? 5 : 1;
    // With no selection m_selected is -1, so Down reaches item 0 and Up is clamped to 0.
    int target = qBound(0, m_selected + direction * amount, count - 1);
    // The separator is passed over in the direction of the step, so the keys
    // lead from the favourites into the full list and back.
    if (m_items[target].text == SeparatorText) {
        const int beyond = target + (direction < 0 ? -1 : 1);
        // At either end there is nothing beyond, so the target stays on the separator and choose
        // returns to the last real choice.
        if (beyond >= 0 && beyond < count)
            target = beyond;
    }
    choose(target);
}

void PrettyListModel::findByFirstLetter(QChar letter) {
    const int count = ListCount();
    const QChar wanted = letter.toCaseFolded();
    const int start = m_selected; // None starts the search at item 0
    // With a selection, the selected item itself is not tried again. On an empty list the loop
    // does not run, so there is no modulo by zero.
    const int tries = m_selected >= 0 ? count - 1 : count;
    for (int k = 1; k <= tries; ++k) {
        const int i = (start + k) % count;
        const QString& text = m_items[i].text;
        // The comparison is case-folded. With "Apple", "Banana", "avocado" and Apple selected, 'a'
        // chooses "avocado".
        if (!text.isEmpty() && text[0].toCaseFolded() == wanted) {
            choose(i);
            return;
        }
    }
}

} // namespace stoupe
