/*
 * Holds the state of three alias rows and two headings, set by ShowAliases from the transport's
 * list and by MyVisible when the list is shown or hidden. ShowAliases records in m_canDelete
 * whether the rows are delete options or plain texts, and MyVisible relies on that flag and on
 * each row's stored text and option state to recompute visibility. Choose writes the
 * optionSelected flags that DeleteAliasNumber reads, and a selection counts only on an enabled
 * row.
 */
#include "transfer/AliasesModel.h"

namespace stoupe {

bool AliasesModel::ShowAliases(bool bNeedDelete, const QStringList& aliases, int count) {
    m_canDelete = bNeedDelete;
    for (int n = 0; n < kRows; ++n) {
        Row& r = m_rows[static_cast<size_t>(n)];
        const QString alias = n < aliases.size() ? aliases.at(n) : QString();
        // In delete mode, rows below count become enabled options captioned with their alias; a
        // row past the end of the given list gets an empty QString.
        if (n < count && bNeedDelete) {
            r.caption = alias;
            r.optionEnabled = true;
            r.optionVisible = m_visible;
            r.textVisible = false;
            if (n == 0) // the hidden dummy takes the selection
                for (Row& other : m_rows)
                    other.optionSelected = false;
        } else if (n < count) {
            r.text = alias;
            r.textVisible = m_visible;
            r.optionEnabled = false;
            r.optionVisible = false;
        } else {
            r.text.clear();
            r.textVisible = false;
            r.optionEnabled = false;
            r.optionVisible = false;
        }
    }
    m_deleteHeadingVisible = m_visible && bNeedDelete;
    m_headingVisible = count > 0 && m_visible;
    // True tells the caller the list held more heads than the rows can show: count 5 returns true,
    // count 3 returns false.
    return count > kRows;
}

void AliasesModel::MyVisible(bool bNew) {
    m_visible = bNew;
    for (Row& r : m_rows) {
        if (m_canDelete) {
            r.textVisible = false;
            r.optionVisible = r.optionEnabled && bNew;
        } else {
            // Only rows that hold text are shown, so rows cleared past count stay hidden when the
            // list is shown again.
            r.textVisible = !r.text.isEmpty() && bNew;
            r.optionVisible = false;
        }
    }
    m_deleteHeadingVisible = m_canDelete && bNew;
    m_headingVisible = m_rows[0].textVisible && bNew;
}

int16_t AliasesModel::DeleteAliasNumber() const {
    for (int n = 0; n < kRows; ++n) {
        const Row& r = m_rows[static_cast<size_t>(n)];
        if (r.optionSelected && r.optionEnabled)
            return static_cast<int16_t>(n);
    }
    return -1;
}

bool AliasesModel::Choose(int row) {
    if (row < -1 || row >= kRows)
        return false;
    if (row >= 0 && !m_rows[static_cast<size_t>(row)].optionEnabled)
        return false;
    // At most one row ends selected (none for -1), so DeleteAliasNumber finds at most one.
    for (int n = 0; n < kRows; ++n)
        m_rows[static_cast<size_t>(n)].optionSelected = n == row;
    return true;
}

} // namespace stoupe
