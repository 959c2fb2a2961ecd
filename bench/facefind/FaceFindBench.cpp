// "Place points for me" on a 24-megapixel JPEG (6000 x 4000): skimage's
// astronaut (python3-skimage), enlarged to 3600 pixels, laid into the
// camera-like scene of the editor benchmark.
//   - BM_ClickToShown: from the click to the points shown, the photo page's
//     steps on the point editor: the editor's reduced picture handed to a
//     worker thread, the face searched for and the points fitted there, the
//     result placed and painted in the GUI thread. The detector is ready, as
//     after the run's first click.
//   - BM_FirstClickToShown: the same, with the cascades read first, as on the
//     run's first click.
//   - BM_ReducedDecode_Editor, the yardstick in the same run: the reduced
//     decode alone that showing the photograph costs.
#include "../pictures/CameraPhoto.h"
#include "facefind/ExampleHead.h"

#include "facefind/LandmarkSuggestion.h"
#include "pictures/EditorPhoto.h"
#include "pictures/FPEditor.h"

#include <QApplication>
#include <QBuffer>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace stoupe;

namespace {

constexpr int PhotoWidth = 6000;
constexpr int PhotoHeight = 4000;
// The editor's size on the photo pages.
const QSize EditorSize(420, 370);

QByteArray g_jpeg;

QByteArray facePhotoJpeg() {
    QImage scene = bench::cameraLikePicture(PhotoWidth, PhotoHeight);
    const QImage face(QStringLiteral(STOUPE_BENCH_FACE));
    if (face.isNull())
        return {};
    QPainter painter(&scene);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(1200, 200, 3600, 3600), face);
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    scene.save(&buffer, "JPEG", 95);
    return jpeg;
}

std::unique_ptr<FPEditor> makeEditor(const QVector<ReferenceFeaturePoint>& reference) {
    auto editor = std::make_unique<FPEditor>();
    editor->resize(EditorSize);
    editor->setEditMode(true);
    for (const ReferenceFeaturePoint& point : reference) {
        VisualFeaturePoint unplaced;
        unplaced.uidID = point.uidID;
        unplaced.nTag = point.nTag;
        editor->AddPoint(unplaced);
    }
    editor->show();
    QApplication::processEvents();
    return editor;
}

// One click: search in a worker thread, place and paint in this one.
bool clickToShown(FPEditor& editor, const QVector<ReferenceFeaturePoint>& reference,
                  const FaceDetector* ready) {
    const QImage picture = editor.photo()->picture();
    const QSize fullSize = editor.photo()->fullSize();
    QFutureWatcher<PointSuggestion> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<PointSuggestion>::finished, &loop,
                     &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([&] {
        std::unique_ptr<FaceDetector> fresh;
        if (ready == nullptr)
            fresh = std::make_unique<FaceDetector>();
        return suggestPoints(ready != nullptr ? *ready : *fresh, picture, fullSize, FaceView::Front,
                             reference, 1);
    }));
    loop.exec();
    editor.placeSuggested(watcher.result().points);
    editor.picPic()->repaint();
    return editor.CountDisplayed() == editor.Count();
}

void runClicks(benchmark::State& state, bool firstClick) {
    const auto reference = test::exampleReferenceSet(test::ExampleView::Front);
    auto editor = makeEditor(reference);
    int32_t status = 0;
    editor->setPhoto(EditorPhoto::fromJPEG(g_jpeg, editor->fitPixels(), status));
    const FaceDetector detector;
    if (!editor->HasPicture() || !detector.ready()) {
        state.SkipWithError("no photograph or no cascades (opencv-data)");
        return;
    }
    for (auto _ : state) {
        if (!clickToShown(*editor, reference, firstClick ? nullptr : &detector)) {
            state.SkipWithError("no face found");
            return;
        }
        state.PauseTiming();
        editor->ResetPoints(); // back to no points placed
        state.ResumeTiming();
    }
    state.counters["searched_width"] = editor->photo()->picture().width();
}

void BM_ClickToShown(benchmark::State& state) {
    runClicks(state, false);
}

void BM_FirstClickToShown(benchmark::State& state) {
    runClicks(state, true);
}

void BM_ReducedDecode_Editor(benchmark::State& state) {
    for (auto _ : state) {
        int32_t status = 0;
        const auto photo = EditorPhoto::fromJPEG(g_jpeg, EditorSize, status);
        if (!photo) {
            state.SkipWithError("decode failed");
            return;
        }
        benchmark::DoNotOptimize(photo->picture().constBits());
    }
}

BENCHMARK(BM_ClickToShown)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstClickToShown)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReducedDecode_Editor)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_jpeg = facePhotoJpeg();
    if (g_jpeg.isEmpty()) {
        std::fprintf(stderr, "cannot make the photograph: is %s there (python3-skimage)?\n",
                     STOUPE_BENCH_FACE);
        return 1;
    }
    std::printf("photo: %lld bytes of JPEG, %dx%d\n", static_cast<long long>(g_jpeg.size()),
                PhotoWidth, PhotoHeight);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
