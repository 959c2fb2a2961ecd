#include "facefind/SimilarityTransform.h"

namespace stoupe {

QPointF SimilarityTransform::map(QPointF point) const {
    return {a * point.x() - b * point.y() + tx, b * point.x() + a * point.y() + ty};
}

// With points taken as complex numbers the transform is to = s * from + t;
// the weighted least-squares s is sum(w q conj(p)) / sum(w |p|^2) over the
// points centred on their weighted means.
std::optional<SimilarityTransform> SimilarityTransform::fit(const QVector<Pair>& pairs) {
    double total = 0;
    QPointF fromMean, toMean;
    for (const Pair& pair : pairs) {
        if (pair.weight <= 0)
            continue;
        total += pair.weight;
        fromMean += pair.weight * pair.from;
        toMean += pair.weight * pair.to;
    }
    if (total <= 0)
        return std::nullopt;
    fromMean /= total;
    toMean /= total;
    double spread = 0, real = 0, imaginary = 0;
    for (const Pair& pair : pairs) {
        if (pair.weight <= 0)
            continue;
        const QPointF p = pair.from - fromMean, q = pair.to - toMean;
        spread += pair.weight * (p.x() * p.x() + p.y() * p.y());
        real += pair.weight * (q.x() * p.x() + q.y() * p.y());
        imaginary += pair.weight * (q.y() * p.x() - q.x() * p.y());
    }
    if (spread < 1e-9)
        return std::nullopt;
    SimilarityTransform transform;
    transform.a = real / spread;
    transform.b = imaginary / spread;
    const QPointF shifted = transform.map(fromMean);
    transform.tx = toMean.x() - shifted.x();
    transform.ty = toMean.y() - shifted.y();
    return transform;
}

} // namespace stoupe
