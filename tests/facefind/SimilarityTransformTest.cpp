/*
 * Tests SimilarityTransform::fit, which maps source points onto target points. It must recover a
 * known transform from exact pairs, let pair weights bias the result, and return nothing when the
 * pairs give no length to scale by.
 */
#include "facefind/SimilarityTransform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace stoupe {
namespace {

TEST(SimilarityTransform, FitRecoversTheTransformThatMadeThePoints) {
    const struct Row {
        const char* name;
        // Each transform is {a, b, tx, ty}, where a and b are the scale times the cosine and sine
        // of the turn, as the last row builds them. Thus {0, 2, ...} doubles and turns a quarter.
        SimilarityTransform made;
    } rows[] = {
        {"shift", {1, 0, 40, -12}},
        {"scale", {3.5, 0, 0, 0}},
        {"quarter turn and shift", {0, 2, 100, 50}},
        {"small turn, shrink", {0.4 * std::cos(0.1), 0.4 * std::sin(0.1), -7, 300}},
    };
    // Four points that do not lie on one line, so every row's transform is fully fixed.
    const QPointF from[] = {{72, 150}, {168, 150}, {120, 232}, {56, 230}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QVector<SimilarityTransform::Pair> pairs;
        for (QPointF p : from)
            pairs.append({p, row.made.map(p)});
        const auto fitted = SimilarityTransform::fit(pairs);
        ASSERT_TRUE(fitted);
        EXPECT_NEAR(fitted->a, row.made.a, 1e-9);
        EXPECT_NEAR(fitted->b, row.made.b, 1e-9);
        EXPECT_NEAR(fitted->tx, row.made.tx, 1e-6);
        EXPECT_NEAR(fitted->ty, row.made.ty, 1e-6);
    }
}

TEST(SimilarityTransform, WeightsPullTheFitTowardsTheirPairs) {
    // Two pairs agree on a shift of 10; a third says 40. The heavier the
    // agreeing pairs, the nearer the fitted shift comes to 10.
    const auto shiftWith = [](double weight) {
        const auto fitted = SimilarityTransform::fit(
            {{{0, 0}, {10, 0}, weight}, {{100, 0}, {110, 0}, weight}, {{50, 50}, {90, 50}, 1}});
        // The fitted shift is read at the third pair's source point, whose target lies 40 to the
        // right.
        return fitted->map({50, 50}).x() - 50;
    };
    EXPECT_GT(shiftWith(1), shiftWith(10));
    EXPECT_NEAR(shiftWith(1000), 10, 0.2);
}

TEST(SimilarityTransform, NoFitWithoutALengthToScale) {
    EXPECT_FALSE(SimilarityTransform::fit({}));
    // Both sources share one point, and zero weights on distinct points leave nothing to fit
    // either.
    EXPECT_FALSE(SimilarityTransform::fit({{{5, 5}, {1, 1}}, {{5, 5}, {9, 9}}}));
    EXPECT_FALSE(SimilarityTransform::fit({{{0, 0}, {1, 1}, 0}, {{5, 5}, {9, 9}, 0}}));
}

} // namespace
} // namespace stoupe
