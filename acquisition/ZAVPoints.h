#pragma once

#include "acquisition/ZAVRecord.h"
#include "acquisition/ZAVResult.h"
#include "pictures/featurepoints/ReferenceFeaturePoint.h"

#include <QVector>

#include <optional>

namespace stoupe {

// The points of one point editor in its order, number 1 first. An empty slot
// is a number for which the editor holds no point object.
using EditorPoints = QVector<std::optional<VisualFeaturePoint>>;

// Encodes an editor's placed points into a point set and returns 0, or
// PointDataNotFound when a point object is missing (every mode) or a point is
// not placed (upload mode). nScale is 32000 divided by the largest rounded
// coordinate of the stored points (1 when that is not above 0 or the quotient
// is 0); each stored coordinate is the position times nScale, rounded halves
// to even and clamped to -32768..32767. Only the first 10 placed points are
// stored: the set has no room for more.
int32_t encodePointSet(const EditorPoints& points, ZAVWriteMode mode, ZAVPointSet& set);

// The placed points a stored set gives (position = stored / nScale, nScale 1
// when not above 0), or nothing when one of its uidIDs is not a point of the
// view's reference set; the editor then keeps the points it had.
std::optional<QVector<VisualFeaturePoint>>
decodePointSet(const ZAVPointSet& set, const QVector<ReferenceFeaturePoint>& referenceSet);

} // namespace stoupe
