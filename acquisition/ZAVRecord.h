#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>

namespace stoupe {

// One placed feature point as a file stores it: its coordinates are the
// picture coordinates multiplied by the set's nScale.
struct ZAVPoint {
    qint32 uidID = 0;
    qint16 nX = 0;
    qint16 nY = 0;
    qint16 nTag = 0;
    bool operator==(const ZAVPoint&) const = default;
};

// The feature points of one view. Entries beyond nCount are zero.
struct ZAVPointSet {
    static constexpr int MaxPoints = 10;
    qint16 nScale = 0;
    qint16 nCount = 0;
    std::array<ZAVPoint, MaxPoints> points{};
    bool operator==(const ZAVPointSet&) const = default;
};

// Where one photograph's JPEG bytes lie in the file.
struct ZAVBlock {
    static constexpr qint32 Front = 6001;
    static constexpr qint32 LeftProfile = 6002;
    static constexpr qint32 RightProfile = 6003;
    qint32 lType = 0;
    qint32 lOffset = 0; // from the start of the file
    qint32 lLength = 0; // 0 in a record built without a file
    bool operator==(const ZAVBlock&) const = default;
};

// The acquisition record: everything entered in the wizard, the feature
// points and the table of photograph blocks, as one plain value. Encoded it
// is the fixed 1352-byte block that opens every acquisition file; the byte
// layout lives in ZAVLayout.h alone. A new record is all zero.
//
// Texts are held as given. Encoding stores them by the record's text rule
// (ZAVText.h): trimmed of spaces and cut to the field's capacity.
struct ZAVRecord {
    static constexpr int Size = 1352;
    static constexpr int MaxBlocks = 8;
    // "ZAV" and a zero byte, read as a little-endian 32-bit number.
    static constexpr qint32 Signature = 0x0056415A;

    qint16 nLength = 0;
    qint32 lSignature = 0;
    qint16 nVersion = 0;
    qint16 nMinorVersion = 0;
    qint32 lChecksum = 0; // makes the file's word sum 0; 0 in an unstamped file
    qint32 lReserved = 0; // always 1
    qint16 nAppMajor = 0; // version of the program that wrote the record
    qint16 nAppMinor = 0;
    qint16 nAppRevision = 0;

    qint32 crHeadRGB = 0; // colours: red in the low byte; the head's is always 0
    qint32 crHairRGB = 0;
    qint32 crSpectaclesRGB = 0;
    QString szFirstName;
    QString szLastName;
    QString szNickName;
    qint16 nDOBDay = 0;   // 1..31, 0 not chosen
    qint16 nDOBMonth = 0; // 1..12, 0 not chosen
    qint16 nDOBYear = 0;  // 1900..2001, 1899 not chosen
    qint16 nGender = 0;   // 1 male, 2 female, 0 not chosen
    QString szEmailName;
    qint32 lCountry = 0; // text identifiers of the chosen list items
    qint32 lUseFor = 0;
    qint32 lShopFor = 0;
    qint16 bMailList = 0; // -1: the user did not keep himself off the mailing list
    qint32 lBuild = 0;
    qint32 lUnits = 0; // 15 imperial, 0 metric; only bit 0 counts
    qint16 nHeight = 0;
    qint16 nWaist = 0;
    qint16 nChest = 0;
    qint16 nHipOrLeg = 0; // inside leg for a man, hip otherwise
    QString szMaskAlias;
    qint32 uidHead = 0; // picture identifiers of the choices
    qint32 uidHair = 0;
    qint32 uidSpectacles = 0;

    ZAVPointSet FrontPoints;
    ZAVPointSet LeftPoints;
    ZAVPointSet RightPoints;
    qint16 nBlocks = 0; // used entries of Blocks
    std::array<ZAVBlock, MaxBlocks> Blocks{};
    qint32 lSignature2 = 0;

    bool operator==(const ZAVRecord&) const = default;
};

// The program's version as the header records it.
struct ZAVAppVersion {
    qint16 major = 0;
    qint16 minor = 0;
    qint16 revision = 0;
};
// The version of this build.
ZAVAppVersion ThisAppVersion();

// Gives a record its header: length, both signatures, version 1.1, the
// reserved 1, the writing program's version and a zero checksum. No other
// field is touched.
void InitHeader(ZAVRecord& record, ZAVAppVersion version = ThisAppVersion());

// The record's 1352 bytes. Reserved and padding bytes are 0.
QByteArray encodeRecord(const ZAVRecord& record);
// The record held by the first 1352 bytes; fewer bytes read as a record whose
// missing bytes are 0. Nothing is checked (see ZAVHeaderCheck.h).
ZAVRecord decodeRecord(QByteArrayView bytes);

} // namespace stoupe
