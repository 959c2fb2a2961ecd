// The record's bytes: where every field lies, the header, the text rule.
#include "ZAVTestSupport.h"
#include "acquisition/ZAVText.h"

#include <gtest/gtest.h>

using namespace stoupe;
using namespace stoupe::test;

namespace {

// Decodes integers straight from the encoded bytes so the checks do not go through decodeRecord.
qint32 le32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}
qint16 le16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<qint16>(bytes.constData() + at);
}

// Every named field, with its offset and width written down independently of
// the layout table.
const struct {
    const char* name;
    // Offsets count from the start of the 1352-byte record. Widths are in bytes: 42 for 21-unit
    // names, 202 for the e-mail, 124 per point set (4 + 10 × 12) and 96 for eight 12-byte blocks.
    int offset;
    int width;
} ExpectedFields[] = {
    {"nLength", 0, 2},          {"lSignature", 4, 4},      {"nVersion", 8, 2},
    {"nMinorVersion", 10, 2},   {"lChecksum", 12, 4},      {"lReserved", 16, 4},
    {"nAppMajor", 20, 2},       {"nAppMinor", 22, 2},      {"nAppRevision", 24, 2},
    {"crHeadRGB", 400, 4},      {"crHairRGB", 404, 4},     {"crSpectaclesRGB", 408, 4},
    {"szFirstName", 440, 42},   {"szLastName", 482, 42},   {"szNickName", 524, 42},
    {"nDOBDay", 566, 2},        {"nDOBMonth", 568, 2},     {"nDOBYear", 570, 2},
    {"nGender", 572, 2},        {"szEmailName", 574, 202}, {"lCountry", 776, 4},
    {"lUseFor", 780, 4},        {"lShopFor", 784, 4},      {"bMailList", 788, 2},
    {"lBuild", 792, 4},         {"lUnits", 796, 4},        {"nHeight", 802, 2},
    {"nWaist", 804, 2},         {"nChest", 806, 2},        {"nHipOrLeg", 808, 2},
    {"szMaskAlias", 820, 42},   {"uidHead", 864, 4},       {"uidHair", 868, 4},
    {"uidSpectacles", 872, 4},  {"FrontPoints", 876, 124}, {"LeftPoints", 1000, 124},
    {"RightPoints", 1124, 124}, {"nBlocks", 1248, 2},      {"Blocks", 1252, 96},
    {"lSignature2", 1348, 4},
};

// A record in which every field holds a value of its own, so that a field
// written to the wrong place shows.
ZAVRecord everyFieldSet() {
    // n advances once per layout entry, so each field gets its own value: qint16 fields −3n,
    // qint32 fields −100003n and texts "f<n>é" with a non-ASCII unit. Other member kinds are left
    // alone but still use up a number.
    ZAVRecord record;
    int n = 1;
    for (const ZAVField& field : ZAVFields()) {
        ++n;
        if (auto m = std::get_if<qint16 ZAVRecord::*>(&field.member))
            record.** m = qint16(-n * 3);
        else if (auto m = std::get_if<qint32 ZAVRecord::*>(&field.member))
            record.** m = -n * 100003;
        else if (auto m = std::get_if<QString ZAVRecord::*>(&field.member))
            record.** m = QStringLiteral("f%1é").arg(n);
    }
    // Point sets and blocks are filled apart from the table, with full counts; the values are only
    // meant to locate bytes, not to make a readable file.
    for (ZAVPointSet* set : {&record.FrontPoints, &record.LeftPoints, &record.RightPoints}) {
        set->nScale = qint16(++n);
        set->nCount = 10;
        for (ZAVPoint& point : set->points)
            point = {++n * 1000, qint16(-++n), qint16(++n), qint16(++n)};
    }
    for (ZAVBlock& block : record.Blocks)
        block = {++n, ++n * 7, -++n};
    return record;
}

} // namespace

// Checks each expected name's offset and width, then that the layout names no more fields than
// listed; an empty name or a bare prefix such as "nDOB" finds nothing.
TEST(ZAVRecordLayout, EveryFieldLiesAtItsOffset) {
    for (const auto& expected : ExpectedFields) {
        SCOPED_TRACE(expected.name);
        const ZAVField* field = findZAVField(expected.name);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->offset, expected.offset);
        EXPECT_EQ(field->width, expected.width);
    }
    int named = 0;
    for (const ZAVField& field : ZAVFields())
        named += field.name.empty() ? 0 : 1;
    EXPECT_EQ(named, int(std::size(ExpectedFields)));
    EXPECT_EQ(findZAVField(""), nullptr);
    EXPECT_EQ(findZAVField("nDOB"), nullptr);
}

// Spot-checks one field per region and the last entries of the point sets and blocks, where an
// offset slip earlier in the layout would show most.
TEST(ZAVRecordLayout, EncodesEveryFieldAtItsBytesAndOnlyThere) {
    const ZAVRecord record = everyFieldSet();
    const QByteArray bytes = encodeRecord(record);
    ASSERT_EQ(bytes.size(), 1352);

    EXPECT_EQ(le16(bytes, 0), record.nLength);
    EXPECT_EQ(le32(bytes, 4), record.lSignature);
    EXPECT_EQ(le32(bytes, 12), record.lChecksum);
    EXPECT_EQ(le32(bytes, 16), record.lReserved);
    EXPECT_EQ(le16(bytes, 24), record.nAppRevision);
    EXPECT_EQ(le32(bytes, 404), record.crHairRGB);
    EXPECT_EQ(le16(bytes, 572), record.nGender);
    EXPECT_EQ(le32(bytes, 776), record.lCountry);
    EXPECT_EQ(le16(bytes, 788), record.bMailList);
    EXPECT_EQ(le32(bytes, 796), record.lUnits);
    EXPECT_EQ(le16(bytes, 808), record.nHipOrLeg);
    EXPECT_EQ(le32(bytes, 872), record.uidSpectacles);
    EXPECT_EQ(le16(bytes, 1248), record.nBlocks);
    EXPECT_EQ(le32(bytes, 1348), record.lSignature2);
    // Texts: UTF-16 little-endian from the field's first byte.
    EXPECT_EQ(le16(bytes, 440), record.szFirstName[0].unicode());
    EXPECT_EQ(le16(bytes, 574 + 2), record.szEmailName[1].unicode());
    EXPECT_EQ(le16(bytes, 820), record.szMaskAlias[0].unicode());
    // Point sets: nScale, nCount, then entries of uidID, nX, nY, nTag, padding.
    for (const auto& [offset, set] :
         {std::pair{876, &record.FrontPoints}, std::pair{1000, &record.LeftPoints},
          std::pair{1124, &record.RightPoints}}) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(le16(bytes, offset), set->nScale);
        EXPECT_EQ(le16(bytes, offset + 2), set->nCount);
        const ZAVPoint& last = set->points[9];
        // Each point entry is 12 bytes: uidID at +0, nX at +4, nY at +6, nTag at +8 and two
        // padding bytes at +10, so entry 9 starts 108 bytes after the count.
        EXPECT_EQ(le32(bytes, offset + 4 + 108), last.uidID);
        EXPECT_EQ(le16(bytes, offset + 4 + 112), last.nX);
        EXPECT_EQ(le16(bytes, offset + 4 + 114), last.nY);
        EXPECT_EQ(le16(bytes, offset + 4 + 116), last.nTag);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(le16(bytes, offset + 4 + 12 * i + 10), 0) << "padding of entry " << i;
    }
    EXPECT_EQ(le32(bytes, 1252 + 84), record.Blocks[7].lType);
    EXPECT_EQ(le32(bytes, 1252 + 88), record.Blocks[7].lOffset);
    EXPECT_EQ(le32(bytes, 1252 + 92), record.Blocks[7].lLength);

    // Reserved and padding bytes stay 0, and everything reads back.
    for (const ZAVField& field : ZAVFields()) {
        if (!field.name.empty())
            continue;
        for (int i = field.offset; i < field.offset + field.width; ++i)
            EXPECT_EQ(bytes[i], '\0') << "reserved byte " << i;
    }
    // A full round trip must return the record unchanged, so no field overlaps another or loses
    // bits.
    EXPECT_EQ(decodeRecord(bytes), record);
}

// Expects InitHeader to write length 1352 (0x0548), signature, version 1.1, lReserved 1 and app
// version 1.2.53 (0x35 at byte 24). It also resets lChecksum from 99 to 0, writes the second
// signature at 1348 and leaves szFirstName alone.
TEST(ZAVRecordLayout, InitHeaderWritesTheHeaderAndNothingElse) {
    ZAVRecord record;
    record.szFirstName = QStringLiteral("Ann");
    record.lChecksum = 99;
    InitHeader(record, {1, 2, 53});
    const QByteArray bytes = encodeRecord(record);
    EXPECT_EQ(bytes.left(26).toHex(' '), QByteArray("48 05 00 00 5a 41 56 00 01 00 01 00 00 00 00 "
                                                    "00 01 00 00 00 01 00 02 00 35 00"));
    EXPECT_EQ(bytes.mid(1348).toHex(), QByteArray("5a415600"));
    EXPECT_EQ(record.szFirstName, QStringLiteral("Ann"));
    EXPECT_EQ(ThisAppVersion().major, 1);
}

// A text is trimmed of spaces only, then cut to capacity − 2 units without splitting a surrogate
// pair. So with capacity 21, 25 characters keep 19, and 18 units plus a pair (20) keep only the
// 18, while 17 plus a pair (19) fit whole.
TEST(ZAVRecordText, StoresTrimmedAndCutAndReadsUpToTheFirstZero) {
    const QString surrogatePair = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two units
    const struct {
        const char* what;
        QString text;
        int capacity;
        QString stored;
    } cases[] = {
        {"fits", "Ann", 21, "Ann"},
        {"25 characters keep 19", QString(25, u'x'), 21, QString(19, u'x')},
        {"120 characters keep 99", QString(120, u'e'), 101, QString(99, u'e')},
        {"spaces trimmed, inner kept", "  Ann  Lee  ", 21, "Ann  Lee"},
        {"only spaces", "    ", 21, ""},
        {"trimmed before the cut", " " + QString(19, u'y') + " ", 21, QString(19, u'y')},
        {"no half character at the cut", QString(18, u'a') + surrogatePair, 21, QString(18, u'a')},
        {"a whole pair fits", QString(17, u'a') + surrogatePair, 21,
         QString(17, u'a') + surrogatePair},
        {"tabs are not spaces", "\tA\t", 21, "\tA\t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(storedText(c.text, c.capacity), c.stored);
        // The field is pre-filled with 0x7f so the check below shows that writeTextField zeroes
        // every unit after the text.
        QByteArray field(c.capacity * 2, '\x7f');
        writeTextField(field.data(), c.capacity, c.text);
        EXPECT_EQ(readTextField(field.constData(), c.capacity), c.stored);
        // For "Ann" in 21 units, the last 2 × (21 − 3) = 36 bytes must be zero.
        EXPECT_EQ(field.right(2 * (c.capacity - c.stored.size())),
                  QByteArray(2 * (c.capacity - c.stored.size()), '\0'));
    }
}

TEST(ZAVRecordText, ReadingStopsAtZeroAndAtTheFieldsEnd) {
    QByteArray field(42, '\0');
    qToLittleEndian<quint16>('A', field.data());
    qToLittleEndian<quint16>('B', field.data() + 4); // after the 0 unit: not read
    // The zero unit at bytes 2–3 ends the text, so the 'B' written after it is never read.
    EXPECT_EQ(readTextField(field.constData(), 21), QStringLiteral("A"));

    // A hostile field with no 0 unit at all: all 21 units and not one more.
    QByteArray full(44, 'Q');
    // With no zero unit the read takes exactly 21 units (each 0x5151 from two 'Q' bytes) and
    // leaves the buffer's last two bytes unread.
    EXPECT_EQ(readTextField(full.constData(), 21), QString(21, QChar(0x5151)));
}

// encodeRecord cuts and trims every text field: 25 F keep 19, 120 m after two spaces keep 99, and
// the padded alias loses its spaces.
TEST(ZAVRecordText, EncodingAppliesTheRuleToEveryTextField) {
    ZAVRecord record;
    record.szFirstName = QString(25, u'F');
    record.szEmailName = "  " + QString(120, u'm');
    record.szMaskAlias = " alias ";
    const ZAVRecord back = decodeRecord(encodeRecord(record));
    EXPECT_EQ(back.szFirstName, QString(19, u'F'));
    EXPECT_EQ(back.szEmailName, QString(99, u'm'));
    EXPECT_EQ(back.szMaskAlias, QStringLiteral("alias"));
}

// Bytes missing from short input read as zero; the two bytes 48 05 alone give nLength 1352.
TEST(ZAVRecordLayout, ShortInputDecodesAsZeros) {
    EXPECT_EQ(decodeRecord(QByteArray()), ZAVRecord{});
    const QByteArray start = QByteArray::fromHex("4805000000");
    EXPECT_EQ(decodeRecord(start).nLength, 1352);
    EXPECT_EQ(decodeRecord(start).lSignature, 0);
}

// ZAVWordSum adds little-endian 16-bit words modulo 65536, taking an odd last byte as a low byte.
// So "abc" gives 0x6261 + 0x63 = 0x62C4, and ffff ffff gives 0x1FFFE, kept as 0xFFFE.
TEST(ZAVChecksum, WordSumAndStamp) {
    EXPECT_EQ(ZAVWordSum("abc"), 0x62C4);
    EXPECT_EQ(ZAVWordSum(""), 0);
    // Carried across pieces of even length, the odd byte only at the end.
    EXPECT_EQ(ZAVWordSum("c", ZAVWordSum("ab")), 0x62C4);
    EXPECT_EQ(ZAVWordSum(QByteArray::fromHex("ffffffff")), 0xFFFE);

    ZAVRecord record;
    InitHeader(record);
    QByteArray file = encodeRecord(record) + QByteArray::fromHex("0102030405");
    // StampZAV stores in lChecksum the value that brings the word sum of the whole file, trailing
    // bytes included, to 0.
    StampZAV(file);
    EXPECT_EQ(ZAVWordSum(file), 0);
    const ZAVField* checksum = findZAVField("lChecksum");
    EXPECT_EQ(le16(file, checksum->offset + 2), 0) << "the upper half stays 0";

    // A file whose sum is already 0 gets the checksum 0.
    setField(file, "lChecksum", 0, false);
    const quint16 sum = ZAVWordSum(file);
    setField(file, "nAppRevision", qint16(quint16(record.nAppRevision - sum)), false);
    ASSERT_EQ(ZAVWordSum(file), 0);
    StampZAV(file);
    EXPECT_EQ(le32(file, checksum->offset), 0);
}
