// Encoding the editors' points into point sets and decoding them back.
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>

using namespace stoupe;
using namespace stoupe::test;

namespace {

// Keeps the listed order, which encodePointSet follows when it picks the points to store.
EditorPoints editor(std::initializer_list<VisualFeaturePoint> points) {
    EditorPoints result;
    for (const VisualFeaturePoint& point : points)
        result.append(point);
    return result;
}

// Reference points carry only their uidID here, since decodePointSet is matched against ids alone
// in these tests.
QVector<ReferenceFeaturePoint> referenceSet(std::initializer_list<qint32> ids) {
    QVector<ReferenceFeaturePoint> set;
    for (const qint32 id : ids) {
        ReferenceFeaturePoint point;
        point.uidID = id;
        set.append(point);
    }
    return set;
}

} // namespace

// The expected scale is 32000 divided by the largest rounded coordinate, with maxima starting at 0
// and scale 1 when that is 0 or above 32000. Stored values are coordinate × scale, rounded half to
// even and clamped to qint16. For example, largest 250 gives 32000/250 = 128, and 100.4 × 128 =
// 12851.2 rounds to 12851. Largest 640 gives 50, and 10.4 rounds to 10, giving 3200, so 10.4 ×
// 3200 = 33280 clamps to 32767.
TEST(ZAVPoints, ScaleAndStoredCoordinates) {
    const struct {
        const char* what;
        EditorPoints points;
        qint16 scale;
        std::vector<std::pair<qint16, qint16>> stored;
    } cases[] = {
        {"largest x 250",
         editor({placed(1, 100.4f, 20), placed(2, 250, 3)}),
         128,
         {{12851, 2560}, {32000, 384}}},
        {"largest y decides", editor({placed(1, 10, 640)}), 50, {{500, 32000}}},
        {"all at 0,0", editor({placed(1, 0, 0), placed(2, 0, 0)}), 1, {{0, 0}, {0, 0}}},
        {"halves round to even",
         editor({placed(1, 0.5f, 1.5f), placed(2, 32000, 2.5f)}),
         1,
         {{0, 2}, {32000, 2}}},
        {"beyond 32000: scale 1, clamped", editor({placed(1, 40000, 70000)}), 1, {{32767, 32767}}},
        // Largest coordinate below 21: the scale maps its rounded value to
        // at most 32000, but a fraction above it would pass 32767.
        {"largest 10.4 clamps, never wraps",
         editor({placed(1, 10.4f, 0), placed(2, 1, 10)}),
         3200,
         {{32767, 0}, {3200, 32000}}},
        {"negative stays negative", editor({placed(1, -20, 100)}), 320, {{-6400, 32000}}},
        {"unplaced first point starts the maxima at 0",
         editor({unplaced(1), placed(2, -5, -5)}),
         1,
         {{-5, -5}}},
    };
    // Each case is checked for its scale and stored pairs, and every entry past nCount up to the
    // ten slots must stay a default ZAVPoint.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ZAVPointSet set;
        ASSERT_EQ(encodePointSet(c.points, ZAVWriteMode::Save, set), 0);
        EXPECT_EQ(set.nScale, c.scale);
        ASSERT_EQ(set.nCount, qint16(c.stored.size()));
        for (size_t i = 0; i < c.stored.size(); ++i) {
            EXPECT_EQ(set.points[i].nX, c.stored[i].first) << "point " << i;
            EXPECT_EQ(set.points[i].nY, c.stored[i].second) << "point " << i;
        }
        for (size_t i = c.stored.size(); i < 10; ++i)
            EXPECT_EQ(set.points[i], ZAVPoint{}) << "entry " << i << " stays zero";
    }
}

// Thirteen points with id 2 unplaced: the unplaced one is skipped and the first ten placed ones
// (ids 1, 3 … 11) are stored, so 12 and 13 are dropped. nTag is 100 + id, so the tenth entry
// carries 111.
TEST(ZAVPoints, AtMostTenPlacedPointsInEditorOrder) {
    EditorPoints points;
    for (int i = 1; i <= 13; ++i)
        points.append(i == 2 ? unplaced(i) : placed(i, float(i), float(i), qint16(100 + i)));
    ZAVPointSet set;
    ASSERT_EQ(encodePointSet(points, ZAVWriteMode::Save, set), 0);
    ASSERT_EQ(set.nCount, 10);
    EXPECT_EQ(set.points[0].uidID, 1);
    EXPECT_EQ(set.points[1].uidID, 3);
    EXPECT_EQ(set.points[9].uidID, 11);
    EXPECT_EQ(set.points[9].nTag, 111);
    // The scale is that of the points stored: the largest is 11.
    EXPECT_EQ(set.nScale, 32000 / 11);
}

// Upload refuses an unplaced point, while Save and Compare skip it and store the rest; a missing
// (nullopt) entry fails in every mode. Every failure leaves nCount at 0.
TEST(ZAVPoints, MissingAndUnplacedPointsByMode) {
    const EditorPoints withUnplaced = editor({placed(1, 5, 5), unplaced(2)});
    EditorPoints withMissing = editor({placed(1, 5, 5)});
    withMissing.append(std::nullopt);
    const struct {
        const char* what;
        const EditorPoints& points;
        ZAVWriteMode mode;
        int32_t code;
        qint16 count;
    } cases[] = {
        {"unplaced, upload", withUnplaced, ZAVWriteMode::Upload, ZAVResult::PointDataNotFound, 0},
        {"unplaced, save", withUnplaced, ZAVWriteMode::Save, 0, 1},
        {"unplaced, compare", withUnplaced, ZAVWriteMode::Compare, 0, 1},
        {"missing, upload", withMissing, ZAVWriteMode::Upload, ZAVResult::PointDataNotFound, 0},
        {"missing, save", withMissing, ZAVWriteMode::Save, ZAVResult::PointDataNotFound, 0},
        {"missing, compare", withMissing, ZAVWriteMode::Compare, ZAVResult::PointDataNotFound, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ZAVPointSet set;
        EXPECT_EQ(encodePointSet(c.points, c.mode, set), c.code);
        EXPECT_EQ(set.nCount, c.count);
    }
}

// Decoding finds each stored id in the reference set whatever its order and divides by the scale.
// So 100.4 comes back as 12851 / 128 = 100.398, not exactly 100.4, while 7 × 128 = 896 divides
// back to 7 exactly.
TEST(ZAVPoints, DecodesAgainstTheReferenceSet) {
    ZAVPointSet set;
    ASSERT_EQ(encodePointSet(editor({placed(13300, 100.4f, 7, 3), placed(13301, 250, 250, 4)}),
                             ZAVWriteMode::Save, set),
              0);
    const auto points = decodePointSet(set, referenceSet({13301, 13300, 13302}));
    ASSERT_TRUE(points);
    ASSERT_EQ(points->size(), 2);
    EXPECT_NEAR((*points)[0].posx, 100.398, 0.001);
    EXPECT_FLOAT_EQ((*points)[0].posY, 7);
    EXPECT_EQ((*points)[0].nTag, 3);
    EXPECT_TRUE((*points)[0].bVisible);
    EXPECT_EQ((*points)[1].uidID, 13301);

    // A stored id missing from the reference set makes the whole decode fail rather than drop that
    // point.
    EXPECT_FALSE(decodePointSet(set, referenceSet({13300}))) << "13301 is unknown";

    // With a non-positive scale the stored value is returned as it is: 12851 / 1.
    ZAVPointSet zeroScale = set;
    zeroScale.nScale = -4; // read as 1
    EXPECT_FLOAT_EQ(decodePointSet(zeroScale, referenceSet({13300, 13301}))->front().posx, 12851);
    // A default set with nCount 0 decodes to an empty list even against an empty reference set.
    EXPECT_TRUE(decodePointSet(ZAVPointSet{}, {})->isEmpty());
}
