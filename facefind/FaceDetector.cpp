/*
 * Finds a face in a picture with OpenCV Haar cascades loaded from a data folder: a front view
 * together with eyes and mouth, or a profile view facing either way. The constructor loads five
 * cascades and stops at the first one it cannot load, recording that file's path. find turns the
 * picture into equalised greyscale and runs the cascades under a mutex, since the classifiers are
 * shared by every call. It then hands the face candidates to judge, which keeps the largest face
 * or marks the finding implausible. Eyes and mouth are accepted only near where FrontFaceBox
 * places them in the face box, and any OpenCV exception yields an empty finding.
 */
#include "facefind/FaceDetector.h"

#include <QDir>
#include <QFileInfo>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <algorithm>
#include <vector>

#ifndef STOUPE_FACE_DATA_DIR
#define STOUPE_FACE_DATA_DIR "/usr/share/opencv4"
#endif

namespace stoupe {

namespace {

std::vector<cv::Rect> detect(cv::CascadeClassifier& cascade, const cv::Mat& grey, int neighbours,
                             cv::Size smallest, cv::Size largest) {
    std::vector<cv::Rect> found;
    // For an empty image, or one smaller than the minimum size, nothing is returned and
    // detectMultiScale is not called. The 1.1 is the scale step between passes.
    if (grey.empty() || smallest.width > grey.cols || smallest.height > grey.rows)
        return found;
    cascade.detectMultiScale(grey, found, 1.1, neighbours, cv::CASCADE_SCALE_IMAGE, smallest,
                             largest);
    return found;
}

cv::Size square(int side) {
    return {side, side};
}

QRectF toRect(const cv::Rect& rect, double dx = 0, double dy = 0) {
    return QRectF(rect.x + dx, rect.y + dy, rect.width, rect.height);
}

bool larger(const cv::Rect& a, const cv::Rect& b) {
    return a.area() > b.area();
}

// The largest face, unless a second one comes close to its size: then the
// photograph does not say whose face it is.
FaceFinding judge(std::vector<cv::Rect> faces) {
    FaceFinding finding;
    if (faces.empty())
        return finding;
    std::sort(faces.begin(), faces.end(), larger);
    // A box of 72 by 72 (5184) beside one of 100 by 100 (10000) is implausible, since 10368 is at
    // least 10000. A box of 70 by 70 (9800 when doubled) is not.
    if (faces.size() > 1 && faces[1].area() * 2 >= faces[0].area()) {
        finding.result = FaceFinding::Result::Implausible;
        return finding;
    }
    finding.result = FaceFinding::Result::Found;
    finding.face = toRect(faces[0]);
    return finding;
}

// The candidate whose centre lies nearest to `expected`, if any lies within
// `reach` of it.
std::optional<QPointF> nearestCentre(const std::vector<cv::Rect>& found, QPointF offset,
                                     QPointF expected, double reach) {
    std::optional<QPointF> best;
    // Squared distances are compared, so no square root is taken. A candidate exactly at reach is
    // accepted, and on a tie the later candidate wins.
    double bestDistance = reach * reach;
    for (const cv::Rect& rect : found) {
        const QPointF centre =
            offset + QPointF(rect.x + rect.width / 2.0, rect.y + rect.height / 2.0);
        const QPointF d = centre - expected;
        const double distance = d.x() * d.x() + d.y() * d.y();
        if (distance <= bestDistance) {
            bestDistance = distance;
            best = centre;
        }
    }
    return best;
}

cv::Rect clipped(QRectF area, const cv::Mat& grey) {
    // Coordinates are truncated to int and the rectangle is intersected with the image. An area
    // wholly outside becomes empty, and detect then finds nothing there.
    const cv::Rect rect(int(area.x()), int(area.y()), int(area.width()), int(area.height()));
    return rect & cv::Rect(0, 0, grey.cols, grey.rows);
}

// Both eyes near where the face box has them, level with each other, or none.
void findEyes(cv::CascadeClassifier& cascade, const cv::Mat& grey, FaceFinding& finding) {
    const QRectF& face = finding.face;
    const double w = face.width(), h = face.height();
    // The band covers the face from 15% to 60% of its height. Eyes are sought between w/9 (at
    // least 8 px) and w/2.5 wide.
    const cv::Rect upper = clipped(QRectF(face.x(), face.y() + 0.15 * h, w, 0.45 * h), grey);
    const std::vector<cv::Rect> eyes =
        detect(cascade, grey(upper), 2, square(std::max(int(w / 9), 8)), square(int(w / 2.5)));
    const QPointF offset(upper.x, upper.y);
    // For a face 200 px wide, each eye must lie within 28 px of its expected centre, and the two
    // within 30 px of each other vertically.
    const double reach = 0.14 * w;
    const double down = FrontFaceBox::EyeDown * h;
    finding.eyeLeft = nearestCentre(
        eyes, offset, face.topLeft() + QPointF(FrontFaceBox::EyeAcross * w, down), reach);
    finding.eyeRight = nearestCentre(
        eyes, offset, face.topLeft() + QPointF((1 - FrontFaceBox::EyeAcross) * w, down), reach);
    if (!finding.eyeLeft || !finding.eyeRight ||
        std::abs(finding.eyeLeft->y() - finding.eyeRight->y()) > 0.15 * w) {
        // Both eyes are reset together, so a finding holds two eyes or none.
        finding.eyeLeft.reset();
        finding.eyeRight.reset();
    }
}

} // namespace

struct FaceDetector::Cascades {
    cv::CascadeClassifier front, eye, eyeBehindGlasses, smile, profile;
};

FaceDetector::FaceDetector(const QString& dataFolder) : m_cascades(std::make_unique<Cascades>()) {
    const QDir folder(dataFolder);
    const std::pair<cv::CascadeClassifier*, const char*> files[] = {
        {&m_cascades->front, "haarcascades/haarcascade_frontalface_alt2.xml"},
        {&m_cascades->eye, "haarcascades/haarcascade_eye.xml"},
        {&m_cascades->eyeBehindGlasses, "haarcascades/haarcascade_eye_tree_eyeglasses.xml"},
        {&m_cascades->smile, "haarcascades/haarcascade_smile.xml"},
        {&m_cascades->profile, "haarcascades/haarcascade_profileface.xml"},
    };
    for (const auto& [cascade, name] : files) {
        const QString path = folder.filePath(QLatin1String(name));
        // OpenCV reports a damaged cascade by an exception, a missing one by false.
        bool loaded = false;
        try {
            loaded = QFileInfo(path).isFile() && cascade->load(path.toStdString());
        } catch (const cv::Exception&) {
            loaded = false;
        }
        if (!loaded) {
            // Loading stops here, leaving the remaining cascades unloaded; m_missing names the
            // file that failed.
            m_missing = path;
            return;
        }
    }
}

FaceDetector::~FaceDetector() = default;

QString FaceDetector::defaultDataFolder() {
    const QString chosen = qEnvironmentVariable("STOUPE_FACE_DATA");
    // STOUPE_FACE_DATA, when set and not empty, overrides the built-in folder.
    return chosen.isEmpty() ? QStringLiteral(STOUPE_FACE_DATA_DIR) : chosen;
}

FaceFinding FaceDetector::find(const QImage& picture, FaceView view) const {
    if (!ready() || picture.isNull())
        return {};
    const QImage grey8 = picture.convertToFormat(QImage::Format_Grayscale8);
    // The Mat wraps the QImage buffer without copying, using bytesPerLine as the row step because
    // Qt rows may be padded. grey8 outlives it, and equalizeHist writes to a new Mat, so the
    // buffer is only read.
    const cv::Mat wrapped(grey8.height(), grey8.width(), CV_8UC1,
                          const_cast<uchar*>(grey8.constBits()), size_t(grey8.bytesPerLine()));
    cv::Mat grey;
    cv::equalizeHist(wrapped, grey);
    const int shorter = std::min(grey.cols, grey.rows);
    // Faces are sought from a tenth of the shorter side (at least 20 px) up to the whole shorter
    // side: an image of 640 by 480 gives 48 to 480.
    const int smallest = std::max(shorter / 10, 20);

    // The lock is taken only after preparation, so concurrent calls are serialised only for the
    // cascade work.
    std::lock_guard<std::mutex> turn(m_searching);
    try {
        if (view != FaceView::Front) {
            // The profile cascade knows one direction; its mirror image finds
            // faces looking the other way. The box is the same face either way.
            std::vector<cv::Rect> faces =
                detect(m_cascades->profile, grey, 4, square(smallest), square(shorter));
            cv::Mat mirrored;
            cv::flip(grey, mirrored, 1);
            for (cv::Rect rect :
                 detect(m_cascades->profile, mirrored, 4, square(smallest), square(shorter))) {
                // The mirrored box is mapped back: in an image 640 wide, x 100 with width 80
                // becomes x 460.
                rect.x = grey.cols - rect.x - rect.width;
                const bool seen = std::any_of(faces.begin(), faces.end(), [&](const cv::Rect& f) {
                    // A mirrored box that overlaps a box already found by more than half of the
                    // smaller area counts as the same face.
                    return (f & rect).area() * 2 > std::min(f.area(), rect.area());
                });
                if (!seen)
                    faces.push_back(rect);
            }
            return judge(faces);
        }

        FaceFinding finding =
            judge(detect(m_cascades->front, grey, 4, square(smallest), square(shorter)));
        if (finding.result != FaceFinding::Result::Found)
            return finding;
        const QRectF face = finding.face;
        const double w = face.width(), h = face.height();

        // Eyes in the upper part of the face, one on each side of its middle;
        // behind spectacles the plain eye cascade often finds nothing.
        for (cv::CascadeClassifier* cascade : {&m_cascades->eye, &m_cascades->eyeBehindGlasses}) {
            // findEyes clears both eyes when it fails, so the glasses cascade starts from nothing.
            findEyes(*cascade, grey, finding);
            if (finding.eyeLeft && finding.eyeRight)
                break;
        }

        // The mouth: the smile cascade in the lower part of the face.
        const cv::Rect lower =
            clipped(QRectF(face.x() + 0.15 * w, face.y() + 0.55 * h, 0.7 * w, 0.55 * h), grey);
        const std::vector<cv::Rect> mouths =
            detect(m_cascades->smile, grey(lower), 20, cv::Size(int(w / 4), int(w / 8)),
                   cv::Size(int(w * 0.7), int(w * 0.35)));
        finding.mouth =
            nearestCentre(mouths, QPointF(lower.x, lower.y),
                          face.topLeft() + QPointF(0.5 * w, FrontFaceBox::MouthDown * h), 0.15 * w);
        return finding;
    } catch (const cv::Exception&) {
        return {};
    }
}

} // namespace stoupe
