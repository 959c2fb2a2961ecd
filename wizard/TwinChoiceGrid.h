#pragma once

#include <QList>
#include <QObject>

#include <array>
#include <functional>

class QWidget;

namespace stoupe {

class ChoiceSlot;
class PopButton;

// The choosing behind the hair and the spectacles pages: a male and a female
// set of slots in one scrolling grid (slot i of both sets is the same choice,
// with the same Tag), a no-choice picture for each set, a chosen index and
// identifier, and the colour chooser shown while something is chosen.
class TwinChoiceGrid : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QWidget* view;
        QWidget* container;
        std::array<PopButton*, 2> scroll;
        QList<ChoiceSlot*> male;
        QList<ChoiceSlot*> female;
        ChoiceSlot* noneMale;
        ChoiceSlot* noneFemale;
        int columns;
        qint32 noneId;
        // Writing the identifier borders every matching slot (the last one
        // becomes the index) instead of only the first.
        bool borderEveryMatch;
        QString choiceName; // "Hair style", for the slots' accessible names
        QString noneName;   // "No hair"
        std::function<void(bool)> showColours;
    };

    TwinChoiceGrid(Parts parts, QObject* parent);

    qint16 index() const { return m_index; }
    qint32 uid() const { return m_index == -1 ? m_parts.noneId : m_id; }
    void setUid(qint32 value);

    void clickSlot(int index);
    void clickNone();
    // 0 up, 1 down, -1 refresh the buttons, -2 bring the chosen slot into view.
    void scroll(qint16 code);
    // Shows the set of the gender (1 male) up to its first empty slot.
    void showGender(int gender);
    // After the pictures are in place: which slots can be chosen and named.
    void updateSlots();
    // The grid as an entry finds it: at its start, the chosen slot in view.
    void resetView();

    const Parts& parts() const { return m_parts; }

private:
    void clear();
    void moveFocus(const QList<ChoiceSlot*>& set, int from, int key);
    void follow(QWidget* slot);

    Parts m_parts;
    qint16 m_index = -1;
    qint32 m_id;
};

} // namespace stoupe
