#pragma once

#include "resources/BindingTarget.h"

namespace stoupe {

class frmWiz;

// The wizard window as the resource binding sees it: its tagged controls,
// and the lists, colour controls and choice slots of its pages.
class WizardBinding : public BindingTarget {
public:
    explicit WizardBinding(frmWiz& wizard) : m_wizard(wizard) {}

    QList<QWidget*> controls() const override;
    bool isPage(const QWidget* control) const override;
    void setPagePicture(QWidget* page, const QPixmap& picture) override;
    bool isPictureButton(const QWidget* control) const override;
    void LoadSimpleStuff(const QString& monthNames) override;
    void addChoice(ChoiceList list, const QString& text, qint32 data) override;
    void setChoiceIndexData(ChoiceList list, qint32 data) override;
    void setColourList(ColourControl control, const QString& list) override;
    SwatchMap loadSwatches(ColourControl control, const SwatchMap& swatches) override;
    void fitColourControls() override;
    QList<QLabel*> slotSet(SlotSet set) const override;
    QLabel* noChoicePicture(NoChoice which) const override;

private:
    frmWiz& m_wizard;
};

} // namespace stoupe
