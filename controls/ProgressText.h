#pragma once

// The amount line of the progress bar while an upload is sent: bytes sent of
// bytes total, and once the upload has run two seconds the time left at the
// rate measured so far.
//   TransferAmountText(12'000'000, 36'000'000, 2500) == "11.4 of 34.3 MB, about 5 s left"

#include <QString>

namespace stoupe {

QString TransferAmountText(qint64 sent, qint64 total, qint64 elapsedMs);

} // namespace stoupe
