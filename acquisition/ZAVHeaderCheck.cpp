/*
 * Turns a decoded header into the first rule it breaks, given as a numbered error with its
 * description. resultCode then maps that error to the load result the reader reports.
 */
#include "acquisition/ZAVHeaderCheck.h"

#include "acquisition/ZAVResult.h"

namespace stoupe {

int32_t ZAVHeaderError::resultCode() const {
    // The first signature is the only check that maps to WrongSignature. The second signature, the
    // length and both versions all map to WrongVersion.
    return number == WrongSignature ? ZAVResult::WrongSignature : ZAVResult::WrongVersion;
}

std::optional<ZAVHeaderError> ValidateZAVHeader(const ZAVRecord& record) {
    using E = ZAVHeaderError;
    if (record.lSignature != ZAVRecord::Signature)
        return E{E::WrongSignature, "ZAV V1 Wrong Signature"};
    if (record.lSignature2 != ZAVRecord::Signature)
        return E{E::WrongSecondSignature, "ZAV V1 Wrong Second Signature"};
    if (record.nLength != ZAVRecord::Size)
        return E{E::WrongLength, "ZAV V1 Wrong Length"};
    if (record.nVersion != 1)
        return E{E::WrongVersion, "ZAV V1 Wrong Version"};
    if (record.nMinorVersion != 1)
        return E{E::WrongMinorVersion, "ZAV V1 Wrong Minor Version"};
    // An empty result means all five checks passed.
    return std::nullopt;
}

} // namespace stoupe
