/*
 * Hides the password in a request's sent head for printing. It builds the request twice, once with
 * the real password and once with as many '*', and overwrites every head character that equals the
 * real build at the same position with the masked build's character. Characters outside the
 * password are equal in both builds, so they are rewritten with themselves.
 */
#include "tools/request/MaskedHead.h"

#include "app/AnsiCodePage.h"

#include <algorithm>

namespace stoupe::request {

namespace {

// An unhandled command value falls through to an empty array, which makes n zero below and leaves
// the head unchanged.
QByteArray buildRequest(const RequestOptions& o, const RequestTarget& target,
                        const QString& password, const QByteArray& data) {
    switch (o.command) {
    case Command::Check:
        return BuildCheckUserRequest(target, o.newUser, o.user, password);
    case Command::Delete:
        return BuildDeleteMaskRequest(target, o.newUser, o.user, password, o.alias);
    case Command::Upload:
        return BuildUploadRequest(target, o.newUser, o.user, password, o.referrer, o.alias, data);
    }
    return {};
}

} // namespace

QString MaskPasswordInHead(const QString& sentHead, const RequestOptions& options,
                           const RequestTarget& target, const QByteArray& uploadData) {
    // Without a password there is nothing to mask, and an empty head has nothing to compare.
    if (options.password.isEmpty() || sentHead.isEmpty())
        return sentHead;
    const QString real = fromAnsi(buildRequest(options, target, options.password, uploadData));
    const QString masked =
        fromAnsi(buildRequest(options, target, QString(options.password.size(), u'*'), uploadData));
    QString out = sentHead;
    // Comparison is position by position and bounded by the shortest of the three. For example, a
    // head equal to the real build comes out equal to the masked build, while a head that differs
    // at a password character keeps that character.
    const qsizetype n = std::min({out.size(), real.size(), masked.size()});
    for (qsizetype i = 0; i < n; ++i) {
        if (out[i] == real[i])
            out[i] = masked[i];
    }
    return out;
}

} // namespace stoupe::request
