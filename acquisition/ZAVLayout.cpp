/*
 * Holds the one table of field offsets and widths, and proves at compile time that the fields
 * cover the 1352-byte record end to end. It also gives access to the table as a span or to a
 * single named field. Record encoding and decoding walk this table and dispatch on each field's
 * member kind.
 */
#include "acquisition/ZAVLayout.h"

#include <algorithm>

namespace stoupe {

namespace {

using R = ZAVRecord;

// Entries must stay in file order, and each offset must equal the previous offset plus its width.
// Unnamed entries with an empty member are reserved or padding bytes. A new field therefore has to
// take bytes from an unnamed neighbour.
constexpr ZAVField Fields[] = {
    {"nLength", 0, 2, &R::nLength},
    {"", 2, 2, {}},
    {"lSignature", 4, 4, &R::lSignature},
    {"nVersion", 8, 2, &R::nVersion},
    {"nMinorVersion", 10, 2, &R::nMinorVersion},
    {"lChecksum", 12, 4, &R::lChecksum},
    {"lReserved", 16, 4, &R::lReserved},
    {"nAppMajor", 20, 2, &R::nAppMajor},
    {"nAppMinor", 22, 2, &R::nAppMinor},
    {"nAppRevision", 24, 2, &R::nAppRevision},
    {"", 26, 374, {}},
    {"crHeadRGB", 400, 4, &R::crHeadRGB},
    {"crHairRGB", 404, 4, &R::crHairRGB},
    {"crSpectaclesRGB", 408, 4, &R::crSpectaclesRGB},
    {"", 412, 28, {}},
    {"szFirstName", 440, 42, &R::szFirstName},
    {"szLastName", 482, 42, &R::szLastName},
    {"szNickName", 524, 42, &R::szNickName},
    {"nDOBDay", 566, 2, &R::nDOBDay},
    {"nDOBMonth", 568, 2, &R::nDOBMonth},
    {"nDOBYear", 570, 2, &R::nDOBYear},
    {"nGender", 572, 2, &R::nGender},
    {"szEmailName", 574, 202, &R::szEmailName},
    {"lCountry", 776, 4, &R::lCountry},
    {"lUseFor", 780, 4, &R::lUseFor},
    {"lShopFor", 784, 4, &R::lShopFor},
    {"bMailList", 788, 2, &R::bMailList},
    {"", 790, 2, {}},
    {"lBuild", 792, 4, &R::lBuild},
    {"lUnits", 796, 4, &R::lUnits},
    {"", 800, 2, {}},
    {"nHeight", 802, 2, &R::nHeight},
    {"nWaist", 804, 2, &R::nWaist},
    {"nChest", 806, 2, &R::nChest},
    {"nHipOrLeg", 808, 2, &R::nHipOrLeg},
    {"", 810, 10, {}},
    {"szMaskAlias", 820, 42, &R::szMaskAlias},
    {"", 862, 2, {}},
    {"uidHead", 864, 4, &R::uidHead},
    {"uidHair", 868, 4, &R::uidHair},
    {"uidSpectacles", 872, 4, &R::uidSpectacles},
    {"FrontPoints", 876, ZAVPointSetLayout::Size, &R::FrontPoints},
    {"LeftPoints", 1000, ZAVPointSetLayout::Size, &R::LeftPoints},
    {"RightPoints", 1124, ZAVPointSetLayout::Size, &R::RightPoints},
    {"nBlocks", 1248, 2, &R::nBlocks},
    {"", 1250, 2, {}},
    {"Blocks", 1252, ZAVRecord::MaxBlocks* ZAVBlockLayout::EntrySize, &R::Blocks},
    {"lSignature2", 1348, 4, &R::lSignature2},
};

// Keeps a running offset, so each entry must start where the last one ended and have a positive
// width. For example, Blocks starts at 1252 with 8 × 12 = 96 bytes and ends at 1348, and
// lSignature2 then ends at 1352, which equals Size.
constexpr bool fieldsTileTheRecord() {
    int next = 0;
    for (const ZAVField& field : Fields) {
        if (field.offset != next || field.width <= 0)
            return false;
        next += field.width;
    }
    return next == ZAVRecord::Size;
}
// If the check fails, the build stops, so a broken layout never reaches run time.
static_assert(fieldsTileTheRecord(), "the record's fields must cover 1352 bytes without gaps");

} // namespace

std::span<const ZAVField> ZAVFields() {
    return Fields;
}

const ZAVField* findZAVField(std::string_view name) {
    // An empty name is refused because every padding entry has an empty name, and a lookup must
    // not return one of them.
    if (name.empty())
        return nullptr;
    const auto found = std::find_if(std::begin(Fields), std::end(Fields),
                                    [&](const ZAVField& field) { return field.name == name; });
    // Scans the table in order, and the first entry with a matching name is returned.
    return found == std::end(Fields) ? nullptr : &*found;
}

} // namespace stoupe
