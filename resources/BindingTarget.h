#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

class QLabel;
class QWidget;

namespace stoupe {

// What the resource binding fills, as the window that owns the controls
// offers it. The binding knows controls only by their Tag and their kind; the
// window says which of its controls are pages and picture buttons and where
// the choices go.
class BindingTarget {
public:
    enum class ChoiceList { Country, Build, UseFor, ShopFor, Gender };
    enum class ColourControl { Hair, Spectacles };
    // Choice picture slot sets, filled one after another by their counters.
    enum class SlotSet { Heads, Hair, HairF, Spectacles, SpectaclesF };
    // The pictures of "no hair" and "no spectacles", male and female.
    enum class NoChoice { Hair, HairF, Spectacles, SpectaclesF };
    using SwatchMap = QHash<QString, QImage>;

    virtual ~BindingTarget() = default;

    // Every control of the window; labels and images are QLabels named lbl...
    // and img..., the binding tells them apart itself.
    virtual QList<QWidget*> controls() const = 0;
    virtual bool isPage(const QWidget* control) const = 0;
    virtual void setPagePicture(QWidget* page, const QPixmap& picture) = 0;
    // A picture button takes the text of its Tag as its tooltip.
    virtual bool isPictureButton(const QWidget* control) const = 0;

    // The month names (text 40600), a comma-separated list.
    virtual void LoadSimpleStuff(const QString& monthNames) = 0;
    // AddItemAndData on a list; SetIndexData with the range's first number.
    virtual void addChoice(ChoiceList list, const QString& text, qint32 data) = 0;
    virtual void setChoiceIndexData(ChoiceList list, qint32 data) = 0;

    virtual void setColourList(ColourControl control, const QString& list) = 0;
    // Hands the swatch pictures to the control; returns the collection for the next.
    virtual SwatchMap loadSwatches(ColourControl control, const SwatchMap& swatches) = 0;
    // The spectacles colours at their better width, their caption beside them.
    virtual void fitColourControls() = 0;

    virtual QList<QLabel*> slotSet(SlotSet set) const = 0;
    virtual QLabel* noChoicePicture(NoChoice which) const = 0;
};

} // namespace stoupe
