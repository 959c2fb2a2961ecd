/*
 * Builds the aliases panel as three read-only text rows, each under a radio option, and mirrors an
 * UploadConversation's AliasesModel into them. bind attaches the conversation and subscribes to
 * AliasesChanged. Each refresh rereads the model and sets every row's text, caption, visibility
 * and selection. A click on option n+1 reports row n back through ChooseAlias. A hidden, disabled
 * option 0 in the same exclusive group stands for "none chosen", so the group can show no visible
 * check.
 */
#include "transfer/ucAliases.h"

#include "transfer/UploadConversation.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace stoupe {

namespace {
// A borderless, read-only line edit that takes no focus and lets the parent's background show
// through, so it reads as plain text.
QLineEdit* plainText(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFrame(false);
    box->setFocusPolicy(Qt::NoFocus);
    box->setStyleSheet(QStringLiteral("background: transparent;"));
    box->setGeometry(geometry);
    return box;
}
} // namespace

ucAliases::ucAliases(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ucAliases"));
    resize(kDesignSize);
    setFocusPolicy(Qt::TabFocus);
    txtYourAliases = plainText(this, QStringLiteral("txtYourAliases"), {0, 0, 325, 20});
    txtYourAliases->setText(QStringLiteral("Aliases of your existing Vellamors:"));
    txtYourAliases->setStyleSheet(
        QStringLiteral("background: transparent; color: rgb(132, 0, 90); font-weight: bold;"));
    txtDelete = new QLabel(this);
    txtDelete->setObjectName(QStringLiteral("txtDelete"));
    txtDelete->setTextFormat(Qt::PlainText);
    // The message is written with CRLF breaks, which become plain "\n" before it is shown.
    txtDelete->setText(QStringLiteral("Maximum number of Vellamors reached.\r\n"
                                      "Choose the alias to delete from the web site.\r\n")
                           .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    txtDelete->setStyleSheet(QStringLiteral("color: red; background: palette(window);"));
    txtDelete->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtDelete->setGeometry(0, 0, 325, 36);
    // The top edge of each of the three rows; each option sits one pixel below its text row and
    // spans it, and the text starts at x 24, to the right of the radio mark.
    const int rowTop[3] = {39, 60, 80};
    auto* group = new QButtonGroup(this);
    // Option 0 belongs to the exclusive group and starts checked, so "no choice" is a real checked
    // state of the group.
    optDeleteAlias[0] =
        new QRadioButton(QStringLiteral("Index = 0, dummy for no def delete"), this);
    optDeleteAlias[0]->setObjectName(QStringLiteral("optDeleteAlias_0"));
    optDeleteAlias[0]->hide();
    optDeleteAlias[0]->setEnabled(false);
    optDeleteAlias[0]->setChecked(true);
    group->addButton(optDeleteAlias[0], 0);
    for (int n = 0; n < 3; ++n) {
        txtAliases[n] =
            plainText(this, QStringLiteral("txtAliases_%1").arg(n), {24, rowTop[n], 300, 20});
        auto* option = new QRadioButton(this);
        option->setObjectName(QStringLiteral("optDeleteAlias_%1").arg(n + 1));
        option->setGeometry(1, rowTop[n] + 1, 320, 20);
        group->addButton(option, n + 1);
        optDeleteAlias[n + 1] = option;
        // n is captured by value, so each option reports its own row index 0..2, one less than its
        // group id.
        connect(option, &QRadioButton::clicked, this, [this, n] {
            if (m_conversation)
                m_conversation->ChooseAlias(n);
        });
    }
    refresh();
}

void ucAliases::bind(UploadConversation* conversation) {
    if (m_conversation)
        disconnect(m_conversation, nullptr, this, nullptr);
    m_conversation = conversation;
    if (conversation)
        connect(conversation, &UploadConversation::AliasesChanged, this, &ucAliases::refresh);
    refresh();
}

void ucAliases::refresh() {
    AliasesModel empty;
    // With no conversation, a default-constructed model is shown, and the panel's visibility is
    // whatever that empty model reports.
    const AliasesModel& model = m_conversation ? m_conversation->aliases() : empty;
    setVisible(model.MyVisible());
    bool anyChosen = false;
    for (int n = 0; n < 3; ++n) {
        const AliasesModel::Row& row = model.row(n);
        txtAliases[n]->setText(row.text);
        txtAliases[n]->setVisible(row.textVisible);
        QRadioButton* option = optDeleteAlias[n + 1];
        option->setText(row.caption);
        option->setEnabled(row.optionEnabled);
        option->setVisible(row.optionVisible);
        // Only a selected row is checked here; the exclusive group unchecks the previously checked
        // option.
        if (row.optionSelected) {
            option->setChecked(true);
            anyChosen = true;
        }
    }
    // An exclusive group cannot simply uncheck its checked button, so checking the hidden option 0
    // is what clears a visible check when no row is selected.
    if (!anyChosen)
        optDeleteAlias[0]->setChecked(true);
    txtYourAliases->setVisible(model.headingVisible());
    txtDelete->setVisible(model.deleteHeadingVisible());
    // Both headings sit at the top of the panel, so raising txtDelete keeps it drawn over
    // txtYourAliases when both are visible.
    txtDelete->raise(); // it lies over the heading
}

void ucAliases::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Focus given to the panel passes to the first option when it is shown; otherwise it stays on
    // the panel.
    if (optDeleteAlias[1]->isVisible())
        optDeleteAlias[1]->setFocus();
}

} // namespace stoupe
