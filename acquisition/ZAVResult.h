#pragma once

#include <cstdint>

namespace stoupe {

// Result codes of reading and writing acquisition files (0 is success). The
// wizard turns them into messages with ZAVMessages.h.
namespace ZAVResult {
constexpr int32_t Ok = 0;
// Reading.
constexpr int32_t FileMissing = 2;       // no file of that name
constexpr int32_t NotOpened = 3;         // cannot be opened (in use, no rights, not a regular file)
constexpr int32_t HeaderUnreadable = 4;  // the header cannot be read
constexpr int32_t WrongSignature = 5;    // the first signature is wrong (also: 1352 bytes or fewer)
constexpr int32_t NotReadWhole = 6;      // the file cannot be read whole
constexpr int32_t WrongVersion = 7;      // second signature, length, version or minor version wrong
constexpr int32_t WordSumNotZero = 8;    // the file's word sum is not 0
constexpr int32_t OtherFault = 9;        // nBlocks outside 0..8, nCount outside 0..10, ...
constexpr int32_t BlockUnreadable = 10;  // a block lies outside the file or cannot be read
constexpr int32_t BlockUndecodable = 11; // a block's bytes do not decode into a picture
constexpr int32_t FrontPointsWithoutPicture = 12;
constexpr int32_t LeftPointsWithoutPicture = 13;
constexpr int32_t RightPointsWithoutPicture = 14;
// Writing and building the upload image.
constexpr int32_t NotCreated = 15; // the new file cannot be created
constexpr int32_t NotWritten = 16; // writing the new file failed (disk full?)
// An editor misses a point object; in upload mode also: a point is not placed.
constexpr int32_t PointDataNotFound = 17;
// A photograph's JPEG could not be added; the detail number says why.
constexpr int32_t PhotographNotAdded = 18;
constexpr int32_t NotReopened = 19; // kept for the wizard's own flows; the core does not produce it
constexpr int32_t NotReplaced = 20; // the finished file could not take the target's place
constexpr int32_t NotReread = 21;   // kept for the wizard's own flows; the core does not produce it
constexpr int32_t OutOfMemory = 22; // no memory for the file's bytes
} // namespace ZAVResult

// What the writer does with the points of the editors.
enum class ZAVWriteMode {
    Upload = 1,  // every point of a view with a photograph must be placed
    Save = 2,    // placed points only
    Compare = 3, // placed points only; nothing is written, block lengths are 0
};

} // namespace stoupe
