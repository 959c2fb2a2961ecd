#pragma once

#include "facefind/FaceDetector.h"
#include "facefind/SimilarityTransform.h"
#include "pictures/featurepoints/ReferenceFeaturePoint.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QVector>

#include <optional>

namespace stoupe {

// Every landmark of a view suggested from the face found on the photograph.
struct PointSuggestion {
    enum class Outcome { Placed, NoFace, DetectorMissing, Unreadable };
    Outcome outcome = Outcome::NoFace;
    // Placed: one placed point per reference point, in the set's order, in
    // full-size photograph pixels and inside the photograph.
    QVector<VisualFeaturePoint> points;
    // What to tell the user when nothing was placed; empty when placed.
    QString message() const;
};

// The longest side of the copy the face is searched on.
constexpr int FaceSearchSize = 400;

// Looks for the face on `photo` (the whole photograph at any reduced scale;
// `photoSize` is its full size) and carries the example head's reference
// points of the view into it: for the front, a similarity transform fitted
// to the face box, and to the eyes and the mouth when found; for a profile,
// the example's profile box brought onto the box found. `genderIndex` is 0
// for the male, 1 for the female example.
PointSuggestion suggestPoints(const FaceDetector& detector, const QImage& photo, QSize photoSize,
                              FaceView view, const QVector<ReferenceFeaturePoint>& reference,
                              int genderIndex);

// The transform from the example picture into the picture the face was
// found on; nothing when the reference set gives nothing to fit.
std::optional<SimilarityTransform> exampleToPhoto(const QVector<ReferenceFeaturePoint>& reference,
                                                  int genderIndex, FaceView view,
                                                  const FaceFinding& finding);

// The reference points carried through `transform`, placed and kept inside a
// photograph of `photoSize`.
QVector<VisualFeaturePoint> placeReferencePoints(const QVector<ReferenceFeaturePoint>& reference,
                                                 int genderIndex,
                                                 const SimilarityTransform& transform,
                                                 QSize photoSize);

} // namespace stoupe
