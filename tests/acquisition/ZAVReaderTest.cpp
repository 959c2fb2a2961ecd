// Reading whole files: a round trip through the program's own photograph
// holders, and every way a file is refused.
#include "acquisition/ZAVReader.h"
#include "ZAVTestSupport.h"
#include "acquisition/ZAVSave.h"
#include "pictures/PictureFixtures.h"
#include "wizard/PictureFilePhotograph.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace stoupe;
using namespace stoupe::test;

namespace {

// m_scope points TempFolderScope at m_temp, so the photograph holders keep their copies there and
// keptFiles() can check that they are gone. The test's own input and output files go to m_out
// instead.
class ZAVReader : public ::testing::Test {
protected:
    ZAVReader() : m_scope(m_temp.path()) {}

    QString path(const QString& name) const { return m_out.filePath(name); }
    // Looks only in the scoped temporary folder, for regular files whose names match orv*.
    QStringList keptFiles() const { return QDir(m_temp.path()).entryList({"orv*"}, QDir::Files); }

    // A saved acquisition: a front and a profile photograph with points.
    QByteArray savedFile(bool rightProfile = true) {
        // The two JPEGs differ in size, quality and kind (the profile one progressive), so a block
        // read into the wrong photograph shows.
        writeFile(path("front.jpg"), m_frontJpeg);
        writeFile(path("profile.jpg"), m_profileJpeg);
        PictureFile front, profile;
        EXPECT_EQ(front.ReadJPEG(path("front.jpg")), 0);
        EXPECT_EQ(profile.ReadJPEG(path("profile.jpg")), 0);
        const PictureFilePhotograph frontHolder(front), profileHolder(profile);
        ZAVAcquisition acquisition;
        acquisition.record.szFirstName = QStringLiteral("Zoë");
        acquisition.record.uidHead = 5100;
        // Save mode stores both front points; for the profile it keeps the placed 23300 and skips
        // the unplaced 23301, so the profile set has nCount 1.
        acquisition.front = {&frontHolder, {placed(13300, 12.25f, 30, 7), placed(13301, 40, 2)}};
        acquisition.profile = {&profileHolder, {placed(23300, 5, 6), unplaced(23301)}};
        // False makes the profile a left one, stored as block type 6002, as
        // LeftPointsWithoutAProfilePicture relies on.
        acquisition.RightProfile = rightProfile;
        int32_t detail = 0;
        EXPECT_EQ(WriteZAVFile(path("saved.zav"), acquisition, true, ZAVWriteMode::Save, detail),
                  0);
        return readFile(path("saved.zav"));
    }

    QTemporaryDir m_temp;
    QTemporaryDir m_out;
    TempFolderScope m_scope;
    const QByteArray m_frontJpeg = encodeJpeg(patternPicture(48, 64), 80);
    const QByteArray m_profileJpeg = encodeJpeg(patternPicture(40, 64), 70, JpegKind::Progressive);
};

} // namespace

TEST_F(ZAVReader, ReadsBackWhatWasSaved) {
    const QByteArray file = savedFile();
    {
        // The result lives in this block so its photograph holders are destroyed before
        // keptFiles() is checked after it.
        ZAVReadResult read = ReadZAVFile(path("saved.zav"), PictureFilePhotographs());
        ASSERT_EQ(read.code, 0);
        EXPECT_FALSE(read.headerError);
        const ZAVContents& contents = read.contents;
        EXPECT_EQ(contents.record, decodeRecord(file));
        EXPECT_EQ(contents.record.szFirstName, QStringLiteral("Zoë"));
        EXPECT_TRUE(contents.RightProfile);
        EXPECT_FALSE(contents.LeftIgnored);
        EXPECT_EQ(contents.record.RightPoints.nCount, 1);

        // The photographs hold the JPEGs they were read from, byte for byte.
        ASSERT_TRUE(contents.front && contents.profile);
        // The casts hold because the reads are given PictureFilePhotographs(), whose holders are
        // PictureFilePhotograph objects.
        auto& front = static_cast<PictureFilePhotograph&>(*contents.front);
        auto& profile = static_cast<PictureFilePhotograph&>(*contents.profile);
        EXPECT_EQ(readFile(front.picture().KeptPath()), m_frontJpeg);
        EXPECT_EQ(readFile(profile.picture().KeptPath()), m_profileJpeg);
        EXPECT_EQ(front.picture().Picture().size(), QSize(48, 64));
        std::unique_ptr<PictureFile> taken = front.take();
        ASSERT_TRUE(taken);
        EXPECT_FALSE(taken->Empty_());

        // Reference ids 13300–13302 cover both stored front ids; 12.25 survives only to within the
        // scale's rounding, hence EXPECT_NEAR.
        QVector<ReferenceFeaturePoint> frontSet(3);
        for (int i = 0; i < 3; ++i)
            frontSet[i].uidID = 13300 + i;
        const auto points = decodePointSet(contents.record.FrontPoints, frontSet);
        ASSERT_TRUE(points);
        ASSERT_EQ(points->size(), 2);
        EXPECT_NEAR((*points)[0].posx, 12.25, 0.01);
        EXPECT_EQ((*points)[0].nTag, 7);
    }
    EXPECT_TRUE(keptFiles().isEmpty()) << "the holders' temporary files go with them";

    // In memory the same.
    EXPECT_EQ(ReadZAVBytes(file, PictureFilePhotographs()).code, 0);
}

// Each case edits a copy of one valid file and expects a code. Header damage also carries a
// ZAVHeaderError number; every other failure carries none. Edits made through field and at yield
// their own codes, while raw byte changes read as corrupt (8).
TEST_F(ZAVReader, RefusesEveryDamageWithItsCode) {
    const QByteArray valid = savedFile();
    const ZAVRecord record = decodeRecord(valid);
    // frontAt is where the front photograph's bytes start. block0 is the first 12-byte block
    // entry, holding type, offset and length at +0, +4 and +8. frontCount is the front point set's
    // nCount.
    const qint32 frontAt = record.Blocks[0].lOffset;
    const int block0 = findZAVField("Blocks")->offset;
    const int frontCount = findZAVField("FrontPoints")->offset + ZAVPointSetLayout::nCount;
    using Edit = std::function<void(QByteArray&)>;
    auto field = [](const char* name, qint32 value) -> Edit {
        return [=](QByteArray& file) { setField(file, name, value); };
    };
    auto at = [](int offset, qint32 value, int width = 4) -> Edit {
        return [=](QByteArray& file) { setAt(file, offset, value, width); };
    };
    const struct {
        const char* what;
        Edit edit;
        int32_t code;
        uint32_t error;
    } cases[] = {
        {"exactly 1352 bytes", [](QByteArray& f) { f.truncate(1352); }, 5, 0x80040201},
        {"empty", [](QByteArray& f) { f.clear(); }, 5, 0x80040201},
        {"first signature", field("lSignature", 0x0056415B), 5, 0x80040201},
        {"second signature", field("lSignature2", 0x00564158), 7, 0x80040202},
        {"length", field("nLength", 1351), 7, 0x80040203},
        {"version 2", field("nVersion", 2), 7, 0x80040204},
        {"minor version 0", field("nMinorVersion", 0), 7, 0x80040205},
        {"a photograph byte changed",
         [&](QByteArray& f) { f[frontAt + 40] = char(f[frontAt + 40] ^ 1); }, 8, 0},
        {"a name unit changed", [](QByteArray& f) { f[441] = char(f[441] ^ 0x10); }, 8, 0},
        {"nBlocks 9", field("nBlocks", 9), 9, 0},
        {"nBlocks -1", field("nBlocks", -1), 9, 0},
        {"nCount 11", at(frontCount, 11, 2), 9, 0},
        {"nCount -1", at(frontCount, -1, 2), 9, 0},
        {"block beyond the end", at(block0 + 4, qint32(valid.size()) - 10), 10, 0},
        {"negative offset", at(block0 + 4, -1), 10, 0},
        {"huge length", at(block0 + 8, 0x7FFFFFFF), 10, 0},
        {"offset and length overflow",
         [&](QByteArray& f) {
             // Each value fits alone, but their sum passes the 32-bit range; the block must still
             // be refused with 10.
             at(block0 + 4, 0x7FFFFFF0)(f);
             at(block0 + 8, 0x7FFFFFF0)(f);
         },
         10, 0},
        {"block that is not a JPEG", at(block0 + 4, 0), 11, 0},
        {"empty block", at(block0 + 8, 0), 11, 0},
        {"front points, front block of another type", at(block0, 7000), 12, 0},
        {"right points, no profile block", at(block0 + 12, 7000), 14, 0},
        {"a type 7000 block is skipped",
         [&](QByteArray& f) {
             // A third entry of type 7000 with an impossible length is added and nBlocks raised to
             // 3 to include it. The read still succeeds, so a block of that type is passed over
             // without its bounds being refused.
             at(block0 + 24, 7000)(f);
             at(block0 + 32, 0x7FFFFFFF)(f);
             field("nBlocks", 3)(f);
         },
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray file = valid;
        c.edit(file);
        writeFile(path("damaged.zav"), file);
        // Every case is read from disk and from memory, and both paths must give the same code and
        // header error.
        for (const bool fromDisk : {true, false}) {
            SCOPED_TRACE(fromDisk ? "file" : "bytes");
            const ZAVReadResult read =
                fromDisk ? ReadZAVFile(path("damaged.zav"), PictureFilePhotographs())
                         : ReadZAVBytes(file, PictureFilePhotographs());
            EXPECT_EQ(read.code, c.code);
            EXPECT_EQ(read.headerError ? read.headerError->number : 0u, c.error);
            // A refused file returns nothing partial: no photograph holders and a default record.
            if (c.code != 0) {
                EXPECT_FALSE(read.contents.front || read.contents.profile) << "nothing partial";
                EXPECT_EQ(read.contents.record, ZAVRecord{});
            }
        }
    }
    // No kept photograph file outlives the reads, successful or refused.
    EXPECT_TRUE(keptFiles().isEmpty());
    EXPECT_STREQ(ZAVHeaderError::Source, "ReadZAV");
}

// With a left profile the second block is type 6002. Setting the first block's type to 0 leaves
// the front points without their block (12). Retyping the second block to 7000 leaves the left
// points without a profile block (13), where right points give 14 in the test above.
TEST_F(ZAVReader, LeftPointsWithoutAProfilePicture) {
    QByteArray file = savedFile(false);
    ASSERT_EQ(decodeRecord(file).Blocks[1].lType, 6002);
    setField(file, "Blocks", 0); // the front block becomes type 0; front points then lack it
    EXPECT_EQ(ReadZAVBytes(file, PictureFilePhotographs()).code, 12);
    file = savedFile(false);
    setAt(file, findZAVField("Blocks")->offset + 12, 7000);
    EXPECT_EQ(ReadZAVBytes(file, PictureFilePhotographs()).code, 13);
}

// A third block of type 6002 reusing the front photograph's bytes is added, and LeftPoints is
// copied from FrontPoints. The reader must keep the right profile, set LeftIgnored and report no
// left points.
TEST_F(ZAVReader, WithBothProfileSidesTheRightOneIsTaken) {
    QByteArray file = savedFile(true);
    ZAVRecord record = decodeRecord(file);
    // A left profile block (the front photograph's bytes) after the right one,
    // with left points of its own.
    record.Blocks[2] = {6002, record.Blocks[0].lOffset, record.Blocks[0].lLength};
    record.nBlocks = 3;
    record.LeftPoints = record.FrontPoints;
    file.replace(0, ZAVRecord::Size, encodeRecord(record));
    // The record bytes changed, so the file is stamped again; otherwise the read would report a
    // corrupt file rather than exercise the two profile blocks.
    StampZAV(file);
    ZAVReadResult read = ReadZAVBytes(file, PictureFilePhotographs());
    ASSERT_EQ(read.code, 0);
    EXPECT_TRUE(read.contents.LeftIgnored);
    EXPECT_TRUE(read.contents.RightProfile);
    EXPECT_EQ(read.contents.leftPoints().nCount, 0);
    auto& profile = static_cast<PictureFilePhotograph&>(*read.contents.profile);
    EXPECT_EQ(readFile(profile.picture().KeptPath()), m_profileJpeg);
}

// Starts from a stamped header-only file with two trailing bytes. Incrementing any byte outside
// the five header fields that have their own codes must make the read fail as corrupt (8). This
// includes lChecksum itself and the bytes after the record.
TEST_F(ZAVReader, AnySingleByteChangedOutsideTheCheckedFieldsIsCorrupt) {
    ZAVRecord record;
    InitHeader(record);
    QByteArray valid = encodeRecord(record) + QByteArray(2, '\0');
    StampZAV(valid);
    ASSERT_EQ(ReadZAVBytes(valid, bytesPhotographs()).code, 0);
    QSet<int> checked;
    for (const char* name : {"nLength", "lSignature", "nVersion", "nMinorVersion", "lSignature2"}) {
        const ZAVField* field = findZAVField(name);
        for (int i = 0; i < field->width; ++i)
            checked.insert(field->offset + i);
    }
    for (int i = 0; i < valid.size(); ++i) {
        if (checked.contains(i))
            continue;
        QByteArray file = valid;
        file[i] = char(file[i] + 1);
        ASSERT_EQ(ReadZAVBytes(file, bytesPhotographs()).code, 8) << "byte " << i;
    }
}

// A missing path gives 2. An existing folder or FIFO gives 3, and the FIFO read is expected to
// return rather than wait for a writer.
TEST_F(ZAVReader, FilesThatCannotBeOpened) {
    EXPECT_EQ(ReadZAVFile(path("missing.zav"), PictureFilePhotographs()).code, 2);
    // A folder, and a named pipe that no one writes to (opening it would wait).
    ASSERT_TRUE(QDir(m_out.path()).mkdir("folder.zav"));
    ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe.zav")).constData(), 0600), 0);
    for (const char* name : {"folder.zav", "pipe.zav"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadZAVFile(path(name), PictureFilePhotographs()).code, 3);
    }
}
