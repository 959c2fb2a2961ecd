/*
 * Puts the point editor on screen: FPEditor holds an inner picture box (FPEditorPicture), two
 * scroll bars and an FPEditorModel, and turns the model's listener callbacks into signals, box
 * geometry and repaints. The model owns layout, zoom and the point rules. When it reports a
 * changed view, restretch asks the EditorPhoto for enough decoded detail and draws the visible
 * part of the photograph into m_view at the screen's pixel ratio. The picture box's paint event
 * copies from m_view and stamps a marker over each visible point. Mouse events on the box and key
 * and wheel events on the editor become model calls, except while busy, when they are swallowed
 * and a busy overlay is painted.
 */
#include "pictures/FPEditor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace stoupe {

namespace {

// NoPhotoColour fills the box when no photograph is held. PhotoColour fills it when a photograph
// is held but no view is stretched yet, and it is also the ground the stretched view is drawn on.
const QColor NoPhotoColour(240, 240, 240);
const QColor PhotoColour(255, 255, 255);

// Only the left and right buttons map to the model's bit flags; any other button gives 0.
int buttonsOf(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? FPEditorModel::LeftButton : 0) |
           (buttons & Qt::RightButton ? FPEditorModel::RightButton : 0);
}

} // namespace

// The picture box: paints the stretched photograph and the markers, and hands
// the mouse to the editor.
class FPEditorPicture : public QWidget {
public:
    explicit FPEditorPicture(FPEditor* editor) : QWidget(editor), m_editor(editor) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }

protected:
    // Photograph and markers are painted only inside the damaged rectangle; the busy overlay is
    // painted afterwards over the whole box, so it covers them.
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        m_editor->paintPicture(painter, event->rect());
        if (m_editor->m_busy)
            m_editor->paintBusy(painter, rect());
    }
    // Focus goes to the editor rather than the box because the arrow, Backspace and zoom keys are
    // handled in FPEditor::keyPressEvent.
    void mousePressEvent(QMouseEvent* event) override {
        if (m_editor->m_busy)
            return;
        m_editor->setFocus(Qt::MouseFocusReason);
        // The position is in picture-box pixels, the space the model's toPhoto maps from.
        const QPointF at = event->position();
        m_editor->m_model.mouseDown(buttonsOf(event->buttons()), at.x(), at.y());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (m_editor->m_busy)
            return;
        const QPointF at = event->position();
        m_editor->m_model.mouseMove(buttonsOf(event->buttons()), at.x(), at.y());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (m_editor->m_busy)
            return;
        const QPointF at = event->position();
        // button() gives the button that was released, since buttons() no longer contains it at
        // this point.
        m_editor->m_model.mouseUp(buttonsOf(event->button()), at.x(), at.y());
    }

private:
    FPEditor* m_editor;
};

FPEditor::FPEditor(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    m_picPic = new FPEditorPicture(this);
    m_vScroll = new QScrollBar(Qt::Vertical, this);
    m_hScroll = new QScrollBar(Qt::Horizontal, this);
    m_vScroll->hide();
    m_hScroll->hide();
    // Each bar moves only its own axis and keeps the other from the model's current origin;
    // ApplyView then clamps the view to the photograph.
    connect(m_vScroll, &QScrollBar::valueChanged, this,
            [this](int value) { m_model.scrollTo(m_model.viewOrigin().x(), value); });
    connect(m_hScroll, &QScrollBar::valueChanged, this,
            [this](int value) { m_model.scrollTo(value, m_model.viewOrigin().y()); });

    // Every event the model raises is routed here; the first four become this widget's signals.
    FPEditorModel::Listener listener;
    listener.RClickDrag = [this](bool dragging) { emit RClickDrag(dragging); };
    listener.CurrentPoint = [this](int number, bool dontDraw) {
        emit CurrentPoint(number, dontDraw);
    };
    listener.MaskControls = [this](int mask) { emit MaskControls(mask); };
    listener.Errored = [this](int number) { emit Errored(number); };
    listener.laidOut = [this](const QRect& box) { m_picPic->setGeometry(box); };
    listener.viewChanged = [this] { restretch(); };
    // Returning true tells MovePoint the partial repaint was scheduled; a false return would make
    // it raise ClipFailed and redraw the whole box.
    listener.repaintArea = [this](const QRect& area) {
        m_picPic->update(area);
        return true;
    };
    listener.redraw = [this] { m_picPic->update(); };
    // The cross-hair shows while points can be edited, the open hand while a right-button pan is
    // available; m_editCursor is kept so setBusy can restore it.
    listener.cursor = [this](bool edit) {
        m_editCursor = edit;
        m_picPic->setCursor(edit ? Qt::CrossCursor : Qt::OpenHandCursor);
    };
    m_model.setListener(std::move(listener));

    // The marker stamp is built from the sight at this screen's pixel ratio; when that fails the
    // model is marked as failed.
    if (!m_marker.MakeMemDCFromPicture(sightPicture(devicePixelRatioF()), nullptr, true)) {
        m_model.markFailed();
    }
    // The model uses the marker's size for the hit radius and for the area repainted around a
    // moved point.
    m_model.setMarkerSize(QSize(int(m_marker.Width()), int(m_marker.Height())));
    m_picPic->setCursor(Qt::CrossCursor);
    m_model.setInnerSize(size());
}

FPEditor::~FPEditor() = default;

QWidget* FPEditor::picPic() const {
    return m_picPic;
}

// The marker: a white cross-hair on black, 21 by 21 pixels; black is
// transparent when it is stamped. Drawn at the screen's pixel ratio.
QImage FPEditor::sightPicture(double ratio) {
    // Coordinates are logical pixels. The image is ratio times larger, so at ratio 1.5 it is
    // ceil(31.5) = 32 pixels square, and the painter scales each rectangle by the image's device
    // pixel ratio.
    const int size = 21;
    QImage sight(int(std::ceil(size * ratio)), int(std::ceil(size * ratio)), QImage::Format_RGB32);
    sight.fill(Qt::black);
    sight.setDevicePixelRatio(ratio);
    QPainter painter(&sight);
    const QColor white(Qt::white);
    painter.fillRect(QRectF(10, 10, 1, 1), white);                       // centre
    // The arms stop at 7 and start at 14, leaving a gap around the centre pixel at 10; each end
    // bar is 5 pixels long and centred on 10.
    for (const QRectF& arm : {QRectF(0, 10, 7, 1), QRectF(14, 10, 7, 1), // arms
                              QRectF(10, 0, 1, 7), QRectF(10, 14, 1, 7), QRectF(0, 8, 1, 5),
                              QRectF(20, 8, 1, 5), // end bars
                              QRectF(8, 0, 5, 1), QRectF(8, 20, 5, 1)}) {
        painter.fillRect(arm, white);
    }
    return sight;
}

// The given picture is passed along as the source so that Picture() can return it.
void FPEditor::setPicture(const QImage& picture) {
    showPhoto(EditorPhoto::fromImage(picture), picture);
}

void FPEditor::setPhoto(std::shared_ptr<EditorPhoto> photo) {
    showPhoto(std::move(photo), QImage());
}

void FPEditor::showPhoto(std::shared_ptr<EditorPhoto> photo, const QImage& source) {
    m_photo = std::move(photo);
    // fromImage gives nullptr for a null picture, so then no source is kept either.
    m_sourcePicture = m_photo ? source : QImage();
    // The old view is dropped before the model's setPicture lays out again; that call raises
    // viewChanged, and restretch builds the new view.
    m_view = QImage();
    m_model.setPicture(m_photo ? m_photo->fullSize() : QSize());
}

double FPEditor::neededDetail() const {
    // scaleX is logical screen pixels per photograph pixel, so multiplying by the ratio gives
    // device pixels. For example, 4000 photograph pixels in an 800-wide box at ratio 2 need 0.2 ×
    // 2 = 0.4.
    return m_model.scaleX() * devicePixelRatioF();
}

QSize FPEditor::fitPixels() const {
    // Rounding up keeps a fractional device pixel from being lost.
    const double ratio = devicePixelRatioF();
    return QSize(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
}

void FPEditor::restretch() {
    if (!m_photo) {
        m_view = QImage();
        m_picPic->update();
        return;
    }
    // A failed larger decode leaves the smaller picture, shown a little soft.
    m_photo->ensureDetail(neededDetail());
    const QSize destination = m_model.destinationSize();
    const double ratio = devicePixelRatioF();
    // The view is in device pixels, at least 1 by 1.
    const QSize pixels(std::max(1, int(std::lround(destination.width() * ratio))),
                       std::max(1, int(std::lround(destination.height() * ratio))));
    // A new image is allocated only when the size changes; otherwise the old one is refilled.
    if (m_view.size() != pixels) {
        m_view = QImage(pixels, QImage::Format_RGB32);
    }
    m_view.setDevicePixelRatio(ratio);
    m_view.fill(PhotoColour);
    const double scale = m_photo->scale();
    const QRect source = m_model.sourceRect();
    QPainter painter(&m_view);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The model's source rectangle is in full-size photograph pixels and is multiplied by the held
    // picture's scale to address the decoded pixels. For example, a left of 1000 at scale 0.25
    // reads from decoded column 250.
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(destination)), m_photo->picture(),
                      QRectF(source.left() * scale, source.top() * scale, source.width() * scale,
                             source.height() * scale));
    painter.end();
    m_picPic->update();
}

void FPEditor::paintPicture(QPainter& painter, const QRect& area) {
    if (!m_photo || m_view.isNull()) {
        painter.fillRect(area, m_photo ? PhotoColour : NoPhotoColour);
        return;
    }
    // The damaged area is in logical pixels; multiplying it by the view's ratio gives the matching
    // device pixels of m_view.
    painter.drawImage(area, m_view,
                      QRectF(QPointF(area.topLeft()) * m_view.devicePixelRatio(),
                             QSizeF(area.size()) * m_view.devicePixelRatio()));
    // Hidden points are skipped. A marker is stamped when its box, grown by the reach, meets the
    // damaged area, so a marker that is only partly inside is still redrawn.
    const int reachX = m_model.markerReachX(), reachY = m_model.markerReachY();
    for (int number = 1; number <= m_model.Count(); ++number) {
        const VisualFeaturePoint* point = m_model.GetPoint(number);
        if (!point->bVisible) {
            continue;
        }
        const QPoint at = m_model.toScreen(point->posx, point->posY);
        if (area.intersects(QRect(at.x() - reachX, at.y() - reachY, 2 * reachX, 2 * reachY))) {
            m_marker.BitBltTransparentCentered(painter, at.x(), at.y());
        }
    }
}

void FPEditor::paintEvent(QPaintEvent* event) {
    // The control's own background: the 3D light colour of the system.
    QPainter painter(this);
    // This colour shows around the picture box wherever the box is smaller than the control.
    painter.fillRect(event->rect(), palette().color(QPalette::Light));
}

void FPEditor::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The bars lie along the right and bottom edges, and each one stops short of the other's
    // thickness so they leave the corner free.
    m_vScroll->setGeometry(width() - m_vScroll->sizeHint().width(), 0,
                           m_vScroll->sizeHint().width(),
                           height() - m_hScroll->sizeHint().height());
    m_hScroll->setGeometry(0, height() - m_hScroll->sizeHint().height(),
                           width() - m_vScroll->sizeHint().width(), m_hScroll->sizeHint().height());
    // The model recomputes the fit for the new size and, through laidOut, moves the picture box.
    m_model.setInnerSize(size());
    if (!m_photo) {
        // Without a photograph the box is also set directly from the model's rectangle, which then
        // fills the control.
        m_picPic->setGeometry(m_model.picPicRect());
    }
}

void FPEditor::setBusy(bool busy, const QString& text) {
    m_busy = busy;
    m_busyText = text;
    // When busy ends, the cursor the model last asked for comes back.
    m_picPic->setCursor(busy ? Qt::BusyCursor
                             : (m_editCursor ? Qt::CrossCursor : Qt::OpenHandCursor));
    m_picPic->update();
}

// The photograph dimmed, with the text in a band across its middle.
void FPEditor::paintBusy(QPainter& painter, const QRect& box) {
    // The translucent white dims the photograph under the text.
    painter.fillRect(box, QColor(255, 255, 255, 150));
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    // The band is twice the font height, so word-wrapped text has room for two lines.
    const int height = painter.fontMetrics().height() * 2;
    const QRect band(box.left(), box.center().y() - height / 2, box.width(), height);
    painter.fillRect(band, QColor(255, 255, 255, 220));
    painter.setPen(Qt::black);
    painter.drawText(band, Qt::AlignCenter | Qt::TextWordWrap, m_busyText);
}

void FPEditor::keyPressEvent(QKeyEvent* event) {
    if (m_busy) {
        event->accept();
        return;
    }
    // Steps are in photograph pixels.
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (event->key()) {
    case Qt::Key_Left:
        m_model.nudgeFocusPoint(-step, 0);
        break;
    case Qt::Key_Right:
        m_model.nudgeFocusPoint(step, 0);
        break;
    case Qt::Key_Up:
        m_model.nudgeFocusPoint(0, -step);
        break;
    case Qt::Key_Down:
        m_model.nudgeFocusPoint(0, step);
        break;
    case Qt::Key_Backspace:
        m_model.takeBackLastPlaced();
        break;
    case Qt::Key_Plus:
    // Equal is accepted as well as Plus, so the key that carries + zooms in without Shift.
    case Qt::Key_Equal:
        m_model.zoomStep(1);
        break;
    case Qt::Key_Minus:
        m_model.zoomStep(-1);
        break;
    default:
        // Unhandled keys go to QWidget's default handling, which ignores them.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void FPEditor::wheelEvent(QWheelEvent* event) {
    if (m_busy) {
        event->accept();
        return;
    }
    // A notch is 120 units, so a smaller delta from a fine-grained wheel gives 0 and is ignored.
    // Several notches at once still zoom only one step.
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0) {
        event->ignore();
        return;
    }
    // The wheel position is in the editor's pixels and is mapped into the picture box, the space
    // zoomAbout expects.
    const QPointF at = m_picPic->mapFrom(this, event->position());
    m_model.zoomAbout(notches > 0 ? 1 : -1, at.x(), at.y());
    event->accept();
}

} // namespace stoupe
