#include "wizard/ChoiceSlots.h"

#include "controls/PopButton.h"
#include "wizard/Looks.h"

#include <QLabel>

#include <algorithm>

namespace stoupe {

QLabel* makeSlot(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* slot = new QLabel(parent);
    slot->setObjectName(name);
    slot->setGeometry(geometry);
    slot->setAlignment(Qt::AlignCenter);
    return slot;
}

void setBordered(QLabel* image, bool bordered) {
    image->setFrameShape(bordered ? QFrame::Box : QFrame::NoFrame);
    image->setLineWidth(1);
}

bool isBordered(const QLabel* image) {
    return image->frameShape() == QFrame::Box;
}

PopButton* makeScrollButton(QWidget* parent, const QString& name, bool up, const QPoint& at) {
    return makeButton(parent, name,
                      up ? QStringLiteral("scroll-up") : QStringLiteral("scroll-down"),
                      up ? QStringLiteral("Up") : QStringLiteral("Down"), QRect(at, QSize(36, 36)));
}

void scrollGrid(QWidget* view, QWidget* container, const std::array<PopButton*, 2>& buttons,
                qint16 code) {
    const int range = std::max(0, container->height() - view->height());
    if (code == 0 || code == 1) {
        const int top = container->y() + (code == 0 ? 30 : -30);
        container->move(container->x(), std::clamp(top, -range, 0));
    } else if (code != -1) {
        return;
    }
    buttons[0]->setEnabled(container->y() != 0);
    buttons[1]->setEnabled(container->y() != -range);
}

} // namespace stoupe
