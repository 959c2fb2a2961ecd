/*
 * Tests the picture holder and the palette class against Qt images made in memory. Loading a
 * picture gives its width and height and the half-width values derived from it, and an empty image
 * gives nothing. A picture loaded with its mask flag set draws centred on a painter with pure
 * black left out. A palette object lends an 8-bit screen's colour table to an indexed destination
 * and gives the old table back when it goes out of scope.
 */
#include "pictures/clsPicAndDCs.h"

#include <gtest/gtest.h>

#include <QPainter>

using stoupe::clsPalette;
using stoupe::clsPicAndDCs;

namespace {

TEST(clsPicAndDCs, HalfSizesRoundHalvesToEvenAndReachTwoFurther) {
    struct Row {
        int size, half, plusOne;
    };
    // Odd sizes halve to a .5 that rounds to the even neighbour: 7 gives 3.5, then 4; 5 gives 2.5,
    // then 2; 101 gives 50.5, then 50. The plus-one value is two above the half in every row.
    const Row rows[] = {{101, 50, 52}, {7, 4, 6}, {5, 2, 4}, {21, 10, 12}, {1, 0, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        clsPicAndDCs pic;
        // The height is two more than the width, so a mix-up of the two axes fails the Width or
        // Height check.
        QImage image(row.size, row.size + 2, QImage::Format_RGB32);
        image.fill(Qt::white);
        ASSERT_TRUE(pic.MakeMemDCFromPicture(image, nullptr, false));
        EXPECT_EQ(pic.Width(), float(row.size));
        EXPECT_EQ(pic.halfWidth(), row.half);
        EXPECT_EQ(pic.HalfWidthPlusOne(), row.plusOne);
        EXPECT_EQ(pic.Height(), float(row.size + 2));
    }
}

TEST(clsPicAndDCs, NoPictureMakesNothing) {
    clsPicAndDCs pic;
    // The mask flag is set, yet an empty image still leaves the bitmap, the picture and the mask
    // all empty.
    EXPECT_FALSE(pic.MakeMemDCFromPicture(QImage(), nullptr, true));
    EXPECT_TRUE(pic.DCBitmap().isNull());
    EXPECT_TRUE(pic.Pic().isNull());
    EXPECT_FALSE(pic.hasMask());
}

TEST(clsPicAndDCs, PureBlackIsTransparentWhenStampedAndNearBlackIsNot) {
    QImage marker(5, 5, QImage::Format_RGB32);
    marker.fill(Qt::black);
    marker.setPixel(2, 2, qRgb(255, 255, 255));
    marker.setPixel(0, 0, qRgb(1, 0, 0)); // near black: opaque
    clsPicAndDCs pic;
    ASSERT_TRUE(pic.MakeMemDCFromPicture(marker, nullptr, true));
    QImage photo(20, 20, QImage::Format_RGB32);
    photo.fill(qRgb(200, 30, 30));
    {
        QPainter painter(&photo);
        pic.BitBltTransparentCentered(painter, 10, 10); // top left at (8, 8)
    }
    EXPECT_EQ(photo.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(photo.pixel(8, 8), qRgb(1, 0, 0));
    EXPECT_EQ(photo.pixel(9, 10), qRgb(200, 30, 30)); // black background: the photo shows
    EXPECT_EQ(photo.pixel(12, 12), qRgb(200, 30, 30));
    // (7, 7) lies just outside the marker, so it keeps the photo's colour.
    EXPECT_EQ(photo.pixel(7, 7), qRgb(200, 30, 30));
}

// A true-colour screen leaves the destination's two-entry table as it was. An 8-bit screen lends
// its 256 entries only while the palette object lives. A destination that is not indexed makes the
// call fail.
TEST(clsPalette, TrueColourChangesNothingAndAPaletteIsHandedOverAndBack) {
    QImage screen(4, 4, QImage::Format_RGB32);
    QImage destination(4, 4, QImage::Format_Indexed8);
    destination.setColorTable({qRgb(1, 2, 3), qRgb(4, 5, 6)});
    {
        clsPalette palette;
        EXPECT_TRUE(palette.TransferScreenPalette(&screen, &destination));
        EXPECT_EQ(destination.colorCount(), 2);
    }
    QImage paletteScreen(4, 4, QImage::Format_Indexed8);
    // Each entry gets a different colour, so a table that was handed over can be told from the
    // destination's own.
    QVector<QRgb> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, 255 - i, 0);
    paletteScreen.setColorTable(table);
    {
        clsPalette palette;
        EXPECT_TRUE(palette.TransferScreenPalette(&paletteScreen, &destination));
        EXPECT_EQ(destination.colorCount(), 256);
    }
    EXPECT_EQ(destination.colorCount(), 2); // given back
    clsPalette palette;
    QImage trueColour(4, 4, QImage::Format_RGB32);
    EXPECT_FALSE(palette.TransferScreenPalette(&paletteScreen, &trueColour));
}

} // namespace
