#pragma once

#include <QLabel>
#include <QRect>
#include <QString>

#include <array>

class QWidget;

namespace stoupe {

class PopButton;

// A picture slot of the head, hair and spectacles pages. A choice shows a
// frame around its slot. A slot that holds a picture can be clicked, reached
// with Tab and chosen with Space or Enter; the arrow keys ask the page to move
// the focus through the grid. The focused slot shows a wider focus frame.
class ChoiceSlot : public QLabel {
    Q_OBJECT
public:
    explicit ChoiceSlot(QWidget* parent = nullptr);

    bool hasPicture() const { return !pixmap().isNull(); }
    // Takes part in Tab and clicks only when it holds a picture; call after
    // the pictures are in place.
    void updateChoosable(const QString& accessibleName);

signals:
    void clicked();
    void arrowPressed(int key);
    void focused();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

ChoiceSlot* makeSlot(QWidget* parent, const QString& name, const QRect& geometry);
void setBordered(QLabel* image, bool bordered);
bool isBordered(const QLabel* image);

// Walks a set of slots from the first on and stops at the first without a
// picture: the number of slots that hold a choice.
template <class Slots> int filledCount(const Slots& set) {
    int n = 0;
    while (n < int(set.size()) && !set[n]->pixmap().isNull())
        ++n;
    return n;
}

// The slot the arrow key leads to in a grid of columns, or -1 at its edge.
int slotAfterArrow(int index, int key, int columns, int filled);

// A grid's Up or Down button.
PopButton* makeScrollButton(QWidget* parent, const QString& name, bool up, const QPoint& at);
// Moves a grid's container by the scroll code (0 up, 1 down, -1 only refresh,
// -2 bring chosen into view) and enables its two buttons.
void scrollGrid(QWidget* view, QWidget* container, const std::array<PopButton*, 2>& buttons,
                qint16 code, const QWidget* chosen = nullptr);

} // namespace stoupe
