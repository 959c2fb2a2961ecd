#pragma once

// The list of the heads an account already holds, without its widget. It
// shows at most three rows: as plain texts, or, when the account is full, as
// a choice of the head to delete.
//
//   AliasesModel m;
//   m.ShowAliases(needDelete, aliases, count)  fills the rows (from the transport's list);
//                                              returns true when count is above the rows
//                                              (the control raises TooManyAliases)
//   m.MyVisible(true)                          shows the whole list
//   m.Choose(row)                              a click on row 0..2's option (Changed follows)
//   m.DeleteAliasNumber()                      the chosen row, or -1
//   m.row(n)  {text, option caption, textVisible, optionVisible, optionEnabled}
//   m.headingVisible(), m.deleteHeadingVisible()

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace stoupe {

class AliasesModel {
public:
    static constexpr int kRows = 3;

    struct Row {
        QString text;    // txtAliases(n)
        QString caption; // optDeleteAlias(n + 1)
        bool textVisible = false;
        bool optionVisible = false;
        bool optionEnabled = false;
        bool optionSelected = false;
    };

    bool ShowAliases(bool bNeedDelete, const QStringList& aliases, int count);
    void MyVisible(bool bNew);
    bool MyVisible() const { return m_visible; }
    bool CanDelete() const { return m_canDelete; }
    int16_t DeleteAliasNumber() const;
    // Selects row n's option (the hidden dummy when n is -1); false when that
    // option is disabled.
    bool Choose(int row);

    const Row& row(int n) const { return m_rows.at(static_cast<size_t>(n)); }
    bool headingVisible() const { return m_headingVisible; }             // txtYourAliases
    bool deleteHeadingVisible() const { return m_deleteHeadingVisible; } // txtDelete

private:
    std::array<Row, kRows> m_rows;
    bool m_canDelete = false;
    bool m_visible = false;
    bool m_headingVisible = false;
    bool m_deleteHeadingVisible = false;
};

} // namespace stoupe
