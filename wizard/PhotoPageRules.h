#pragma once

#include "pictures/featurepoints/ReferenceFeaturePoint.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

namespace stoupe {

// The photo pages' rules without their widgets: which files are photographs,
// the file dialog's settings, and the prompt with the example crosses and
// their blinking.
namespace PhotoFiles {

enum class Kind { Bitmap, Jpeg, Unsupported };

// By the name's extension, in any case: .bmp is a Windows bitmap; .jpg, .jpeg,
// .jpe and .jfif are JPEGs (cameras and phones write .jpeg).
Kind kindOf(const QString& fileName);

inline const QString DialogTitle = QStringLiteral("Select Picture");
// The dialog's filters, in order (filter index 1 is the first). Both letter
// cases are listed because the file systems here tell them apart.
QStringList dialogFilters();
// 2 (bitmaps) when the last name ends in "bmp" in any case, else 1.
int filterIndexFor(const QString& lastFileName);
// The name the dialog opens with: the page's last name, or on the first
// dialog of the run with none, "*.jpg" in the documents folder (or alone when
// there is no such folder).
QString initialName(const QString& lastFileName, bool firstDialog, const QString& documents);

} // namespace PhotoFiles

// The prompt beside a photo page's example picture: the text, its colour,
// and the cross drawn at each landmark of the example. Crosses are drawn over
// what was drawn before (nothing clears them but a new example picture), so a
// landmark that is "not drawn" keeps its last cross.
class PhotoPrompt {
public:
    enum class Cross { None, White, Black };

    static inline const QString LoadPhotograph = QStringLiteral("You need to load a photograph");
    static inline const QString MayDrag =
        QStringLiteral("You may move points by dragging them with the left mouse button");
    static inline const QString DragImage = QStringLiteral("Drag the image to move it");
    static constexpr int BlinkInterval = 250; // ms

    // A new example picture: no crosses on it, for a set of `count` points.
    void newExample(int count);
    // The editor's CurrentPoint event, for its reference set (whose reached
    // flags it updates).
    void CurrentPoint(QVector<ReferenceFeaturePoint>& set, int number, bool dontDraw);
    // The blink timer's tick.
    void tick();
    void StopBlink();
    // The prompt refresh: the saved prompt in edit mode, else the panning hint.
    void refresh(bool editMode);
    void setPrompt(const QString& text) { m_prompt = text; }

    QString prompt() const { return m_prompt; }
    QString savedPrompt() const { return m_saved; }
    bool promptBlack() const { return m_promptBlack; }
    const QVector<Cross>& crosses() const { return m_crosses; }
    bool blinking() const { return m_blinking; }
    int blinkIndex() const { return m_blinkIndex; }

private:
    void draw(int index, Cross cross);

    QString m_prompt = LoadPhotograph;
    QString m_saved;
    bool m_promptBlack = true;
    QVector<Cross> m_crosses;
    bool m_blinking = false;
    int m_blinkIndex = -1;
    bool m_phase = false;
    int m_flashes = 0;
};

} // namespace stoupe
