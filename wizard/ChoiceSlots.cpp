/*
 * ChoiceSlot is a QLabel that works as a pickable picture cell. It becomes focusable and clickable
 * only once it shows a pixmap, turns left clicks and Space, Return or Enter into clicked, and
 * passes arrow keys on as arrowPressed for the page to resolve with slotAfterArrow. The free
 * helpers build slots and scroll buttons and mark a choice with a box frame. scrollGrid moves a
 * grid's container inside its view by GridScroll's rules and sets the enabled state of the Up and
 * Down buttons.
 */
#include "wizard/ChoiceSlots.h"

#include "controls/PopButton.h"
#include "wizard/GridScroll.h"
#include "wizard/Looks.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace stoupe {

ChoiceSlot::ChoiceSlot(QWidget* parent) : QLabel(parent) {
    // A slot starts out unfocusable; updateChoosable changes this once a picture is in place.
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
}

void ChoiceSlot::updateChoosable(const QString& accessibleName) {
    const bool choosable = hasPicture();
    setFocusPolicy(choosable ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(choosable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // A non-empty tooltip wins over the name passed in as the accessible name.
    setAccessibleName(toolTip().isEmpty() ? accessibleName : toolTip());
}

void ChoiceSlot::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && hasPicture())
        emit clicked();
    QLabel::mousePressEvent(event);
}

void ChoiceSlot::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (hasPicture())
            emit clicked();
        // Handled keys return without calling QLabel, so they do not travel on to the parent.
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        emit arrowPressed(event->key());
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void ChoiceSlot::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    // Repainting makes the focus frame in paintEvent appear now; focusOutEvent repaints to remove
    // it.
    update();
    emit focused();
}

void ChoiceSlot::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    update();
}

void ChoiceSlot::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(160, 1, 101));
    pen.setWidth(2);
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    // The frame is inset 3 pixels on every side, with corners of radius 4.
    painter.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), 4, 4);
}

ChoiceSlot* makeSlot(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* slot = new ChoiceSlot(parent);
    slot->setObjectName(name);
    slot->setGeometry(geometry);
    return slot;
}

void setBordered(QLabel* image, bool bordered) {
    image->setFrameShape(bordered ? QFrame::Box : QFrame::NoFrame);
    image->setLineWidth(1);
}

bool isBordered(const QLabel* image) {
    return image->frameShape() == QFrame::Box;
}

// Indices run row by row. With 3 columns and 7 filled slots: Right from 2 gives -1 (row end), Left
// from 3 gives -1, Up from 4 gives 1, and Down from 5 gives 8, which is not below 7, so -1. Any
// other key gives -1.
int slotAfterArrow(int index, int key, int columns, int filled) {
    int next = index;
    switch (key) {
    case Qt::Key_Left:
        next = index % columns == 0 ? -1 : index - 1;
        break;
    case Qt::Key_Right:
        next = (index + 1) % columns == 0 ? -1 : index + 1;
        break;
    case Qt::Key_Up:
        next = index - columns;
        break;
    case Qt::Key_Down:
        next = index + columns;
        break;
    default:
        return -1;
    }
    return next >= 0 && next < filled ? next : -1;
}

PopButton* makeScrollButton(QWidget* parent, const QString& name, bool up, const QPoint& at) {
    return makeButton(parent, name,
                      up ? QStringLiteral("scroll-up") : QStringLiteral("scroll-down"),
                      up ? QStringLiteral("Up") : QStringLiteral("Down"), QRect(at, QSize(36, 36)));
}

void scrollGrid(QWidget* view, QWidget* container, const std::array<PopButton*, 2>& buttons,
                qint16 code, const QWidget* chosen) {
    // How far the container can move; a container shorter than its view gives 0.
    const int range = std::max(0, container->height() - view->height());
    int top = container->y();
    if (code == GridScroll::Up || code == GridScroll::Down) {
        top = GridScroll::stepped(top, range, code);
    } else if (code == GridScroll::ShowChosen) {
        // ShowChosen without a chosen widget returns before the buttons are refreshed.
        if (!chosen)
            return;
        top = GridScroll::showing(top, view->height(), chosen->y(), chosen->height());
    } else if (code != GridScroll::Refresh) {
        return;
    }
    container->move(container->x(), top);
    // buttons[0] is Up and buttons[1] is Down.
    buttons[0]->setEnabled(GridScroll::upEnabled(top));
    buttons[1]->setEnabled(GridScroll::downEnabled(top, range));
}

} // namespace stoupe
