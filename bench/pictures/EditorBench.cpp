// The point editor on a 24-megapixel camera-like JPEG:
//   - from the file to the photograph shown in the editor, side by side with
//     djpeg's full decode of the same file;
//   - the redraw for one mouse move while a point is dragged, at zoom 1 and at
//     the largest zoom;
//   - with --two-photos-memory FILE1 FILE2: the resident memory of this
//     process with two editors showing the two photographs.
// STOUPE_BENCH_PHOTO_DIR names a folder holding photo.jpg to use instead of
// making one.
#include "CameraPhoto.h"

#include "pictures/EditorPhoto.h"
#include "pictures/FPEditor.h"
#include "pictures/PictureFile.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

using stoupe::EditorPhoto;
using stoupe::FPEditor;

namespace {

constexpr int PhotoWidth = 6000;
constexpr int PhotoHeight = 4000;
// The editor's size on the photo pages.
const QSize EditorSize(460, 420);

QString g_folder;

QString photoJpeg() {
    return g_folder + "/photo.jpg";
}

// Counts the picture box's paint events, to be sure each move was drawn.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

std::unique_ptr<FPEditor> makeEditor() {
    auto editor = std::make_unique<FPEditor>();
    editor->resize(EditorSize);
    editor->setEditMode(true);
    for (int i = 0; i < 12; ++i) {
        stoupe::VisualFeaturePoint point;
        point.uidID = 13300 + i;
        editor->AddPoint(point);
    }
    editor->show();
    QApplication::processEvents();
    return editor;
}

// What Choose File does with a JPEG: read, check, turn upright, keep the
// bytes, decode at the scale the editor needs, show.
bool loadAndShow(FPEditor& editor, stoupe::PictureFile& picture, const QString& file) {
    std::shared_ptr<EditorPhoto> photo;
    if (picture.ReadJPEGForEditor(file, editor.fitPixels(), photo) != 0) {
        return false;
    }
    editor.setPhoto(photo);
    editor.picPic()->repaint();
    return true;
}

void BM_FileToShown_Editor(benchmark::State& state) {
    auto editor = makeEditor();
    stoupe::PictureFile picture;
    for (auto _ : state) {
        if (!loadAndShow(*editor, picture, photoJpeg())) {
            state.SkipWithError("load failed");
            return;
        }
    }
    state.counters["decoded_width"] = editor->photo()->picture().width();
}

void BM_FullDecode_djpeg(benchmark::State& state) {
    for (auto _ : state) {
        if (QProcess::execute("djpeg", {"-outfile", "/dev/null", photoJpeg()}) != 0) {
            state.SkipWithError("djpeg failed (is libjpeg-turbo-progs installed?)");
            return;
        }
    }
}

// The least any reduced decode of the file can cost: djpeg at the editor's
// scale still reads every coded coefficient of the photograph.
void BM_ReducedDecode_djpeg(benchmark::State& state) {
    for (auto _ : state) {
        if (QProcess::execute("djpeg", {"-scale", "1/8", "-outfile", "/dev/null", photoJpeg()}) !=
            0) {
            state.SkipWithError("djpeg failed (is libjpeg-turbo-progs installed?)");
            return;
        }
    }
}

void send(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// state.range(0) is the zoom.
void BM_DragRedraw(benchmark::State& state) {
    auto editor = makeEditor();
    stoupe::PictureFile picture;
    if (!loadAndShow(*editor, picture, photoJpeg())) {
        state.SkipWithError("load failed");
        return;
    }
    editor->ZoomDelta(int(state.range(0)) - 1);
    QApplication::processEvents();
    QWidget* box = editor->picPic();
    const QPointF middle(box->width() / 2.0, box->height() / 2.0);
    send(box, QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton);
    send(box, QEvent::MouseButtonRelease, middle, Qt::LeftButton, Qt::NoButton);
    send(box, QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton);
    QApplication::processEvents();
    PaintCounter counter;
    box->installEventFilter(&counter);
    int step = 0;
    for (auto _ : state) {
        const double dx = (step++ % 40) - 20;
        send(box, QEvent::MouseMove, middle + QPointF(dx, dx / 2), Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents(); // the repaint of the moved marker
    }
    box->removeEventFilter(&counter);
    send(box, QEvent::MouseButtonRelease, middle, Qt::LeftButton, Qt::NoButton);
    state.counters["paints_per_move"] =
        double(counter.paints) / double(std::max<int64_t>(state.iterations(), 1));
    state.counters["decoded_width"] = editor->photo()->picture().width();
}

BENCHMARK(BM_FileToShown_Editor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullDecode_djpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReducedDecode_djpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DragRedraw)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond)->UseRealTime();

long statusKiB(const char* field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(int(std::strlen(field))).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

int twoPhotosMemory(const QString& first, const QString& second) {
    const long before = statusKiB("VmRSS:");
    auto front = makeEditor();
    auto profile = makeEditor();
    stoupe::PictureFile frontPicture, profilePicture;
    if (!loadAndShow(*front, frontPicture, first) ||
        !loadAndShow(*profile, profilePicture, second)) {
        std::fprintf(stderr, "cannot load the photographs\n");
        return 1;
    }
    front->ZoomDelta(4); // the largest zoom on both: the most they decode
    profile->ZoomDelta(4);
    QApplication::processEvents();
    std::printf("two editors, two photographs at the largest zoom: resident %.1f MB (%.1f MB "
                "before loading, peak %.1f MB)\n",
                statusKiB("VmRSS:") / 1024.0, before / 1024.0, statusKiB("VmHWM:") / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--two-photos-memory") == 0) {
        return twoPhotosMemory(argv[2], argv[3]);
    }
    std::unique_ptr<QTemporaryDir> made;
    g_folder = qEnvironmentVariable("STOUPE_BENCH_PHOTO_DIR");
    if (g_folder.isEmpty()) {
        made = std::make_unique<QTemporaryDir>();
        g_folder = made->path();
        if (!stoupe::bench::writeCameraPhoto(g_folder, PhotoWidth, PhotoHeight)) {
            std::fprintf(stderr, "cannot make the photograph in %s\n", qPrintable(g_folder));
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
