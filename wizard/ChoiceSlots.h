#pragma once

#include <QRect>
#include <QString>

#include <array>

class QLabel;
class QWidget;

namespace stoupe {

class PopButton;

// The picture slots of the head, hair and spectacles pages: a choice shows a
// frame around its slot.
QLabel* makeSlot(QWidget* parent, const QString& name, const QRect& geometry);
void setBordered(QLabel* image, bool bordered);
bool isBordered(const QLabel* image);

// A grid's Up or Down button.
PopButton* makeScrollButton(QWidget* parent, const QString& name, bool up, const QPoint& at);
// Moves a grid's container by the scroll code (0 up, 1 down, -1 only refresh)
// and enables its two buttons.
void scrollGrid(QWidget* view, QWidget* container, const std::array<PopButton*, 2>& buttons,
                qint16 code);

} // namespace stoupe
