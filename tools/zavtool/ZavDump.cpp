/*
 * Writes a ZAVRecord as indented JSON text by hand. It walks the fields in the order ZAVFields
 * gives them and picks the printer for each member's type. Point sets and the block table are cut
 * to what their arrays hold.
 */
#include "ZavDump.h"

#include "acquisition/ZAVLayout.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace stoupe {

namespace {

// Makes a JSON string literal with escapes by encoding a one-element array and stripping the
// brackets: "Ann" becomes ["Ann"] and then "Ann" with its quotes.
QByteArray quoted(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray number(qint64 value) {
    return QByteArray::number(value);
}

QByteArray pointSetJson(const ZAVPointSet& set) {
    QByteArray json = "{\"nScale\": " + number(set.nScale) + ", \"nCount\": " + number(set.nCount) +
                      ", \"points\": [";
    // nCount is printed as stored, but only 0 to MaxPoints entries are listed: a count of -1 lists
    // none, and a count above MaxPoints lists MaxPoints.
    const int stored = std::clamp<int>(set.nCount, 0, ZAVPointSet::MaxPoints);
    for (int i = 0; i < stored; ++i) {
        const ZAVPoint& point = set.points[size_t(i)];
        json += (i ? ", " : "") + QByteArray("{\"uidID\": ") + number(point.uidID) +
                ", \"nX\": " + number(point.nX) + ", \"nY\": " + number(point.nY) +
                ", \"nTag\": " + number(point.nTag) + "}";
    }
    return json + "]}";
}

QByteArray blocksJson(const ZAVBlockTable& blocks, qint16 nBlocks) {
    QByteArray json = "[";
    // The number of entries comes from the record's nBlocks, not from the table, and is clamped to
    // 0..MaxBlocks.
    const int used = std::clamp<int>(nBlocks, 0, ZAVRecord::MaxBlocks);
    for (int i = 0; i < used; ++i) {
        const ZAVBlock& block = blocks[size_t(i)];
        json += (i ? ", " : "") + QByteArray("{\"lType\": ") + number(block.lType) +
                ", \"lOffset\": " + number(block.lOffset) +
                ", \"lLength\": " + number(block.lLength) + "}";
    }
    return json + "]";
}

} // namespace

QByteArray recordJson(const ZAVRecord& record) {
    QByteArray json = "{";
    bool first = true;
    for (const ZAVField& field : ZAVFields()) {
        // Fields without a name are left out of the output.
        if (field.name.empty())
            continue;
        const QByteArray value = std::visit(
            Visitor{
                [](std::monostate) { return QByteArray(); },
                [&](qint16 ZAVRecord::*m) { return number(record.*m); },
                [&](qint32 ZAVRecord::*m) { return number(record.*m); },
                [&](QString ZAVRecord::*m) { return quoted(record.*m); },
                [&](ZAVPointSet ZAVRecord::*m) { return pointSetJson(record.*m); },
                [&](ZAVBlockTable ZAVRecord::*m) { return blocksJson(record.*m, record.nBlocks); },
            },
            field.member);
        // The first entry gets no leading comma; each entry starts on its own line, indented by
        // two spaces.
        json += (first ? "\n  \"" : ",\n  \"") +
                QByteArray(field.name.data(), qsizetype(field.name.size())) + "\": " + value;
        first = false;
    }
    return json + "\n}\n";
}

} // namespace stoupe
