#pragma once

// The byte layout of the acquisition record: every field's offset and width.
// Nothing else in the program writes an offset down; the encoder, the decoder,
// zavtool's dump and build and the tests all walk this table.

#include "acquisition/ZAVRecord.h"

#include <span>
#include <string_view>
#include <variant>

namespace stoupe {

using ZAVBlockTable = std::array<ZAVBlock, ZAVRecord::MaxBlocks>;

// The record member a field is kept in; none for reserved and padding bytes,
// which are written as 0 and ignored when read.
using ZAVMember =
    std::variant<std::monostate, qint16 ZAVRecord::*, qint32 ZAVRecord::*, QString ZAVRecord::*,
                 ZAVPointSet ZAVRecord::*, ZAVBlockTable ZAVRecord::*>;

// One visitor out of a lambda per kind of member, for std::visit on a ZAVMember.
template <class... Ts> struct Visitor : Ts... { using Ts::operator()...; };
// Spelled out for compilers without deduction for aggregates.
template <class... Ts> Visitor(Ts...) -> Visitor<Ts...>;

struct ZAVField {
    std::string_view name; // the member's name; "" for reserved and padding bytes
    int offset;
    int width; // in bytes; a text field holds width / 2 UTF-16 units
    ZAVMember member;
};

// The record's fields in file order; together they cover bytes 0 to 1351
// without gap or overlap. All numbers are little-endian.
std::span<const ZAVField> ZAVFields();
// The field of that name, or null.
const ZAVField* findZAVField(std::string_view name);

// Inside a point set (124 bytes): nScale, nCount, then ten 12-byte entries of
// uidID, nX, nY, nTag and two bytes of padding.
namespace ZAVPointSetLayout {
constexpr int nScale = 0;
constexpr int nCount = 2;
constexpr int Entries = 4;
constexpr int EntrySize = 12;
constexpr int uidID = 0;
constexpr int nX = 4;
constexpr int nY = 6;
constexpr int nTag = 8;
constexpr int Size = Entries + ZAVPointSet::MaxPoints * EntrySize;
} // namespace ZAVPointSetLayout

// Inside a block entry (12 bytes): lType, lOffset, lLength.
namespace ZAVBlockLayout {
constexpr int lType = 0;
constexpr int lOffset = 4;
constexpr int lLength = 8;
constexpr int EntrySize = 12;
} // namespace ZAVBlockLayout

} // namespace stoupe
