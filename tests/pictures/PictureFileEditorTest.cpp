// PictureFile's read for the point editor: shown from a reduced decode, the
// full-size pixels decoded only when they are needed.
#include "pictures/ExifOrientation.h"
#include "pictures/PictureFile.h"
#include "pictures/PictureFixtures.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace stoupe;
using namespace stoupe::test;

namespace {

// Gives each test two temporary folders. m_temp is handed to TempFolderScope, and keptFiles counts
// the "orv*.jp" files found there. Inputs go to m_out, so they are never counted as kept files.
class PictureFileEditorTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so m_temp exists before m_scope reads its path, and
    // m_scope is destroyed before both folders.
    PictureFileEditorTest() : m_scope(m_temp.path()) {}
    // Writes the bytes under m_out and returns their path; calling again with the same name
    // overwrites the earlier file, as each broken-file row does.
    QString file(const QByteArray& bytes, const QString& name = "in.jpg") const {
        writeFile(m_out.filePath(name), bytes);
        return m_out.filePath(name);
    }
    QStringList keptFiles() const {
        return QDir(m_temp.path()).entryList({"orv*.jp"}, QDir::Files);
    }

    QTemporaryDir m_temp;
    QTemporaryDir m_out;
    TempFolderScope m_scope;
};

TEST_F(PictureFileEditorTest, ShowsReducedKeepsTheBytesAndDecodesFullSizeOnDemand) {
    const QByteArray jpeg = encodeJpeg(patternPicture(1600, 1200), 90);
    PictureFile picture;
    std::shared_ptr<EditorPhoto> shown;
    // The shown picture is asked for at 200 by 150, an eighth of 1600 by 1200 in each direction,
    // while fullSize still reports the full dimensions.
    ASSERT_EQ(picture.ReadJPEGForEditor(file(jpeg), {200, 150}, shown), ImagingStatus::Ok);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->picture().size(), QSize(200, 150));
    EXPECT_EQ(shown->fullSize(), QSize(1600, 1200));
    EXPECT_FALSE(picture.Empty_());
    // Without an orientation tag the kept file holds the input bytes unchanged.
    EXPECT_EQ(readFile(picture.KeptPath()), jpeg);

    // Passing the kept bytes on needs no pixels.
    ASSERT_EQ(picture.WriteJPEG(m_out.filePath("copy.jpg"), false, false), PictureWrite::Written);
    EXPECT_EQ(readFile(m_out.filePath("copy.jpg")), jpeg);
    // A crop does: the full-size picture is decoded for it.
    int32_t x = -1, y = -1;
    ASSERT_EQ(picture.WriteCroppedJPEG(m_out.filePath("crop.jpg"), 100, 100, 500, 400, x, y, false),
              PictureWrite::Written);
    // After the crop, Picture() holds the full-size pixels.
    EXPECT_EQ(picture.Picture().size(), QSize(1600, 1200));

    // Empty_(true) drops the picture and deletes the kept file, as the next three checks confirm.
    picture.Empty_(true);
    EXPECT_TRUE(picture.Empty_());
    EXPECT_TRUE(picture.Picture().isNull());
    EXPECT_TRUE(keptFiles().isEmpty());
}

TEST_F(PictureFileEditorTest, PhoneOrientationIsShownUprightAndKeptTurned) {
    // Orientation 6 in a little-endian EXIF block, so the 640 by 480 pixels are reported as 480 by
    // 640.
    const QByteArray jpeg = withExifOrientation(encodeJpeg(patternPicture(640, 480), 90), 6, false);
    PictureFile picture;
    std::shared_ptr<EditorPhoto> shown;
    ASSERT_EQ(picture.ReadJPEGForEditor(file(jpeg), {100, 100}, shown), ImagingStatus::Ok);
    EXPECT_EQ(shown->fullSize(), QSize(480, 640));
    const QByteArray kept = readFile(picture.KeptPath());
    // The kept bytes differ from the input and carry orientation 1, so they are already upright.
    EXPECT_NE(kept, jpeg);
    EXPECT_EQ(FindExifOrientation(kept).value, 1);
    // Turned clockwise: the red corner block is now at the top right.
    EXPECT_TRUE(
        closeTo(shown->picture().pixel(shown->picture().width() - 4, 4), qRgb(255, 0, 0), 60));
    // Picture() is the upright full-size picture as well.
    EXPECT_EQ(picture.Picture().size(), QSize(480, 640));
}

TEST_F(PictureFileEditorTest, BrokenFilesLeaveNothing) {
    const QByteArray jpeg = encodeJpeg(noisePicture(320, 240), 95);
    struct Row {
        const char* name;
        QByteArray bytes;
        int32_t status;
    };
    // Each row pairs damaged input with the status the read must return.
    const Row rows[] = {
        {"truncated", jpeg.left(jpeg.size() / 2), ImagingStatus::CorruptJPEG},
        {"empty", QByteArray(), ImagingStatus::EmptyData},
        {"a bitmap named .jpg", encodeBmp24(patternPicture(8, 8), false), ImagingStatus::NotJPEG},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh PictureFile for every row keeps one row's state out of the next.
        PictureFile picture;
        std::shared_ptr<EditorPhoto> shown;
        EXPECT_EQ(picture.ReadJPEGForEditor(file(row.bytes), {100, 100}, shown), row.status);
        EXPECT_EQ(shown, nullptr);
        EXPECT_TRUE(picture.Empty_());
        EXPECT_TRUE(keptFiles().isEmpty());
    }
    // A path that was never written gives CannotReadFile.
    PictureFile picture;
    std::shared_ptr<EditorPhoto> shown;
    EXPECT_EQ(picture.ReadJPEGForEditor(m_out.filePath("missing.jpg"), {100, 100}, shown),
              ImagingStatus::CannotReadFile);
}

} // namespace
