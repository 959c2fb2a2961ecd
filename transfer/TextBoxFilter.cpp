/*
 * Binds a rule to a line edit, as the box's child. Each text change goes to the rule with the last
 * accepted text, which the rule may update by reference. A refused change puts back the rule's
 * text and the caret from before the change.
 */
#include "transfer/TextBoxFilter.h"

#include <QLineEdit>

namespace stoupe {

TextBoxFilter::TextBoxFilter(QLineEdit* box, Rule rule)
    : QObject(box), m_box(box), m_rule(std::move(rule)), m_lastGood(box->text()),
      m_caretBefore(box->cursorPosition()) {
    // The box reports its caret after the text change, so the last position
    // seen here is the one from before the change.
    connect(box, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
        // A caret set back during a restore is not taken as the next before-position.
        if (!m_restoring)
            m_caretBefore = now;
    });
    connect(box, &QLineEdit::textChanged, this, &TextBoxFilter::filter);
}

void TextBoxFilter::filter() {
    if (m_restoring)
        return;
    const FilterResult result = m_rule(m_box->text(), m_lastGood);
    if (result.refused) {
        // The flag stops the textChanged raised by this setText from filtering again.
        m_restoring = true;
        m_box->setText(result.text);
        m_box->setCursorPosition(std::min(m_caretBefore, int(result.text.size())));
        m_restoring = false;
    }
    m_caretBefore = m_box->cursorPosition();
    emit changed();
}

TextBoxFilter* FilterTextBox(QLineEdit* box, bool allowInnerSpaces) {
    return new TextBoxFilter(box, [allowInnerSpaces](const QString& edited, QString& lastGood) {
        return FilterText(edited, lastGood, allowInnerSpaces);
    });
}

TextBoxFilter* FilterAliasBox(QLineEdit* box) {
    return new TextBoxFilter(box, &FilterAlias);
}

} // namespace stoupe
