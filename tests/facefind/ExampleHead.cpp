/*
 * Builds the example head's reference points for one view from the shared landmark text file, and
 * reads hand-placed "tag,x,y" landmark files into a map keyed by tag. Both readers return an empty
 * result when the file cannot be opened and skip "#" lines and lines with the wrong field count.
 */
#include "ExampleHead.h"

#include <QFile>
#include <QStringList>

namespace stoupe::test {

QVector<ReferenceFeaturePoint> exampleReferenceSet(ExampleView view) {
    QFile file(QStringLiteral(STOUPE_TEST_SOURCE_DIR "/assets/content/data/landmarks.txt"));
    QVector<ReferenceFeaturePoint> set;
    if (!file.open(QIODevice::ReadOnly))
        return set;
    const bool front = view == ExampleView::Front;
    // Point k of a view gets number firstNumber + k and tag tagBase + k + 1. The third front line,
    // for example, gets tag 103 and number 13302.
    const int tagBase = front ? 100 : view == ExampleView::LeftProfile ? 200 : 300;
    const int firstNumber = front ? 13300 : view == ExampleView::LeftProfile ? 18300 : 23300;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QStringLiteral(" | "));
        // Front lines feed only the front view, and both profiles read the same non-front lines.
        if (line.startsWith(QLatin1Char('#')) || fields.size() != 5 ||
            (fields[0] == QLatin1String("front")) != front)
            continue;
        const QStringList male = fields[2].split(QLatin1Char(','));
        const QStringList female = fields[3].split(QLatin1Char(','));
        const auto x = [view](const QString& text) {
            const int value = text.trimmed().toInt();
            // The right profile mirrors x, so a left-profile x of 40 becomes 199.
            return view == ExampleView::RightProfile ? 239 - value : value;
        };
        ReferenceFeaturePoint point;
        const int k = int(set.size());
        // Packs tag, male x and y, female x and y and the fifth field, joined by semicolons, as
        // decodeRFPString expects.
        point.decodeRFPString(firstNumber + k, QStringLiteral("%1;%2;%3;%4;%5;%6")
                                                   .arg(tagBase + k + 1)
                                                   .arg(x(male[0]))
                                                   .arg(male[1].trimmed())
                                                   .arg(x(female[0]))
                                                   .arg(female[1].trimmed())
                                                   .arg(fields[4]));
        set.append(point);
    }
    return set;
}

std::map<int, QPointF> readLandmarks(const QString& path) {
    std::map<int, QPointF> landmarks;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return landmarks;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char(','));
        if (line.startsWith(QLatin1Char('#')) || fields.size() != 3)
            continue;
        // A tag repeated in the file keeps the last line's point.
        landmarks[fields[0].toInt()] = QPointF(fields[1].toDouble(), fields[2].toDouble());
    }
    return landmarks;
}

} // namespace stoupe::test
