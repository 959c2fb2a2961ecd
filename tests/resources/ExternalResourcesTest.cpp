/*
 * Tests the resource reader against prebuilt test libraries. Text and picture enumeration run on
 * an in/out number: each call leaves the next resource's number in it, and the number ends at zero
 * or a negative status. The tests also cover single texts and pictures looked up by number, a
 * reader whose library did not open, and the file version. Pictures are decoded only when an
 * imaging component was given to ResOpen.
 */
#include "resources/ExternalResources.h"
#include "pictures/ImagingComponent.h"
#include "resources/VersionInfo.h"

#include "TestLibraries.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace stoupe;

namespace {

using Delivered = std::vector<std::pair<qint32, QString>>;

// Runs a text enumeration to its end; the last pair holds the final number.
Delivered enumerateTexts(ExternalResources& res) {
    // Each pair is the number left in luid by one call and the text that call returned. Recording
    // before the test means the end value, zero or negative, is kept as the last pair.
    Delivered out;
    qint32 luid = 0;
    // The 5000-call guard stops an enumeration that never reports an end from hanging the test.
    for (int guard = 0; guard < 5000; ++guard) {
        QString text = res.EnumerateString(luid);
        out.emplace_back(luid, text);
        if (luid <= 0)
            break;
    }
    return out;
}

std::vector<std::pair<qint32, QSize>> enumeratePictures(ExternalResources& res) {
    std::vector<std::pair<qint32, QSize>> out;
    qint32 luid = 0;
    for (int guard = 0; guard < 5000; ++guard) {
        // A null picture has size (0, 0), which is what the final pair records.
        const QImage picture = res.EnumeratePics(luid);
        out.emplace_back(luid, picture.size());
        if (luid <= 0)
            break;
    }
    return out;
}

TEST(ExternalResources, EnumeratesTheIndexFirstThenEveryOtherTextInAscendingOrder) {
    ExternalResources res;
    ASSERT_TRUE(res.ResOpen(testLibrary("Texts")));
    const QString long199 = QString(QStringLiteral("0123456789")).repeated(30).left(199);
    // Through enumeration, text 20 comes out cut to 199 characters, while LoadText below returns
    // 254 of them.
    const Delivered expected = {
        {12, "Twelve"},
        {10, "Ten"},
        {11, "Eleven"},
        {12, "Twelve"}, // the index's own duplicate stays
        {13, "Thirteen"},
        {20, long199},
        {21, QString::fromUtf8("café € ?!")},
        {40000, "Forty thousand"},
        {40002, "Forty thousand two"},
        {0, ""},
    };
    EXPECT_EQ(enumerateTexts(res), expected);
    // A new enumeration starts over.
    EXPECT_EQ(enumerateTexts(res), expected);
}

TEST(ExternalResources, ReadsTextsByNumber) {
    ExternalResources res;
    ASSERT_TRUE(res.ResOpen(testLibrary("Texts")));
    // Numbers 14 and 99 hold no text, and -1 and 65546 are out of range. All four give an empty
    // string rather than a failure.
    const struct {
        qint64 number;
        QString text;
    } cases[] = {
        {10, "Ten"},
        {40002, "Forty thousand two"},
        {1570, "In block 99"}, // block 99 is only hidden from enumeration
        {20, QString(QStringLiteral("0123456789")).repeated(30).left(254)},
        {21, QString::fromUtf8("café € ?!")},
        {14, ""},
        {99, ""},
        {-1, ""},
        {65536 + 10, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(res.LoadText(c.number), c.text) << c.number;
}

TEST(ExternalResources, Block99IsEnumeratedOnlyThroughTheIndex) {
    ExternalResources plain;
    ASSERT_TRUE(plain.ResOpen(testLibrary("Block99")));
    // Without an index, the library enumerates no text at all and ends at once with zero.
    EXPECT_EQ(enumerateTexts(plain), (Delivered{{0, ""}}));

    // This index is ten bytes long: its trailing two bytes are no entry.
    ExternalResources indexed;
    ASSERT_TRUE(indexed.ResOpen(testLibrary("Block99Indexed")));
    EXPECT_EQ(
        enumerateTexts(indexed),
        (Delivered{{1583, "Last of block 99"}, {1568, "First of block 99"}, {5, "Five"}, {0, ""}}));
}

TEST(ExternalResources, EnumerationListStopsAt1001Numbers) {
    ExternalResources res;
    ASSERT_TRUE(res.ResOpen(testLibrary("Many")));
    const Delivered got = enumerateTexts(res);
    // 1002 pairs are 1001 delivered texts plus the closing end pair.
    ASSERT_EQ(got.size(), 1002u);
    EXPECT_EQ(got.front(), (std::pair<qint32, QString>{1100, "Text 1100"}));
    EXPECT_EQ(got[1000], (std::pair<qint32, QString>{100, "Text 100"}));
    EXPECT_EQ(got.back().first, 0);
}

TEST(ExternalResources, PicturesFollowTheIndexAndEndAtTheFirstThatDoesNotDecode) {
    ImagingComponent imaging;
    ExternalResources res;
    ASSERT_TRUE(res.ResOpen(testLibrary("Pictures"), &imaging));
    const std::vector<std::pair<qint32, QSize>> expected = {
        {8, QSize(8, 8)}, {6, QSize(2, 5)}, {5, QSize(4, 3)}, {0, QSize(0, 0)}};
    EXPECT_EQ(enumeratePictures(res), expected);

    const QImage red = res.LoadPicture(5);
    ASSERT_EQ(red.size(), QSize(4, 3));
    const QColor pixel = red.pixelColor(1, 1);
    EXPECT_GT(pixel.red(), 240);
    EXPECT_LT(pixel.green(), 15);
    EXPECT_TRUE(res.LoadPicture(7).isNull()); // not JPEG
    EXPECT_TRUE(res.LoadPicture(9).isNull()); // one byte
    EXPECT_TRUE(res.LoadPicture(4).isNull()); // absent
    // 0x10005 is 65541, whose low sixteen bits are 5, a picture that loads. The number is
    // therefore not cut to sixteen bits before the lookup.
    EXPECT_TRUE(res.LoadPicture(0x10005).isNull());
}

TEST(ExternalResources, PicturesNeedAnImagingComponent) {
    ExternalResources res;
    ASSERT_TRUE(res.ResOpen(testLibrary("Pictures")));
    EXPECT_TRUE(res.LoadPicture(5).isNull());
    qint32 luid = 0;
    EXPECT_TRUE(res.EnumeratePics(luid).isNull());
    // Without an imaging component, picture enumeration ends on its first call with EnumerationEnd
    // rather than a failure status.
    EXPECT_EQ(luid, ExternalResources::EnumerationEnd);
}

TEST(ExternalResources, ATextNamedResourceFailsTheEnumerationOfItsTypeOnly) {
    ImagingComponent imaging;
    ExternalResources res;
    ASSERT_TRUE(res.ResOpen(testLibrary("NamedPicture"), &imaging));
    qint32 luid = 0;
    EXPECT_TRUE(res.EnumeratePics(luid).isNull());
    // The failure covers only the picture type: picture 5 still loads by number, and texts still
    // enumerate to their normal end.
    EXPECT_EQ(luid, ExternalResources::EnumerationFailed);
    EXPECT_EQ(res.LoadPicture(5).size(), QSize(4, 3));
    EXPECT_EQ(enumerateTexts(res), (Delivered{{10, "Ten"}, {0, ""}}));
}

TEST(ExternalResources, ALibraryThatDidNotOpenReportsMinusOne) {
    ExternalResources res;
    EXPECT_FALSE(res.ResOpen(testLibrary("NoSuchLibrary")));
    qint32 luid = 0;
    EXPECT_TRUE(res.EnumerateString(luid).isEmpty());
    // A reader that never opened reports NotOpen through luid instead of returning a status.
    EXPECT_EQ(luid, ExternalResources::NotOpen);
    luid = 0;
    EXPECT_TRUE(res.EnumeratePics(luid).isNull());
    EXPECT_EQ(luid, ExternalResources::NotOpen);
    EXPECT_EQ(res.LoadText(10), "");

    // Opening another file releases the library held before.
    ASSERT_TRUE(res.ResOpen(testLibrary("Texts")));
    // The failed open drops the Texts library opened just before, so text 10, "Ten" there, now
    // reads as empty.
    EXPECT_FALSE(res.ResOpen(testLibrary("NoSuchLibrary")));
    EXPECT_EQ(res.LoadText(10), "");
}

TEST(ExternalResources, ReadsTheFileVersion) {
    const auto version = readFileVersion(testLibrary("Texts"));
    ASSERT_TRUE(version.has_value());
    EXPECT_EQ(version->FileVerMajor(), 1);
    EXPECT_EQ(version->FileVerMinor(), 2);
    // The revision is 3 * 256 + 4 = 772, which is the third part of "1.2.772".
    EXPECT_EQ(version->FileVerRevision(), 3 * 256 + 4);
    EXPECT_EQ(version->toText(), "1.2.772");
    const auto asReported = DisplayVerInfo(testLibrary("Texts"));
    ASSERT_TRUE(asReported.has_value());
    EXPECT_EQ(asReported->FileVerRevision, 3 * 256 + 4);
    // The Pictures library has no version resource, so both version readers return nothing.
    EXPECT_FALSE(DisplayVerInfo(testLibrary("Pictures")).has_value());
    EXPECT_FALSE(readFileVersion(testLibrary("Pictures")).has_value());
    EXPECT_FALSE(readFileVersion(testLibrary("NoSuchLibrary")).has_value());
}

} // namespace
