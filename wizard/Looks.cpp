/*
 * Helpers that build the wizard's controls: picture buttons dressed with four faces, images and
 * labels sized from design pictures, text boxes that select all on focus, captions placed left of
 * their fields, hint lines under fields, and the fixed text colours. Each helper creates its
 * widget as a child of the given parent, which owns it. A missing picture leaves the control blank
 * but keeps its geometry.
 */
#include "wizard/Looks.h"

#include "assets/UiPictures.h"
#include "controls/PopButton.h"
#include "controls/ucPrettyControl.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace stoupe {

void dressButton(PopButton* button, const QString& faceId, const QString& label,
                 const QSize& size) {
    using ui::ButtonFace;
    // The button is sized first, and every face is drawn at that same size.
    button->resize(size);
    button->setUpPicture(ui::buttonFace(faceId, label, ButtonFace::Up, size));
    button->setDownPicture(ui::buttonFace(faceId, label, ButtonFace::Down, size));
    button->setDisabledPicture(ui::buttonFace(faceId, label, ButtonFace::Disabled, size));
    button->setInactivePicture(ui::buttonFace(faceId, label, ButtonFace::Inactive, size));
    button->setAccessibleName(label);
}

PopButton* makeButton(QWidget* parent, const QString& name, const QString& faceId,
                      const QString& label, const QRect& geometry, const QString& tag) {
    auto* button = new PopButton(parent);
    button->setObjectName(name);
    dressButton(button, faceId, label, geometry.size());
    // Only the position is taken from geometry here; dressButton has already applied its size.
    button->move(geometry.topLeft());
    if (!tag.isEmpty())
        setTag(button, tag);
    return button;
}

QPixmap designPicture(const QString& name, const QSize& size) {
    return ui::picture(name, size);
}

QLabel* makeImage(QWidget* parent, const QString& objectName, const QString& picture,
                  const QPoint& topLeft, const QSize& fallbackSize) {
    auto* image = new QLabel(parent);
    image->setObjectName(objectName);
    // The picture's design size wins; fallbackSize is used only when that size is invalid.
    // DoDontPage, for example, passes 374 by 297.
    QSize size = ui::designSize(picture);
    if (!size.isValid())
        size = fallbackSize;
    image->setGeometry(QRect(topLeft, size));
    const QPixmap pixmap = designPicture(picture, size);
    // A null pixmap leaves the label blank at its computed geometry.
    if (!pixmap.isNull())
        image->setPixmap(pixmap);
    return image;
}

QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& text,
                  const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setGeometry(geometry);
    label->setWordWrap(true);
    return label;
}

QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& geometry) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

namespace {

class SelectAllOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
        // Returning false lets every event still reach the box.
        return false;
    }
};

} // namespace

QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    // The filter is a child of the box and is deleted with it.
    box->installEventFilter(new SelectAllOnFocus(box));
    return box;
}

QLabel* makeCaption(QWidget* parent, const QString& name, const QString& caption,
                    const QRect& geometry, int captionWidth) {
    // The caption ends 10 pixels left of the field. A field at x 300 with the default width 150
    // gets a caption spanning x 140 to 290 at the field's height.
    QLabel* label = makeLabel(
        parent, QStringLiteral("lblCaption_") + name, caption,
        {geometry.x() - captionWidth - 10, geometry.y(), captionWidth, geometry.height()});
    label->setStyleSheet(textColourStyle(TextColour::Body));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* makeHint(QWidget* parent, const QString& name) {
    QLabel* hint = makeLabel(parent, name, {}, {});
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(false);
    QFont small = hint->font();
    // A 10-point font becomes 8.5 points.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    small.setItalic(true);
    hint->setFont(small);
    hint->setStyleSheet(textColourStyle(TextColour::Heading));
    hint->hide();
    return hint;
}

void showHintUnder(QLabel* hint, const QWidget* anchor, const QString& text) {
    if (!anchor) {
        hint->hide();
        return;
    }
    hint->setText(text);
    // The hint sits 1 pixel below the anchor with a fixed 300 by 17 size, whatever the text's
    // length.
    hint->setGeometry(anchor->x(), anchor->y() + anchor->height() + 1, 300, 17);
    hint->show();
}

ucPrettyControl* makeCaptionedList(QWidget* parent, const QString& name, const QString& caption,
                                   const QRect& geometry, QLabel** captionLabel) {
    QLabel* label = makeCaption(parent, name, caption, geometry);
    // captionLabel is optional; with null the caption is only parented.
    if (captionLabel)
        *captionLabel = label;
    auto* list = new ucPrettyControl(parent);
    list->setObjectName(name);
    list->setGeometry(geometry);
    return list;
}

void styleWindowTitle(QLabel* title) {
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(12);
    title->setFont(bold);
    title->setStyleSheet(textColourStyle(TextColour::Heading));
}

void setTag(QWidget* control, const QString& tag) {
    control->setProperty("Tag", tag);
}

QString textColourStyle(TextColour colour) {
    switch (colour) {
    case TextColour::Heading:
        return QStringLiteral("color: #84005A;");
    case TextColour::Quiet:
        return QStringLiteral("color: #6E6570;");
    case TextColour::Body:
        break;
    }
    // Body, and any value outside the enum, reaches this common return.
    return QStringLiteral("color: #3A3140;");
}

} // namespace stoupe
