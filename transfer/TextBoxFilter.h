#pragma once

#include "transfer/UploadHelpers.h"

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;

namespace stoupe {

// Keeps a text box to a rule on every change of its text, typed, pasted or
// set by the program: a change that breaks the rule is undone at once (the
// box shows its last accepted text again, with the caret where it was before
// the change); an accepted text becomes the last accepted one. changed() is
// raised after every change, refused or not, so the owner re-applies its gate.
class TextBoxFilter : public QObject {
    Q_OBJECT
public:
    using Rule = std::function<FilterResult(const QString& edited, QString& lastGood)>;

    TextBoxFilter(QLineEdit* box, Rule rule);

    QString lastGood() const { return m_lastGood; }

signals:
    void changed();

private:
    void filter();

    QLineEdit* m_box;
    Rule m_rule;
    QString m_lastGood;
    int m_caretBefore = 0;
    bool m_restoring = false;
};

// The name rule (inner spaces only where allowInnerSpaces) and the alias rule.
TextBoxFilter* FilterTextBox(QLineEdit* box, bool allowInnerSpaces);
TextBoxFilter* FilterAliasBox(QLineEdit* box);

} // namespace stoupe
