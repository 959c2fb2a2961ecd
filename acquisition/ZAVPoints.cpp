/*
 * Converts between an editor's floating-point positions and the scaled 16-bit entries of a stored
 * point set. Encoding checks every slot, keeps up to ten visible points and picks a scale so that
 * the largest coordinate lands near 32000. Decoding divides by the stored scale and refuses the
 * whole set if any uidID is not in the view's reference set.
 */
#include "acquisition/ZAVPoints.h"

#include <algorithm>
#include <cmath>

namespace stoupe {

namespace {

// Rounds to the nearest whole number, halves to even (the default rounding
// mode), within [low, high]; not a number gives 0.
double roundWithin(double value, double low, double high) {
    // NaN would pass through clamp unchanged, because every comparison with it is false, so it is
    // caught first.
    if (std::isnan(value))
        return 0;
    return std::clamp(std::nearbyint(value), low, high);
}

constexpr double PositionLimit = 1e9;

} // namespace

int32_t encodePointSet(const EditorPoints& points, ZAVWriteMode mode, ZAVPointSet& set) {
    set = ZAVPointSet{};
    for (const auto& point : points) {
        // This checking pass runs before anything is stored, and set has already been reset, so a
        // failure leaves set all zero.
        if (!point || (mode == ZAVWriteMode::Upload && !point->bVisible))
            return ZAVResult::PointDataNotFound;
    }

    QVector<VisualFeaturePoint> stored;
    for (const auto& point : points) {
        if (point->bVisible && stored.size() < ZAVPointSet::MaxPoints)
            stored.append(*point);
    }

    // The maxima start at 0, so negative coordinates never raise the scale. No stored points, or
    // only negative ones, give a largest value of 0 and so a scale of 1.
    double maxX = 0, maxY = 0;
    for (const VisualFeaturePoint& point : stored) {
        maxX = std::max(maxX, roundWithin(point.posx, -PositionLimit, PositionLimit));
        maxY = std::max(maxY, roundWithin(point.posY, -PositionLimit, PositionLimit));
    }
    const double largest = maxY > maxX ? maxY : maxX;
    // A largest value of 250 gives 32000 / 250 = 128. A largest value of 40000 gives 0.8, which
    // truncates to 0 and is then raised to 1. Because the maxima are rounded, a positive largest
    // value is at least 1, so the scale is at most 32000 and fits in qint16.
    qint16 scale = largest > 0 ? qint16(std::trunc(32000 / largest)) : 1;
    if (scale == 0)
        scale = 1;

    set.nScale = scale;
    set.nCount = qint16(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        ZAVPoint& entry = set.points[size_t(i)];
        entry.uidID = stored[i].uidID;
        entry.nTag = stored[i].nTag;
        // With scale 128, posx 12.5 is stored as 1600, and anything beyond the qint16 range is
        // clamped.
        entry.nX = qint16(roundWithin(double(stored[i].posx) * scale, -32768, 32767));
        entry.nY = qint16(roundWithin(double(stored[i].posY) * scale, -32768, 32767));
    }
    return ZAVResult::Ok;
}

std::optional<QVector<VisualFeaturePoint>>
decodePointSet(const ZAVPointSet& set, const QVector<ReferenceFeaturePoint>& referenceSet) {
    // Clamping keeps an out-of-range count inside the array, so -3 reads as 0 and 15 reads as 10.
    const int count = std::clamp<int>(set.nCount, 0, ZAVPointSet::MaxPoints);
    const float scale = set.nScale > 0 ? float(set.nScale) : 1.0f;
    QVector<VisualFeaturePoint> decoded;
    for (int i = 0; i < count; ++i) {
        const ZAVPoint& entry = set.points[size_t(i)];
        const bool known = std::any_of(
            referenceSet.begin(), referenceSet.end(),
            [&](const ReferenceFeaturePoint& reference) { return reference.uidID == entry.uidID; });
        // One unknown uidID rejects the whole set, even if earlier points matched.
        if (!known)
            return std::nullopt;
        VisualFeaturePoint point;
        point.posx = float(entry.nX) / scale;
        point.posY = float(entry.nY) / scale;
        point.uidID = entry.uidID;
        point.nTag = entry.nTag;
        point.bVisible = true;
        decoded.append(point);
    }
    return decoded;
}

} // namespace stoupe
