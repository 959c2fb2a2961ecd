/*
 * Stores texts in fixed fields of little-endian UTF-16 units and reads them back; storedText
 * decides what fits, and writeTextField zero-fills the field before copying those units in.
 */
#include "acquisition/ZAVText.h"

#include <QtEndian>

#include <cstring>

namespace stoupe {

QString storedText(QStringView text, int capacity) {
    qsizetype first = 0, end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    // The cap is capacity - 2 units, never below 0: "  abcd  " with capacity 4 trims to "abcd" and
    // keeps "ab".
    qsizetype length = std::min<qsizetype>(end - first, std::max(capacity - 2, 0));
    // The high surrogate is dropped only when the text was cut.
    if (length > 0 && length < end - first && text[first + length - 1].isHighSurrogate())
        --length;
    return text.mid(first, length).toString();
}

void writeTextField(char* field, int capacity, QStringView text) {
    std::memset(field, 0, size_t(capacity) * 2);
    const QString stored = storedText(text, capacity);
    for (qsizetype i = 0; i < stored.size(); ++i)
        qToLittleEndian<quint16>(stored[i].unicode(), field + 2 * i);
}

QString readTextField(const char* field, int capacity) {
    QString text;
    for (int i = 0; i < capacity; ++i) {
        const quint16 unit = qFromLittleEndian<quint16>(field + 2 * i);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

} // namespace stoupe
