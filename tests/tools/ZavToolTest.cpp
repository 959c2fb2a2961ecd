// zavtool check, dump and build, run as a command.
#include "acquisition/ZAVChecksum.h"
#include "acquisition/ZAVReader.h"
#include "pictures/PictureFixtures.h"
#include "support/CommandRun.h"
#include "wizard/PictureFilePhotograph.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace stoupe;
using namespace stoupe::test;

namespace {

// Runs the built zavtool program, whose path is fixed at build time, allowing each run up to 60
// seconds before its output and exit code are taken.
CommandRun zavtool(const QStringList& args) {
    return RunCommand(QStringLiteral(STOUPE_ZAVTOOL_COMMAND), args, 60000);
}

class ZavTool : public ::testing::Test {
protected:
    // Each test starts with a JPEG front picture and a description. The description pads the first
    // name with spaces, sets the profile photograph to null, and still gives one profile point.
    ZavTool() : m_scope(m_temp.path()) {
        writeFile(path("front.jpg"), m_jpeg);
        writeFile(path("description.json"), R"({
            "fields": {"szFirstName": "  Ann  ", "szEmailName": "ann@example.org",
                       "nDOBYear": 1975, "lCountry": 40012, "crHairRGB": 16711935,
                       "uidHead": 5100, "uidHair": 100, "uidSpectacles": 9100},
            "front": "front.jpg", "profile": null, "rightProfile": false,
            "points": {"front": [[13300, 12.5, 20, 1], [13301, 31, 47, 2]],
                       "profile": [[18300, 3, 4, 5]]}})");
    }
    QString path(const QString& name) const { return m_out.filePath(name); }
    // Builds the described file and returns its bytes.
    QByteArray built() {
        // Uses EXPECT rather than ASSERT because gtest's ASSERT needs a void function. After a
        // failed build, this still reads whatever built.zav holds.
        EXPECT_EQ(zavtool({"build", path("description.json"), path("built.zav")}).status, 0);
        return readFile(path("built.zav"));
    }

    // m_temp must stay declared before m_scope, because members are built in declaration order and
    // m_scope's initializer uses m_temp's path.
    QTemporaryDir m_temp, m_out;
    TempFolderScope m_scope;
    // A 32 by 48 pattern encoded at quality 85, whose exact bytes are later compared against the
    // built file.
    const QByteArray m_jpeg = encodeJpeg(patternPicture(32, 48), 85);
};

} // namespace

// The reader must accept the built file. The first name comes back trimmed, fields missing from
// the description are 0, and the profile point is dropped because there is no profile photograph.
TEST_F(ZavTool, BuildWritesWhatTheReaderLoads) {
    const QByteArray file = built();
    ZAVReadResult read = ReadZAVBytes(file, PictureFilePhotographs());
    ASSERT_EQ(read.code, 0);
    const ZAVRecord& record = read.contents.record;
    EXPECT_EQ(record.szFirstName, QStringLiteral("Ann"));
    EXPECT_EQ(record.nDOBYear, 1975);
    EXPECT_EQ(record.crHairRGB, 16711935);
    EXPECT_EQ(record.nGender, 0) << "fields not given are 0";
    // lReserved is 1 though the description never sets it, so the builder supplies it.
    EXPECT_EQ(record.lReserved, 1);
    EXPECT_EQ(record.FrontPoints.nCount, 2);
    EXPECT_EQ(record.LeftPoints.nCount, 0) << "no profile photograph, no profile points";
    EXPECT_EQ(record.nBlocks, 1);
    // The first block's data starts at offset 1352 in this file, as the dump test's lOffset of
    // 1352 also expects, and the JPEG must sit there byte for byte.
    EXPECT_EQ(file.mid(1352, m_jpeg.size()), m_jpeg) << "the JPEG goes in as it was read";
    EXPECT_FALSE(read.contents.profile);
}

TEST_F(ZavTool, CheckPrintsTheLoadResult) {
    // Makes four files from one build. One is intact and one has byte 500 changed. One has its
    // version set to 2 and passed through StampZAV, so the expected report is the wrong version
    // rather than corruption. The last keeps only the first 1352 bytes.
    const QByteArray valid = built();
    QByteArray corrupt = valid;
    corrupt[500] = char(corrupt[500] + 1);
    QByteArray version = valid;
    version[8] = 2;
    StampZAV(version);
    writeFile(path("valid.zav"), valid);
    writeFile(path("corrupt.zav"), corrupt);
    writeFile(path("version.zav"), version);
    writeFile(path("short.zav"), valid.left(1352));
    const struct {
        const char* file;
        int status;
        const char* line;
    } cases[] = {
        {"valid.zav", 0, "0 OK"},
        {"corrupt.zav", 1, "8 Unable to load file/File seems to be corrupt"},
        {"version.zav", 1, "7 Unable to load file/File is the wrong version for this program"},
        {"short.zav", 1, "5 Unable to load file/File is not recognised"},
        {"missing.zav", 1, "2 Unable to load file/File does not exist"},
    };
    // Each check must print exactly one line of load code and message, exiting 0 only for the
    // intact file and 1 for every failure, including a missing file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const CommandRun run = zavtool({"check", path(c.file)});
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, QString::fromUtf8(c.line) + "\n");
    }
}

// dump must still print the record as JSON despite the change at byte 500. It must refuse, with
// status 1 and no output, a file cut short and a missing file.
TEST_F(ZavTool, DumpShowsTheRecordEvenOfADamagedFile) {
    QByteArray file = built();
    file[500] = char(file[500] + 1); // no longer intact: dumped all the same
    writeFile(path("damaged.zav"), file);
    const CommandRun run = zavtool({"dump", path("damaged.zav")});
    ASSERT_EQ(run.status, 0);
    QJsonParseError error;
    const QJsonObject dump = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    EXPECT_EQ(dump["szFirstName"].toString(), QStringLiteral("Ann"));
    EXPECT_EQ(dump["szEmailName"].toString(), QStringLiteral("ann@example.org"));
    EXPECT_EQ(dump["lCountry"].toInt(), 40012);
    EXPECT_EQ(dump["nDOBYear"].toInt(), 1975);
    EXPECT_EQ(dump["nVersion"].toInt(), 1);
    EXPECT_EQ(dump["nBlocks"].toInt(), 1);
    const QJsonArray blocks = dump["Blocks"].toArray();
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks[0].toObject()["lType"].toInt(), 6001);
    EXPECT_EQ(blocks[0].toObject()["lOffset"].toInt(), 1352);
    EXPECT_EQ(blocks[0].toObject()["lLength"].toInt(), m_jpeg.size());
    const QJsonObject front = dump["FrontPoints"].toObject();
    EXPECT_EQ(front["nCount"].toInt(), 2);
    // The expected scale is 32000 / 47, which is 680 by integer division, and the second point's y
    // of 47 is expected stored as 47 * 680 = 31960.
    EXPECT_EQ(front["nScale"].toInt(), 32000 / 47);
    const QJsonArray points = front["points"].toArray();
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points[1].toObject()["uidID"].toInt(), 13301);
    EXPECT_EQ(points[1].toObject()["nY"].toInt(), 47 * (32000 / 47));
    EXPECT_EQ(dump["LeftPoints"].toObject()["points"].toArray().size(), 0);

    // left(1352) keeps every byte before the block data, so the header is complete but the JPEG is
    // gone.
    writeFile(path("short.zav"), file.left(1352));
    for (const QString& name : {QStringLiteral("short.zav"), QStringLiteral("missing.zav")}) {
        SCOPED_TRACE(name.toStdString());
        const CommandRun refused = zavtool({"dump", path(name)});
        EXPECT_EQ(refused.status, 1);
        EXPECT_TRUE(refused.out.isEmpty());
    }
}

// Every bad description must exit 1 and print nothing, while a save into a missing folder prints
// its code and message. An empty object "{}" builds successfully.
TEST_F(ZavTool, BuildRefusesBadDescriptionsAndReportsFailedSaves) {
    const struct {
        const char* what;
        QByteArray description;
        QString out;
        int status;
        const char* line;
    } cases[] = {
        {"not JSON", "{", path("a.zav"), 1, ""},
        {"unknown field", R"({"fields": {"nShoeSize": 3}})", path("a.zav"), 1, ""},
        {"a header field", R"({"fields": {"nVersion": 2}})", path("a.zav"), 1, ""},
        {"out of range", R"({"fields": {"nDOBDay": 40000}})", path("a.zav"), 1, ""},
        {"a fraction", R"({"fields": {"lCountry": 1.5}})", path("a.zav"), 1, ""},
        {"a text as number", R"({"fields": {"szLastName": 4}})", path("a.zav"), 1, ""},
        {"not a JPEG", R"({"front": "description.json"})", path("a.zav"), 1, ""},
        {"bad point", R"({"points": {"front": [[1, 2, 3]]}})", path("a.zav"), 1, ""},
        {"folder missing", "{}", path("no/such/a.zav"), 1,
         "15 Unable to save file/Cannot create file\n"},
        {"nothing given", "{}", path("a.zav"), 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path("description.json"), c.description);
        const CommandRun run = zavtool({"build", path("description.json"), c.out});
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, QString::fromUtf8(c.line));
    }
    // a.zav was last written by the "nothing given" case, so a description with no fields,
    // pictures or points yields 1354 bytes.
    EXPECT_EQ(readFile(path("a.zav")).size(), 1354);
    // A build without an output path and an unknown command both exit 2, distinct from the 1 of a
    // refused file.
    EXPECT_EQ(zavtool({"build", path("description.json")}).status, 2);
    EXPECT_EQ(zavtool({"list", path("a.zav")}).status, 2);
}
