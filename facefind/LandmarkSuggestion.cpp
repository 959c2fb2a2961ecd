#include "facefind/LandmarkSuggestion.h"

#include <algorithm>
#include <cmath>

namespace stoupe {

namespace {

// The landmarks the fit leans on, by their number within the view (the tag's
// last two figures: front 101.., left profile 201.., right profile 301..).
namespace Front {
constexpr int EyeOuterLeft = 1, EyeInnerLeft = 2, EyeInnerRight = 3, EyeOuterRight = 4;
constexpr int MouthLeft = 6, MouthRight = 7, Chin = 8;
} // namespace Front
namespace Profile {
constexpr int Nasion = 1, NoseTip = 2, Chin = 5, EarLobe = 9;
} // namespace Profile

// Where the profile cascade's box has the nasion and the chin (shares of its
// height down from its top) and the nose tip (share of its width in from the
// edge the face looks to).
namespace ProfileBox {
constexpr double NasionDown = 0.31, ChinDown = 1.19, NoseInside = 0.17;
} // namespace ProfileBox

// Weights of the fit's pairs: eyes found by their own detector say more than
// the face box does about where the eyes are.
constexpr double BoxWeight = 1, EyeWeight = 2, MouthWeight = 1;

std::optional<QPointF> landmark(const QVector<ReferenceFeaturePoint>& reference, int genderIndex,
                                int number) {
    for (const ReferenceFeaturePoint& point : reference)
        if (point.nTag % 100 == number)
            return QPointF(point.posx(genderIndex), point.posY(genderIndex));
    return std::nullopt;
}

std::optional<QPointF> middle(std::optional<QPointF> a, std::optional<QPointF> b) {
    if (!a || !b)
        return std::nullopt;
    return (*a + *b) / 2;
}

// Without the landmarks a fit needs, the set's bounding box is laid on the
// face box: better than nothing for a set of other landmarks.
std::optional<SimilarityTransform> boxOnBox(const QVector<ReferenceFeaturePoint>& reference,
                                            int genderIndex, const QRectF& face) {
    if (reference.isEmpty())
        return std::nullopt;
    QRectF box;
    for (const ReferenceFeaturePoint& point : reference)
        box |= QRectF(QPointF(point.posx(genderIndex), point.posY(genderIndex)), QSizeF(1, 1));
    return SimilarityTransform::fit(
        {{box.topLeft(), face.topLeft()}, {box.bottomRight(), face.bottomRight()}});
}

std::optional<SimilarityTransform> frontFit(const QVector<ReferenceFeaturePoint>& reference, int g,
                                            const FaceFinding& finding) {
    const auto eyeLeft = middle(landmark(reference, g, Front::EyeOuterLeft),
                                landmark(reference, g, Front::EyeInnerLeft));
    const auto eyeRight = middle(landmark(reference, g, Front::EyeInnerRight),
                                 landmark(reference, g, Front::EyeOuterRight));
    const auto mouth =
        middle(landmark(reference, g, Front::MouthLeft), landmark(reference, g, Front::MouthRight));
    const auto chin = landmark(reference, g, Front::Chin);
    if (!eyeLeft || !eyeRight || !mouth || !chin)
        return boxOnBox(reference, g, finding.face);
    const QRectF& face = finding.face;
    const double w = face.width(), h = face.height();
    QVector<SimilarityTransform::Pair> pairs = {
        {*eyeLeft, face.topLeft() + QPointF(FrontFaceBox::EyeAcross * w, FrontFaceBox::EyeDown * h),
         BoxWeight},
        {*eyeRight,
         face.topLeft() + QPointF((1 - FrontFaceBox::EyeAcross) * w, FrontFaceBox::EyeDown * h),
         BoxWeight},
        {*mouth, face.topLeft() + QPointF(0.5 * w, FrontFaceBox::MouthDown * h), BoxWeight},
        {*chin, face.topLeft() + QPointF(0.5 * w, FrontFaceBox::ChinDown * h), BoxWeight},
    };
    if (finding.eyeLeft && finding.eyeRight) {
        pairs.append({*eyeLeft, *finding.eyeLeft, EyeWeight});
        pairs.append({*eyeRight, *finding.eyeRight, EyeWeight});
    }
    if (finding.mouth)
        pairs.append({*mouth, *finding.mouth, MouthWeight});
    return SimilarityTransform::fit(pairs);
}

// The profile cascade's box on a face in profile: its top a third of its
// height above the nasion, the chin a fifth below its bottom, the nose tip a
// sixth inside its edge on the side the face looks to (shares measured on the
// one photograph in profile at hand). The same box drawn on the example head
// is brought onto the box found, upright.
std::optional<SimilarityTransform> profileFit(const QVector<ReferenceFeaturePoint>& reference,
                                              int g, const FaceFinding& finding) {
    const auto nose = landmark(reference, g, Profile::NoseTip);
    const auto ear = landmark(reference, g, Profile::EarLobe);
    const auto nasion = landmark(reference, g, Profile::Nasion);
    const auto chin = landmark(reference, g, Profile::Chin);
    if (!nose || !ear || !nasion || !chin || chin->y() <= nasion->y())
        return boxOnBox(reference, g, finding.face);
    const double towardsEar = ear->x() > nose->x() ? 1 : -1;
    const double side = (chin->y() - nasion->y()) / (ProfileBox::ChinDown - ProfileBox::NasionDown);
    const double noseEdge = nose->x() - ProfileBox::NoseInside * side * towardsEar;
    const double left = std::min(noseEdge, noseEdge + side * towardsEar);
    const QRectF example(left, nasion->y() - ProfileBox::NasionDown * side, side, side);
    return SimilarityTransform::fit({{example.topLeft(), finding.face.topLeft()},
                                     {example.bottomRight(), finding.face.bottomRight()}});
}

// A reduced copy for the search: a quick pass down to twice the size, then a
// smooth one, so a 24-megapixel picture costs little and the copy stays clean.
QImage searchCopy(const QImage& photo) {
    const QSize target = photo.size().scaled(FaceSearchSize, FaceSearchSize, Qt::KeepAspectRatio);
    if (photo.width() <= target.width())
        return photo;
    QImage copy = photo;
    if (photo.width() > 2 * target.width())
        copy = photo.scaled(target * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return copy.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QString PointSuggestion::message() const {
    switch (outcome) {
    case Outcome::Placed:
        return {};
    case Outcome::NoFace:
        return QStringLiteral(
            "No face was found in this photograph. Please place the points yourself.");
    case Outcome::DetectorMissing:
        return QStringLiteral("The face finder's data files are missing (package opencv-data), so "
                              "no face can be looked for. Please place the points yourself.");
    case Outcome::Unreadable:
        break;
    }
    return QStringLiteral(
        "This photograph could not be searched for a face. Please place the points yourself.");
}

std::optional<SimilarityTransform> exampleToPhoto(const QVector<ReferenceFeaturePoint>& reference,
                                                  int genderIndex, FaceView view,
                                                  const FaceFinding& finding) {
    if (finding.result != FaceFinding::Result::Found || finding.face.isEmpty())
        return std::nullopt;
    return view == FaceView::Front ? frontFit(reference, genderIndex, finding)
                                   : profileFit(reference, genderIndex, finding);
}

QVector<VisualFeaturePoint> placeReferencePoints(const QVector<ReferenceFeaturePoint>& reference,
                                                 int genderIndex,
                                                 const SimilarityTransform& transform,
                                                 QSize photoSize) {
    QVector<VisualFeaturePoint> points;
    points.reserve(reference.size());
    const double right = std::max(photoSize.width() - 1, 0);
    const double bottom = std::max(photoSize.height() - 1, 0);
    for (const ReferenceFeaturePoint& reference : reference) {
        const QPointF at =
            transform.map(QPointF(reference.posx(genderIndex), reference.posY(genderIndex)));
        VisualFeaturePoint point;
        point.uidID = reference.uidID;
        point.nTag = reference.nTag;
        point.posx = float(std::clamp(at.x(), 0.0, right));
        point.posY = float(std::clamp(at.y(), 0.0, bottom));
        point.bVisible = true;
        points.append(point);
    }
    return points;
}

PointSuggestion suggestPoints(const FaceDetector& detector, const QImage& photo, QSize photoSize,
                              FaceView view, const QVector<ReferenceFeaturePoint>& reference,
                              int genderIndex) {
    PointSuggestion suggestion;
    if (!detector.ready()) {
        suggestion.outcome = PointSuggestion::Outcome::DetectorMissing;
        return suggestion;
    }
    if (photo.isNull() || photoSize.isEmpty()) {
        suggestion.outcome = PointSuggestion::Outcome::Unreadable;
        return suggestion;
    }
    const QImage copy = searchCopy(photo);
    FaceFinding finding = detector.find(copy, view);
    if (finding.result != FaceFinding::Result::Found)
        return suggestion;
    // Back to full-size photograph pixels.
    const double sx = double(photoSize.width()) / copy.width();
    const double sy = double(photoSize.height()) / copy.height();
    const auto toPhoto = [sx, sy](QPointF p) { return QPointF(p.x() * sx, p.y() * sy); };
    finding.face = QRectF(toPhoto(finding.face.topLeft()), toPhoto(finding.face.bottomRight()));
    for (std::optional<QPointF>* found : {&finding.eyeLeft, &finding.eyeRight, &finding.mouth})
        if (*found)
            **found = toPhoto(**found);
    const auto transform = exampleToPhoto(reference, genderIndex, view, finding);
    if (!transform)
        return suggestion;
    suggestion.outcome = PointSuggestion::Outcome::Placed;
    suggestion.points = placeReferencePoints(reference, genderIndex, *transform, photoSize);
    return suggestion;
}

} // namespace stoupe
