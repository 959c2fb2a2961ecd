#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace stoupe {

class PopButton;
class ucPrettyControl;

// Dressing controls with the program's own pictures. A missing picture
// leaves the control empty.
void dressButton(PopButton* button, const QString& faceId, const QString& label, const QSize& size);
// A picture button dressed with the faces of faceId, placed at geometry; a
// non-empty tag names its tooltip text in the resources.
PopButton* makeButton(QWidget* parent, const QString& name, const QString& faceId,
                      const QString& label, const QRect& geometry, const QString& tag = {});
QPixmap designPicture(const QString& name, const QSize& size = {});
// An image control showing a design picture at its own design size.
QLabel* makeImage(QWidget* parent, const QString& objectName, const QString& picture,
                  const QPoint& topLeft, const QSize& fallbackSize = {});
QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& text,
                  const QRect& geometry);
QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& geometry);
// A text box whose whole text is selected when it receives the focus.
QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QRect& geometry);
// A caption to the left of a field at geometry, right-aligned, captionWidth wide.
QLabel* makeCaption(QWidget* parent, const QString& name, const QString& caption,
                    const QRect& geometry, int captionWidth = 150);
// The quiet line under a field that says what it still needs.
QLabel* makeHint(QWidget* parent, const QString& name);
// Shows the hint under anchor with the text; hides it when anchor is null.
void showHintUnder(QLabel* hint, const QWidget* anchor, const QString& text);
// A drop-down list with its caption to its left (handed back in *captionLabel).
ucPrettyControl* makeCaptionedList(QWidget* parent, const QString& name, const QString& caption,
                                   const QRect& geometry, QLabel** captionLabel = nullptr);
void setTag(QWidget* control, const QString& tag);

// The text colours of the wizard and its small windows.
enum class TextColour { Body, Heading, Quiet };
// A label's style sheet for one of them ("color: #3A3140;").
QString textColourStyle(TextColour colour);
// The heading of a small window: bold, 12 points, in the heading colour.
void styleWindowTitle(QLabel* title);

} // namespace stoupe
