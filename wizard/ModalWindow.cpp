/*
 * Base for the borderless modal windows. The constructor sets the frameless dialog flags and the
 * 400 × 250 design size. On each show, showEvent calls UnSizeForm, centres the window on the
 * primary screen and then, from the event loop, passes the window to the one shown hook that every
 * window shares. Painting stretches the background picture over the window, or draws a plain fill
 * and border when there is none. Presses and moves go to the drag helper first and reach QDialog
 * only when it does not take them.
 */
#include "wizard/ModalWindow.h"

#include "controls/UnSizer.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace stoupe {

namespace {
// A function-local static, so setShownHook and every showEvent use the same hook object, built on
// first use.
ModalWindow::ShownHook& shownHook() {
    static ModalWindow::ShownHook hook;
    return hook;
}
} // namespace

// Without a primary screen the window stays where it is. Otherwise its current width and height
// are centred in the available area, so the window must already have its final size.
void centreOnScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->move(area.left() + (area.width() - window->width()) / 2,
                 area.top() + (area.height() - window->height()) / 2);
}

ModalWindow::ModalWindow(QWidget* parent) : QDialog(parent), frmParent(parent) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    resize(DesignWidth, DesignHeight);
}

void ModalWindow::setShownHook(ShownHook hook) {
    shownHook() = std::move(hook);
}

void ModalWindow::setBackgroundPicture(const QPixmap& picture) {
    m_background = picture;
    update();
}

void ModalWindow::keepTextsPlain() {
    for (QLabel* label : findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

void ModalWindow::GoAway() {
    reject();
}

void ModalWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_background.isNull()) {
        painter.fillRect(rect(), QColor(247, 243, 246));
        painter.setPen(QColor(160, 1, 101));
        // The rectangle is shrunk by one pixel on the right and bottom so the outline lands on the
        // widget's last column and row instead of just outside them.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    painter.drawPixmap(rect(), m_background);
}

void ModalWindow::showEvent(QShowEvent* event) {
    // UnSizeForm runs before centring because centreOnScreen uses the window's width and height as
    // they stand after this call.
    UnSizeForm(DesignWidth, DesignHeight, this);
    centreOnScreen(this);
    QDialog::showEvent(event);
    if (shownHook()) {
        // The hook runs on a zero-delay timer, after the show has been handled. The QPointer and
        // the visibility check skip it if the window was deleted or hidden in between, and the
        // hook is checked again in case it was cleared.
        QPointer<ModalWindow> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self && self->isVisible() && shownHook())
                shownHook()(*self);
        });
    }
}

void ModalWindow::mousePressEvent(QMouseEvent* event) {
    if (!m_drag.press(this, event))
        QDialog::mousePressEvent(event);
}

void ModalWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!m_drag.move(this, event))
        QDialog::mouseMoveEvent(event);
}

void ModalWindow::mouseReleaseEvent(QMouseEvent* event) {
    // The release always reaches QDialog, even when the drag helper took the press.
    m_drag.release();
    QDialog::mouseReleaseEvent(event);
}

} // namespace stoupe
