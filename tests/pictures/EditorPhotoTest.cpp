/*
 * Tests EditorPhoto's reduced JPEG decoding and its point mapping. chooseScale picks a scale in
 * eighths, fromJPEG decodes at the scale the requested detail needs, and ensureDetail decodes
 * again at a larger scale when more detail is asked for. Damaged data is refused with a status.
 * FPEditorModel must place points in full-size pixels even when only a reduced picture is shown.
 */
#include "pictures/EditorPhoto.h"
#include "pictures/FPEditorModel.h"
#include "pictures/ImagingComponent.h"

#include "pictures/PictureFixtures.h"

#include <gtest/gtest.h>

using stoupe::EditorPhoto;
using stoupe::FPEditorModel;
namespace ImagingStatus = stoupe::ImagingStatus;
namespace test = stoupe::test;

namespace {

TEST(EditorPhoto, ChoosesTheSmallestScaleThatGivesEnoughDetail) {
    struct Row {
        double detail;
        int num, denom;
    };
    // The smallest n/8 at or above the detail wins: 0.3 needs 3/8 and 0.876 needs 8/8, and
    // anything above 1 stays at 1/1.
    const Row rows[] = {
        {0.05, 1, 8}, {0.125, 1, 8}, {0.126, 1, 4}, {0.25, 1, 4}, {0.3, 3, 8},
        {0.5, 1, 2},  {0.8, 7, 8},   {0.876, 1, 1}, {1.0, 1, 1},  {2.5, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.detail);
        int num = 0, denom = 0;
        EditorPhoto::chooseScale(QSize(6000, 4000), row.detail, num, denom);
        // Cross-multiplying accepts an unreduced answer, such as 4/8 for 1/2.
        EXPECT_EQ(num * row.denom, row.num * denom) << num << "/" << denom;
    }
}

TEST(EditorPhoto, DecodesReducedAndGrowsOnlyWhenAskedForMoreDetail) {
    const QByteArray jpeg = test::encodeJpeg(test::patternPicture(803, 401), 90);
    int32_t status = -1;
    auto photo = EditorPhoto::fromJPEG(jpeg, 0.1, status);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(status, ImagingStatus::Ok);
    EXPECT_EQ(photo->fullSize(), QSize(803, 401));
    // 803 / 8 = 100.375 rounds up to 101, and 401 / 8 = 50.125 rounds up to 51.
    EXPECT_EQ(photo->picture().size(), QSize(101, 51)); // 1/8, rounded up
    EXPECT_TRUE(photo->ensureDetail(0.6));
    // 0.6 needs 5/8, and 803 × 5 / 8 = 501.875 rounds up to 502.
    EXPECT_EQ(photo->picture().width(), 502); // 5/8
    EXPECT_TRUE(photo->ensureDetail(0.1));
    EXPECT_EQ(photo->picture().width(), 502); // kept: detailed enough
    EXPECT_TRUE(photo->ensureDetail(3));
    EXPECT_EQ(photo->picture().size(), QSize(803, 401));
    // Asking for more than full detail stops at the full picture, at scale 1.
    EXPECT_DOUBLE_EQ(photo->scale(), 1.0);
    // The red corner block is where it is in the full picture.
    EXPECT_TRUE(test::closeTo(photo->picture().pixel(10, 10), qRgb(255, 0, 0), 40));

    // A CMYK JPEG decoded at 4/8 gives 80 by 40, and the red corner survives the colour conversion
    // within the looser tolerance.
    const QImage cmyk = [&] {
        int32_t s = 0;
        auto p = EditorPhoto::fromJPEG(
            test::encodeJpeg(test::patternPicture(160, 80), 90, test::JpegKind::Cmyk), 0.5, s);
        return p ? p->picture() : QImage();
    }();
    ASSERT_FALSE(cmyk.isNull());
    EXPECT_EQ(cmyk.size(), QSize(80, 40));
    EXPECT_TRUE(test::closeTo(cmyk.pixel(4, 4), qRgb(255, 0, 0), 60));
}

TEST(EditorPhoto, RefusesBrokenJpegsEvenAtTheSmallestScale) {
    const QByteArray jpeg = test::encodeJpeg(test::noisePicture(640, 480), 95);
    struct Row {
        const char* name;
        QByteArray bytes;
        int32_t status;
    };
    // Each kind of bad input has its own status: a cut-off JPEG, bytes that are not a JPEG at all,
    // and no bytes.
    const Row rows[] = {
        {"truncated", jpeg.left(jpeg.size() * 2 / 3), ImagingStatus::CorruptJPEG},
        {"not a JPEG", QByteArray("GIF89a....."), ImagingStatus::NotJPEG},
        {"empty", QByteArray(), ImagingStatus::EmptyData},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int32_t status = -1;
        EXPECT_EQ(EditorPhoto::fromJPEG(row.bytes, 0.1, status), nullptr);
        EXPECT_EQ(status, row.status);
    }
    EXPECT_EQ(EditorPhoto::fromImage(QImage()), nullptr);
}

// The reduced decode judges damage as a full load does: harmless warnings
// pass, scans cut short do not.
TEST(EditorPhoto, ReducedDecodeLoadsWholePicturesWhateverTheWarnings) {
    // The same noise picture is encoded baseline and progressive, and the fixture helpers then
    // damage or pad copies of it.
    const QByteArray baseline = test::encodeJpeg(test::noisePicture(640, 480), 90);
    const QByteArray progressive =
        test::encodeJpeg(test::noisePicture(640, 480), 90, test::JpegKind::Progressive);
    const struct {
        const char* name;
        QByteArray bytes;
        bool loads;
    } rows[] = {
        {"bytes before the frame header", test::withBytesBeforeFrame(baseline), true},
        {"no end marker", test::withoutEndMarker(baseline), true},
        {"progressive without end marker", test::withoutEndMarker(progressive), true},
        {"last bytes of the scan cut", baseline.chopped(14), false},
        {"progressive without its last scan", test::withoutLastScan(progressive), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.bytes.isEmpty());
        int32_t status = -1;
        const auto photo = EditorPhoto::fromJPEG(row.bytes, 0.1, status);
        // A picture is returned exactly when the status is Ok.
        EXPECT_EQ(photo != nullptr, row.loads);
        EXPECT_EQ(status, row.loads ? ImagingStatus::Ok : ImagingStatus::CorruptJPEG);
    }
}

// The editor works in full-size pixels whatever scale is decoded: a click on
// the last pixel of a reduced view lands on the full-size photograph's edge.
TEST(EditorPhoto, PointAtTheFarEdgeOfAReducedDecodeIsAtTheFullSizeEdge) {
    int32_t status = -1;
    // Detail 0.125 gives 1/8, so the 1600-wide picture decodes 200 wide.
    auto photo = EditorPhoto::fromJPEG(test::encodeJpeg(test::patternPicture(1600, 1200), 85),
                                       0.125, status);
    ASSERT_NE(photo, nullptr);
    ASSERT_EQ(photo->picture().width(), 200);
    FPEditorModel model;
    model.setInnerSize({200, 150});
    model.setEditMode(true);
    // Point 1 starts unplaced, and the edit-mode click at the far corner of the 200 by 150 view
    // places it.
    model.AddPoint({});
    // The model gets the full size, not the reduced picture's, so clicks are scaled up by 8, and
    // 199.5 of 200 lands near x 1596.
    model.setPicture(photo->fullSize());
    model.mouseDown(FPEditorModel::LeftButton, 199.5, 149.5);
    const auto* point = model.GetPoint(1);
    ASSERT_TRUE(point->bVisible);
    EXPECT_NEAR(point->posx, 1598, 2.0);
    EXPECT_NEAR(point->posY, 1198, 2.0);
    // The point must stay on the photograph, at most the last pixel index 1599 by 1199.
    EXPECT_LE(point->posx, 1599);
    EXPECT_LE(point->posY, 1199);
}

} // namespace
