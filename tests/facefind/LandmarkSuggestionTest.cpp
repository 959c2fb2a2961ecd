// The suggested points on real photographs that Debian packages ship, against
// landmarks placed there by hand (landmarks/*.csv), and the photographs and
// detectors on which nothing may be placed.
#include "ExampleHead.h"

#include "facefind/LandmarkSuggestion.h"

#include <QFileInfo>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace stoupe {
namespace {

using test::ExampleView;

constexpr int Male = 0, Female = 1;

const FaceDetector& detector() {
    static const FaceDetector shared;
    return shared;
}

QImage photograph(const char* path) {
    EXPECT_TRUE(QFileInfo(QString::fromUtf8(path)).isFile())
        << path << " is missing: install the package tools/packages.txt names for it";
    return QImage(QString::fromUtf8(path));
}

double distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

TEST(LandmarkSuggestion, PointsLieNearTheHandPlacedOnes) {
    ASSERT_TRUE(detector().ready()) << qPrintable(detector().missingFile());
    // Bounds a little above what was measured (see the figures printed), so
    // that a worse fit fails and noise does not. Distances are shares of the
    // span between the outer eye corners (front) or of nasion to chin
    // (profile, which has one eye).
    const struct Row {
        const char* name;
        const char* photo;
        ExampleView example;
        FaceView view;
        int gender;
        int spanFrom, spanTo;
        double meanBound, worstBound;
    } rows[] = {
        // measured: mean 11.9 %, worst 18.3 %
        {"astronaut", STOUPE_PHOTO_ASTRONAUT, ExampleView::Front, FaceView::Front, Female, 101, 104,
         0.14, 0.21},
        // measured: mean 6.8 %, worst 12.3 %
        {"grace_hopper", STOUPE_PHOTO_GRACE_HOPPER, ExampleView::Front, FaceView::Front, Female,
         101, 104, 0.09, 0.15},
        // measured: mean 12.6 %, worst 30.3 %; the profile box's shares were
        // taken from this photograph, the one in profile at hand
        {"camera", STOUPE_PHOTO_CAMERA, ExampleView::RightProfile, FaceView::RightProfile, Male,
         301, 305, 0.15, 0.34},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QVector<ReferenceFeaturePoint> reference = test::exampleReferenceSet(row.example);
        ASSERT_EQ(reference.size(), 10);
        const QImage photo = photograph(row.photo);
        ASSERT_FALSE(photo.isNull());
        const auto hand = test::readLandmarks(QStringLiteral(STOUPE_FACE_LANDMARKS_DIR "/") +
                                              row.name + QStringLiteral(".csv"));
        ASSERT_EQ(hand.size(), 10u);
        const PointSuggestion suggestion =
            suggestPoints(detector(), photo, photo.size(), row.view, reference, row.gender);
        ASSERT_EQ(suggestion.outcome, PointSuggestion::Outcome::Placed)
            << qPrintable(suggestion.message());
        ASSERT_EQ(suggestion.points.size(), reference.size());

        const double span = distance(hand.at(row.spanFrom), hand.at(row.spanTo));
        // The face: the hand-placed points' box (cheeks, chin, eyes or ear),
        // grown by a tenth of the span.
        QRectF face;
        for (const auto& [tag, at] : hand)
            face |= QRectF(at, QSizeF(1, 1));
        face.adjust(-0.1 * span, -0.1 * span, 0.1 * span, 0.1 * span);
        double sum = 0, worst = 0;
        std::printf("%s (span %d-%d %.1f px)\n", row.name, row.spanFrom, row.spanTo, span);
        for (int i = 0; i < reference.size(); ++i) {
            const VisualFeaturePoint& point = suggestion.points[i];
            EXPECT_TRUE(point.bVisible);
            EXPECT_EQ(point.uidID, reference[i].uidID);
            EXPECT_EQ(point.nTag, reference[i].nTag);
            const QPointF at(point.posx, point.posY);
            const double share = distance(at, hand.at(point.nTag)) / span;
            std::printf("  %d at %6.1f,%6.1f  %5.1f %%  %s\n", point.nTag, at.x(), at.y(),
                        100 * share, qPrintable(reference[i].strPrompt));
            EXPECT_TRUE(face.contains(at)) << "point " << point.nTag << " outside the face";
            sum += share;
            worst = std::max(worst, share);
        }
        const double mean = sum / reference.size();
        std::printf("  mean %.1f %%, worst %.1f %%\n", 100 * mean, 100 * worst);
        EXPECT_LE(mean, row.meanBound);
        EXPECT_LE(worst, row.worstBound);
    }
}

// The astronaut's photograph laid out so that the face is not the subject's
// beyond doubt.
QImage twice(const QImage& photo) {
    QImage pair(photo.width() * 2, photo.height(), QImage::Format_RGB888);
    QPainter painter(&pair);
    painter.drawImage(0, 0, photo);
    painter.drawImage(photo.width(), 0, photo);
    return pair;
}

QImage lost(const QImage& photo) {
    QImage wide(photo.width() * 8, photo.height() * 8, QImage::Format_RGB888);
    wide.fill(QColor(120, 140, 160));
    QPainter painter(&wide);
    painter.drawImage(photo.width() * 3, photo.height() * 3, photo);
    return wide;
}

TEST(LandmarkSuggestion, NothingIsPlacedWithoutOneFaceOfAReasonableSize) {
    ASSERT_TRUE(detector().ready()) << qPrintable(detector().missingFile());
    const QImage astronaut = photograph(STOUPE_PHOTO_ASTRONAUT);
    const struct Row {
        const char* name;
        QImage photo;
    } rows[] = {
        {"a rocket on its launch pad, no face", photograph(STOUPE_PHOTO_ROCKET)},
        {"two faces of the same size", twice(astronaut)},
        {"a face under a tenth of the photograph", lost(astronaut)},
    };
    const QVector<ReferenceFeaturePoint> reference = test::exampleReferenceSet(ExampleView::Front);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.photo.isNull());
        const PointSuggestion suggestion = suggestPoints(detector(), row.photo, row.photo.size(),
                                                         FaceView::Front, reference, Female);
        EXPECT_EQ(suggestion.outcome, PointSuggestion::Outcome::NoFace);
        EXPECT_TRUE(suggestion.points.isEmpty());
        EXPECT_EQ(suggestion.message(),
                  "No face was found in this photograph. Please place the points yourself.");
    }
}

TEST(LandmarkSuggestion, AMissingCascadeOrPictureIsReportedInWords) {
    const FaceDetector without(QStringLiteral("/nonexistent/opencv-data"));
    EXPECT_FALSE(without.ready());
    EXPECT_TRUE(without.missingFile().endsWith("haarcascade_frontalface_alt2.xml"));
    const QVector<ReferenceFeaturePoint> reference = test::exampleReferenceSet(ExampleView::Front);
    const QImage photo(64, 64, QImage::Format_RGB888);
    const PointSuggestion missing =
        suggestPoints(without, photo, photo.size(), FaceView::Front, reference, Female);
    EXPECT_EQ(missing.outcome, PointSuggestion::Outcome::DetectorMissing);
    EXPECT_TRUE(missing.message().contains("opencv-data"));

    const PointSuggestion unreadable =
        suggestPoints(detector(), QImage(), {6000, 4000}, FaceView::Front, reference, Female);
    EXPECT_EQ(unreadable.outcome, PointSuggestion::Outcome::Unreadable);
    EXPECT_FALSE(unreadable.message().isEmpty());
    EXPECT_TRUE(unreadable.points.isEmpty());
}

// The profile placement held to the box it is given, for both directions and
// genders: the nose just inside the box's edge on the side the profile looks
// to, the ear towards the other edge, the chin below the eye.
TEST(LandmarkSuggestion, ProfilePointsFollowTheBoxAndTheDirection) {
    FaceFinding finding;
    finding.result = FaceFinding::Result::Found;
    finding.face = QRectF(1000, 800, 1200, 1200);
    const QSize photo(3000, 4000);
    const struct Row {
        const char* name;
        ExampleView example;
        FaceView view;
        bool looksLeft;
    } rows[] = {
        {"left profile", ExampleView::LeftProfile, FaceView::LeftProfile, true},
        {"right profile", ExampleView::RightProfile, FaceView::RightProfile, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto reference = test::exampleReferenceSet(row.example);
        ASSERT_EQ(reference.size(), 10);
        for (int gender : {0, 1}) {
            const auto transform = exampleToPhoto(reference, gender, row.view, finding);
            ASSERT_TRUE(transform);
            const auto points = placeReferencePoints(reference, gender, *transform, photo);
            const auto at = [&points](int number) {
                return QPointF(points[number - 1].posx, points[number - 1].posY);
            };
            const QPointF nose = at(2), eye = at(7), ear = at(9), chin = at(5);
            const double noseEdge = row.looksLeft ? finding.face.left() : finding.face.right();
            const double noseInside = std::abs(nose.x() - noseEdge) / finding.face.width();
            EXPECT_GT(noseInside, 0.05);
            EXPECT_LT(noseInside, 0.3);
            EXPECT_TRUE(finding.face.contains(nose));
            EXPECT_EQ(ear.x() > nose.x(), row.looksLeft);
            EXPECT_GT(chin.y(), eye.y());
            // The face fills the box: brows to chin about its height.
            const double length = at(5).y() - at(1).y();
            EXPECT_GT(length, 0.5 * finding.face.height());
            EXPECT_LT(length, 1.1 * finding.face.height());
            const double half = finding.face.width() / 2; // the neck lies below the box
            for (const VisualFeaturePoint& point : points)
                EXPECT_TRUE(finding.face.adjusted(-half, -half, half, half)
                                .contains(QPointF(point.posx, point.posY)));
        }
    }
}

} // namespace
} // namespace stoupe
