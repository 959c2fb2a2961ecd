#pragma once

// The sent head of a request (a returned-data object's strDataError) with the
// password masked, for printing: the head holds the request's Base64-variant
// body, from which anyone can read the password back.
//
// The request is built again twice, once with the password and once with as
// many "*" in its place; both have the same length, so wherever the head
// shows the first, the second is shown. What the head does not share with
// the request (another text, an empty head) is left as it is.

#include "tools/request/RequestOptions.h"
#include "transfer/ServerRequests.h"

#include <QByteArray>
#include <QString>

namespace stoupe::request {

// `target`: what the request was built for (clsTransfer::requestTarget).
QString MaskPasswordInHead(const QString& sentHead, const RequestOptions& options,
                           const RequestTarget& target, const QByteArray& uploadData);

} // namespace stoupe::request
