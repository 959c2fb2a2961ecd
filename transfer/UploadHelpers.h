#pragma once

// Checks of the texts typed into the account form and the wizard's text
// fields. Positions in the comments are 1-based; none of the checks changes
// its argument.
//
//   IsEmail(t)                at least 6 characters, first "@" at p with 1 <= p <= length - 4,
//                             the first "." after it at p + 2 or later
//   UserNameProblem(t)        1 when !IsEmail(t), else 0
//   ConfirmationProblem(newUser, user, second)
//                             new account: 5 second box empty, 3 differs from the user name
//                             (both trimmed); existing account: 4 password empty; else 0
//   IsAccountValid(newUser, user, second, referrer)
//   IsAlphanumeric(t)         not empty, only 0-9, A-Z, a-z
//   IsForbiddenChar(c)        below 33, \ / : * ? " < > |
//   IsAllowedText(t, inner)   empty, or no leading space and no forbidden character
//                             (spaces from position 2 on allowed when inner is true)
//   IsAllowedAlias(t)         empty, or at most 16 of a-z (any case), 0-9, "_", "-"
//   IsNewAlias(alias, list, count, skip)
//                             false when equal (ignoring case) to one of the first count
//                             entries other than the one at skip; else true unless empty
//   IsAnsiText(t)             every character survives the Windows-1252 code page
//   FilterText(edit, lastGood, inner) / FilterAlias(edit, lastGood)
//                             a box's change: the text it keeps, and lastGood updated

#include <QString>
#include <QStringList>
#include <cstdint>

namespace stoupe {

bool IsEmail(const QString& text);
int32_t UserNameProblem(const QString& text);
int32_t ConfirmationProblem(bool newUser, const QString& userName, const QString& secondBox);
bool IsAccountValid(bool newUser, const QString& userName, const QString& secondBox,
                    const QString& referrer);
bool IsAlphanumeric(const QString& text);
bool IsForbiddenChar(char16_t code);
bool IsAllowedText(const QString& text, bool allowInnerSpaces);
bool IsAllowedAlias(const QString& text);
bool IsNewAlias(const QString& alias, const QStringList& aliases, int count, int skipIndex);
bool IsAnsiText(const QString& text);

// What a filtered text box does in its change event: a new text that breaks
// the box's rule is refused (the box shows lastGood again, with the caret
// where it was before the change); an accepted one becomes lastGood.
struct FilterResult {
    bool refused = false;
    QString text; // what the box holds afterwards
};
FilterResult FilterText(const QString& edited, QString& lastGood, bool allowInnerSpaces);
FilterResult FilterAlias(const QString& edited, QString& lastGood);

} // namespace stoupe
