#pragma once

#include <QPointF>
#include <QVector>

#include <optional>

namespace stoupe {

// A similarity transform of the plane (turn, uniform scale, shift):
// x' = a x - b y + tx, y' = b x + a y + ty.
struct SimilarityTransform {
    double a = 1, b = 0, tx = 0, ty = 0;

    QPointF map(QPointF point) const;

    // One pair of corresponding points with the weight its fit deserves.
    struct Pair {
        QPointF from, to;
        double weight = 1;
    };
    // The transform that brings the `from` points closest to the `to` points
    // (weighted least squares). Nothing when the `from` points do not span a
    // length (fewer than two distinct points, or no weight).
    static std::optional<SimilarityTransform> fit(const QVector<Pair>& pairs);
};

} // namespace stoupe
