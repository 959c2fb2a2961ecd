#pragma once

// stoupe-request submit FILE.zav --server HOST[:PORT] --user NAME --password TEXT
//                       [--new] [--alias ALIAS] [--referrer TEXT] [--delete ALIAS]
//                       [--timeout SECONDS] [--proxy VALUE]
// runs a whole submission through the wizard's own conversation: the account
// check, the deletion of the named head when the account is full, the upload.
// Without --alias it only checks the account and lists its heads. Prints one
// JSON object; exit status 0 uploaded (or checked, without --alias), 2 time-out,
// 3 refused (the messages say why), 1 bad arguments or an unreadable file.

#include <QStringList>

namespace stoupe::request {

bool IsSubmitCommand(const QStringList& arguments);
int RunSubmit(const QStringList& arguments);

} // namespace stoupe::request
