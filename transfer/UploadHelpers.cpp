/*
 * Implements the text checks declared in the header as plain predicates over a QString, two
 * problem-number functions built on them, and a filter pair. The filters either accept an edited
 * text as the new last-good value or hand back the previous one. The shared Filter does the work
 * for both and differs only in which predicate decides.
 */
#include "transfer/UploadHelpers.h"

#include "app/AnsiCodePage.h"

namespace stoupe {

bool IsEmail(const QString& text) {
    const qsizetype length = text.size();
    if (length < 6)
        return false;
    const qsizetype at = text.indexOf(u'@'); // 0-based: position at + 1
    if (at < 0 || at + 1 > length - 4)
        return false;
    const qsizetype dot = text.indexOf(u'.', at + 1);
    // indexOf gives -1 when no dot follows, which fails this test; the dot must also leave a
    // character after the "@", so "a@.bcd" is refused.
    return dot >= at + 2;
}

int32_t UserNameProblem(const QString& text) {
    return IsEmail(text) ? 0 : 1;
}

int32_t ConfirmationProblem(bool newUser, const QString& userName, const QString& secondBox) {
    if (newUser) {
        if (secondBox.isEmpty())
            return 5;
        // Both boxes are trimmed, so a trailing space in either one does not count as a
        // difference.
        if (secondBox.trimmed() != userName.trimmed())
            return 3;
        return 0;
    }
    return secondBox.isEmpty() ? 4 : 0;
}

bool IsAccountValid(bool newUser, const QString& userName, const QString& secondBox,
                    const QString& referrer) {
    // Text that does not survive the ANSI round trip fails before any other rule is applied.
    if (!IsAnsiText(userName) || !IsAnsiText(referrer))
        return false;
    if (newUser)
        return userName.trimmed() == secondBox.trimmed() && IsEmail(userName) &&
               (referrer.isEmpty() || IsEmail(referrer));
    // For an existing account the second box must be non-empty and strictly alphanumeric.
    return IsEmail(userName) && IsAlphanumeric(secondBox);
}

bool IsAlphanumeric(const QString& text) {
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')))
            return false;
    }
    return true;
}

bool IsForbiddenChar(char16_t code) {
    switch (code) {
    case u'\\':
    case u'/':
    case u':':
    case u'*':
    case u'?':
    case u'"':
    case u'<':
    case u'>':
    case u'|':
        return true;
    default:
        // Control characters and the plain space (codes below 33) are forbidden; IsAllowedText
        // skips inner spaces before calling this.
        return code < 33;
    }
}

bool IsAllowedText(const QString& text, bool allowInnerSpaces) {
    if (text.isEmpty())
        return true;
    // A leading space is refused even when inner spaces are allowed.
    if (text.front() == u' ')
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u' ' && allowInnerSpaces && i > 0)
            continue;
        if (IsForbiddenChar(c))
            return false;
    }
    return true;
}

bool IsAllowedAlias(const QString& text) {
    if (text.size() > 16)
        return false;
    for (const QChar c : text) {
        // Lowering first lets upper-case letters pass; an empty text passes because the loop never
        // runs.
        const char16_t u = c.toLower().unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_' || u == u'-'))
            return false;
    }
    return true;
}

bool IsNewAlias(const QString& alias, const QStringList& aliases, int count, int skipIndex) {
    // Clamping count to the list size keeps the index in range; a negative count means nothing is
    // compared.
    const int limit = std::min<int>(count, static_cast<int>(aliases.size()));
    for (int i = 0; i < limit; ++i) {
        if (i != skipIndex && alias.compare(aliases.at(i), Qt::CaseInsensitive) == 0)
            return false;
    }
    // An empty alias is never new, even when it matches no entry.
    return !alias.isEmpty();
}

bool IsAnsiText(const QString& text) {
    return fromAnsi(toAnsi(text)) == text;
}

namespace {
FilterResult Filter(const QString& edited, QString& lastGood, bool allowed) {
    // An empty edit is always accepted and becomes lastGood, so clearing a box is never refused.
    if (!edited.isEmpty() && !allowed)
        return {true, lastGood};
    lastGood = edited;
    return {false, edited};
}
} // namespace

FilterResult FilterText(const QString& edited, QString& lastGood, bool allowInnerSpaces) {
    return Filter(edited, lastGood, IsAllowedText(edited, allowInnerSpaces));
}

FilterResult FilterAlias(const QString& edited, QString& lastGood) {
    return Filter(edited, lastGood, IsAllowedAlias(edited));
}

} // namespace stoupe
