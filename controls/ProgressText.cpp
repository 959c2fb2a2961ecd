/*
 * Builds the amount line shown under the upload progress bar: sent and total in MiB with one
 * decimal. Once two seconds have passed and the upload is neither empty nor finished, it adds an
 * estimate of the time left.
 */
#include "controls/ProgressText.h"

#include <cmath>

namespace stoupe {

namespace {
QString Megabytes(qint64 bytes) {
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1);
}
} // namespace

QString TransferAmountText(qint64 sent, qint64 total, qint64 elapsedMs) {
    if (total <= 0)
        return {};
    // A non-positive total gives an empty line; otherwise sent is held between 0 and total.
    sent = std::clamp<qint64>(sent, 0, total);
    QString text = QStringLiteral("%1 of %2 MB").arg(Megabytes(sent), Megabytes(total));
    if (elapsedMs >= 2000 && sent > 0 && sent < total) {
        // The estimate assumes the rate so far holds. For example, 1,000,000 of 36,000,000 bytes
        // sent after 10,000 ms gives 350 s, shown as 6 min.
        const double seconds = double(total - sent) * double(elapsedMs) / double(sent) / 1000.0;
        const qint64 whole = std::max<qint64>(1, qint64(std::ceil(seconds)));
        text += whole < 120 ? QStringLiteral(", about %1 s left").arg(whole)
                            : QStringLiteral(", about %1 min left").arg((whole + 59) / 60);
    }
    return text;
}

} // namespace stoupe
