#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

namespace stoupe {

// Which photograph a face is looked for on: the front view, or a profile
// looking towards the left or the right edge of the picture.
enum class FaceView { Front, LeftProfile, RightProfile };

// Where the frontal face cascade's box has the eyes' and the mouth's centres
// and the chin on an upright face, as shares of the box's width and height.
struct FrontFaceBox {
    static constexpr double EyeAcross = 0.30; // left eye; the right one at 1 - this
    static constexpr double EyeDown = 0.38;
    static constexpr double MouthDown = 0.78;
    static constexpr double ChinDown = 1.0; // the box ends at the chin
};

// What was found on one picture, in that picture's pixels.
struct FaceFinding {
    enum class Result {
        Found,
        NoFace,
        // A face too small to be the subject's, or two faces of similar size.
        Implausible,
    };
    Result result = Result::NoFace;
    QRectF face;
    // Centres of the eyes (left and right as seen on the picture) and of the
    // mouth, when the front view's detectors found them where a face has them.
    std::optional<QPointF> eyeLeft, eyeRight;
    std::optional<QPointF> mouth;
};

// Finds a face with the Haar cascades of opencv-data: frontal face, eyes and
// smile (for the mouth) on a front photograph; the profile face, searched on
// the picture and its mirror image, on a profile one. Meant for a reduced
// copy of a photograph a few hundred pixels across. One detector may serve
// several threads; their searches take turns.
class FaceDetector {
public:
    // The folder holding opencv-data's haarcascades/ folder.
    explicit FaceDetector(const QString& dataFolder = defaultDataFolder());
    ~FaceDetector();
    FaceDetector(const FaceDetector&) = delete;
    FaceDetector& operator=(const FaceDetector&) = delete;

    // Where opencv-data was found when the program was built, unless
    // STOUPE_FACE_DATA names another folder.
    static QString defaultDataFolder();

    // Empty when every cascade loaded; otherwise the first file that did not.
    QString missingFile() const { return m_missing; }
    bool ready() const { return m_missing.isEmpty(); }

    // A face is at least a tenth of the picture's shorter side across.
    FaceFinding find(const QImage& picture, FaceView view) const;

private:
    struct Cascades;
    std::unique_ptr<Cascades> m_cascades;
    QString m_missing;
    mutable std::mutex m_searching;
};

} // namespace stoupe
