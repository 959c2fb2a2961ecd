// Building a whole file in the three modes: blocks, padding, point sets,
// stamping, failures.
#include "acquisition/ZAVWriter.h"
#include "ZAVTestSupport.h"
#include "acquisition/ZAVMessages.h"
#include "acquisition/ZAVSave.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace stoupe;
using namespace stoupe::test;

namespace {

// This acquisition sets a few record fields and has no photographs or points, so a Save build of
// it is the header alone.
ZAVAcquisition gathered() {
    ZAVAcquisition acquisition;
    acquisition.record.szFirstName = QStringLiteral("Ann");
    acquisition.record.nDOBYear = 1975;
    acquisition.record.uidHair = 100;
    return acquisition;
}

// Because detail starts at -7, the check below proves that a successful build sets it to 0 rather
// than leaving it alone.
QByteArray build(const ZAVAcquisition& acquisition, ZAVWriteMode mode, bool stamp = true) {
    QByteArray image;
    int32_t detail = -7;
    EXPECT_EQ(BuildZAVImage(acquisition, mode, stamp, image, detail), 0);
    EXPECT_EQ(detail, 0);
    return image;
}

} // namespace

TEST(ZAVWriter, HeaderOnlyFileIs1354BytesAndStamped) {
    const QByteArray file = build(gathered(), ZAVWriteMode::Save);
    // The 1352-byte record ends at p = 1352. Since 1352 mod 4 = 0, only the final 2 zero bytes
    // follow, which gives 1354.
    ASSERT_EQ(file.size(), 1354);
    EXPECT_EQ(file.right(2), QByteArray(2, '\0'));
    // Stamping sets the checksum so that the word sum over the whole file comes to zero.
    EXPECT_EQ(ZAVWordSum(file), 0);
    const ZAVRecord record = decodeRecord(file);
    EXPECT_EQ(record.nBlocks, 0);
    EXPECT_EQ(record.szFirstName, QStringLiteral("Ann"));
    EXPECT_EQ(record.nDOBYear, 1975);
    // lReserved and the application version are filled in by the writer, not by the caller.
    EXPECT_EQ(record.lReserved, 1);
    EXPECT_EQ(record.nAppMajor, ThisAppVersion().major);

    // Unstamped, the checksum field is 0. Equality from byte 16 onwards shows that the stamp
    // changes nothing past the first 16 bytes.
    const QByteArray unstamped = build(gathered(), ZAVWriteMode::Save, false);
    EXPECT_EQ(decodeRecord(unstamped).lChecksum, 0);
    EXPECT_EQ(unstamped.mid(16), file.mid(16));
}

TEST(ZAVWriter, BlocksAndPaddingFollowTheFileLength) {
    // p: the length when the padding is written; (p mod 4) zero bytes follow
    // each view, (p mod 4) + 2 end the file.
    const struct {
        // front and profile are JPEG lengths, with 0 meaning an empty photograph. profileAt is the
        // expected offset of the profile block, and length is the expected file size.
        qsizetype front, profile;
        qint32 profileAt;
        qsizetype length;
    } cases[] = {
        {5001, 0, 0, 6358},    // 6353 +1 = 6354, +2 (no profile) = 6356, +0+2 = 6358
        {5001, 3, 6354, 6362}, // 6354 + 3 = 6357, +1 = 6358, +2+2 = 6362
        {0, 6, 1352, 1362},    // no front: 1352 + 6 = 1358, +2 = 1360, +0+2 = 1362
        {4, 4, 1356, 1362},    // 1356, 1360, +0+2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.front << " + " << c.profile);
        // An empty byte string makes Empty_() true, and no block is then expected for that view;
        // nBlocks must equal the number of blocks checked.
        const BytesPhotograph front(c.front ? fakeJpeg(c.front) : QByteArray());
        const BytesPhotograph profile(c.profile ? fakeJpeg(c.profile, 'p') : QByteArray());
        ZAVAcquisition acquisition = gathered();
        acquisition.front.photograph = &front;
        acquisition.profile.photograph = &profile;
        const QByteArray file = build(acquisition, ZAVWriteMode::Save);
        EXPECT_EQ(file.size(), c.length);
        const ZAVRecord record = decodeRecord(file);
        int entry = 0;
        if (c.front) {
            // The front block, type 6001, starts directly after the 1352-byte record.
            EXPECT_EQ(record.Blocks[0], (ZAVBlock{6001, 1352, qint32(c.front)}));
            EXPECT_EQ(file.mid(1352, c.front), front.jpeg());
            ++entry;
        }
        if (c.profile) {
            // The profile block starts after the front's padding. Its type is 6003 because
            // gathered() leaves the default profile side, which gives the same type the next test
            // expects for a right profile.
            EXPECT_EQ(record.Blocks[size_t(entry)],
                      (ZAVBlock{6003, c.profileAt, qint32(c.profile)}));
            EXPECT_EQ(file.mid(c.profileAt, c.profile), profile.jpeg());
            ++entry;
        }
        EXPECT_EQ(record.nBlocks, entry);
        EXPECT_EQ(ZAVWordSum(file), 0);
    }
}

TEST(ZAVWriter, PointSetsGoWithTheirPhotographsAndSide) {
    // none holds no bytes, so it counts as a missing photograph.
    const BytesPhotograph front(fakeJpeg(10)), profile(fakeJpeg(12)), none;
    EditorPoints points{placed(1, 50, 60), placed(2, 100, 10)};
    const struct {
        const char* what;
        const BytesPhotograph* front;
        const BytesPhotograph* profile;
        bool right;
        qint16 frontCount, leftCount, rightCount;
        qint32 profileType;
    } cases[] = {
        {"right profile", &front, &profile, true, 2, 0, 2, 6003},
        {"left profile", &front, &profile, false, 2, 2, 0, 6002},
        {"no front photograph: no front points", &none, &profile, true, 0, 0, 2, 6003},
        {"no photographs at all", nullptr, &none, false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ZAVAcquisition acquisition = gathered();
        // Both views get the same two placed points. Which counts appear depends only on which
        // photographs exist and on RightProfile, which chooses the left or right point set.
        acquisition.front = {c.front, points};
        acquisition.profile = {c.profile, points};
        acquisition.RightProfile = c.right;
        // Upload and Compare must agree on the point counts and the profile block's type.
        for (const ZAVWriteMode mode : {ZAVWriteMode::Upload, ZAVWriteMode::Compare}) {
            const ZAVRecord record = decodeRecord(build(acquisition, mode));
            EXPECT_EQ(record.FrontPoints.nCount, c.frontCount);
            EXPECT_EQ(record.LeftPoints.nCount, c.leftCount);
            EXPECT_EQ(record.RightPoints.nCount, c.rightCount);
            // The last used block entry holds the profile type. With no blocks, entry 0 is read
            // and must be 0.
            EXPECT_EQ(record.Blocks[size_t(record.nBlocks > 0 ? record.nBlocks - 1 : 0)].lType,
                      c.profileType);
        }
    }
}

TEST(ZAVWriter, CompareModeIsTheRecordWithEmptyBlocks) {
    const BytesPhotograph front(fakeJpeg(5001)), profile(fakeJpeg(77));
    ZAVAcquisition acquisition = gathered();
    acquisition.front = {&front, {placed(1, 3, 4)}};
    acquisition.profile = {&profile, {placed(2, 5, 6), unplaced(3)}};
    // Compare bytes are the record alone. Block lengths are 0 and offsets sit at 1352, and the
    // checksum is unstamped. Two acquisitions thus compare equal regardless of JPEG contents,
    // while any record choice still shows.
    const QByteArray compared = CompareRecordBytes(acquisition);
    ASSERT_EQ(compared.size(), 1352);
    const ZAVRecord record = decodeRecord(compared);
    EXPECT_EQ(record.nBlocks, 2);
    EXPECT_EQ(record.Blocks[0], (ZAVBlock{6001, 1352, 0}));
    EXPECT_EQ(record.Blocks[1], (ZAVBlock{6003, 1352, 0}));
    EXPECT_EQ(record.lChecksum, 0);
    // The unplaced point is left out, so the right set counts one.
    EXPECT_EQ(record.RightPoints.nCount, 1);

    // The same acquisition compares equal; a changed choice does not.
    EXPECT_EQ(CompareRecordBytes(acquisition), compared);
    acquisition.record.uidHair = 101;
    EXPECT_NE(CompareRecordBytes(acquisition), compared);

    // An editor that misses a point object gives nothing to compare.
    acquisition.front.points.append(std::nullopt);
    EXPECT_TRUE(CompareRecordBytes(acquisition).isEmpty());
}

// Length, checksum, block table and point counts are all computed by the writer, so stale values
// left in the caller's record must not change a single byte.
TEST(ZAVWriter, TheWritersOwnFieldsIgnoreWhatTheCallerLeftInThem) {
    ZAVAcquisition acquisition = gathered();
    acquisition.record.nLength = 7;
    acquisition.record.lChecksum = 1234;
    acquisition.record.nBlocks = 5;
    acquisition.record.Blocks[3] = {6001, 1, 2};
    acquisition.record.LeftPoints.nCount = 4;
    ZAVAcquisition clean = gathered();
    EXPECT_EQ(build(acquisition, ZAVWriteMode::Save), build(clean, ZAVWriteMode::Save));
}

TEST(ZAVWriter, FailuresGiveTheirCodeAndNoBytes) {
    BytesPhotograph failing(fakeJpeg(300));
    failing.failWith = 1040;
    ZAVAcquisition acquisition = gathered();
    acquisition.front.photograph = &failing;
    // Starting from "old" shows that a failed build clears the image rather than leaving the
    // earlier content.
    QByteArray image = "old";
    int32_t detail = 0;
    EXPECT_EQ(BuildZAVImage(acquisition, ZAVWriteMode::Save, true, image, detail),
              ZAVResult::PhotographNotAdded);
    EXPECT_EQ(detail, 1040);
    EXPECT_TRUE(image.isEmpty());
    // The detail code follows the text on a new line in parentheses.
    EXPECT_EQ(SaveErrorText(ZAVResult::PhotographNotAdded, detail),
              QStringLiteral("File error whilst processing data (disk full?)\n ( 1040)"));

    const BytesPhotograph front(fakeJpeg(30));
    acquisition.front = {&front, {placed(1, 1, 1), unplaced(2)}};
    // Upload mode treats an unplaced point as an error with detail 0, whereas Save mode, below,
    // stores only the placed points.
    EXPECT_EQ(BuildUploadImage(acquisition, image, detail), ZAVResult::PointDataNotFound);
    EXPECT_EQ(detail, 0);
    EXPECT_EQ(BuildZAVImage(acquisition, ZAVWriteMode::Save, true, image, detail), 0)
        << "save mode stores the placed points only";
    EXPECT_EQ(decodeRecord(image).FrontPoints.nCount, 1);
}

TEST(ZAVWriter, UploadImageEqualsTheFileWrittenInUploadMode) {
    QTemporaryDir folder;
    const BytesPhotograph front(fakeJpeg(5001)), profile(fakeJpeg(4099, 'q'));
    ZAVAcquisition acquisition = gathered();
    acquisition.front = {&front, {placed(13300, 10.5f, 20), placed(13301, 300, 200)}};
    acquisition.profile = {&profile, {placed(18300, 1, 2)}};
    // This case uses a left profile, so the file written to disk checks the left point set as
    // well.
    acquisition.RightProfile = false;

    QByteArray image;
    int32_t detail = 0;
    ASSERT_EQ(BuildUploadImage(acquisition, image, detail), 0);
    const QString path = folder.filePath("upload.zav");
    ASSERT_EQ(WriteZAVFile(path, acquisition, true, ZAVWriteMode::Upload, detail), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file written in Upload mode must match the in-memory upload image byte for byte, stamp
    // included.
    EXPECT_EQ(file.readAll(), image);
    EXPECT_EQ(ZAVWordSum(image), 0);
}

TEST(ZAVMessages, LoadAndSaveTexts) {
    EXPECT_EQ(LoadErrorHeading(), QStringLiteral("Unable to load file"));
    EXPECT_EQ(SaveErrorHeading(), QStringLiteral("Unable to save file"));
    EXPECT_EQ(LoadErrorText(8), QStringLiteral("File seems to be corrupt"));
    EXPECT_EQ(LoadErrorText(9), QStringLiteral("Undetermined error"));
    EXPECT_EQ(LoadErrorText(14), QStringLiteral("File has right point data, but no picture"));
    EXPECT_EQ(SaveErrorText(17, 0), QStringLiteral("Internal Error: Point data not found"));
    // A non-zero detail appears with a space where a plus sign would go, as in " ( 1040)" against
    // "(-1)". With code 17 and detail 0 nothing is appended.
    EXPECT_EQ(SaveErrorText(19, -1), QStringLiteral("Cannot reopen file just written\n (-1)"));
    EXPECT_EQ(SaveErrorText(3, 0), QStringLiteral("Undetermined error"));
}
