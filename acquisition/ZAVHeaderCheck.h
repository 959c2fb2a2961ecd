#pragma once

#include "acquisition/ZAVRecord.h"

#include <cstdint>
#include <optional>

namespace stoupe {

// A header that a reader refuses, as the numbered error it raises.
struct ZAVHeaderError {
    static constexpr const char* Source = "ReadZAV";
    static constexpr uint32_t WrongSignature = 0x80040201;
    static constexpr uint32_t WrongSecondSignature = 0x80040202;
    static constexpr uint32_t WrongLength = 0x80040203;
    static constexpr uint32_t WrongVersion = 0x80040204;
    static constexpr uint32_t WrongMinorVersion = 0x80040205;

    uint32_t number = 0;
    const char* description = ""; // e.g. "ZAV V1 Wrong Signature"

    // The load result it gives: 5 for the first signature, 7 for the others.
    int32_t resultCode() const;
};

// Checks, in this order, the first signature, the second signature, nLength,
// nVersion and nMinorVersion, and reports the first that is wrong. The
// writer's version, lReserved and the reserved bytes are not checked.
std::optional<ZAVHeaderError> ValidateZAVHeader(const ZAVRecord& record);

} // namespace stoupe
