/*
 * Connects the resource binding's abstract BindingTarget to the concrete wizard window. Each
 * override finds the page that owns the named control through frmWiz::page<T>() and forwards the
 * call to it. The enum-to-control lookups live in listOf, colourControl, slotSet and
 * noChoicePicture. The binding holds only a reference to the window, so it must not outlive the
 * window.
 */
#include "wizard/WizardBinding.h"

#include "controls/ChooseColour.h"
#include "controls/PopButton.h"
#include "controls/ucPrettyControl.h"
#include "wizard/ChoiceSlots.h"
#include "wizard/HairPage.h"
#include "wizard/HeadsPage.h"
#include "wizard/PersonalDetailsPage.h"
#include "wizard/PhysicalDetailsPage.h"
#include "wizard/SpectaclesPage.h"
#include "wizard/frmWiz.h"

namespace stoupe {

namespace {

// Copies a page's fixed array of picture labels into a QList, keeping their order, to match
// slotSet's return type.
template <class Images> QList<QLabel*> asList(const Images& images) {
    QList<QLabel*> list;
    for (QLabel* image : images)
        list << image;
    return list;
}

} // namespace

QList<QWidget*> WizardBinding::controls() const {
    // findChildren searches recursively, so this is every descendant widget of the window at any
    // depth, not just its direct children.
    return m_wizard.findChildren<QWidget*>();
}

bool WizardBinding::isPage(const QWidget* control) const {
    // True for any PageWidget, and every wizard page is one, since WizardPage derives from
    // PageWidget.
    return qobject_cast<const PageWidget*>(control) != nullptr;
}

void WizardBinding::setPagePicture(QWidget* page, const QPixmap& picture) {
    // Widgets that are not PageWidgets are passed over without change.
    if (auto* widget = qobject_cast<PageWidget*>(page))
        widget->setPicture(picture);
}

bool WizardBinding::isPictureButton(const QWidget* control) const {
    return qobject_cast<const PopButton*>(control) != nullptr;
}

void WizardBinding::LoadSimpleStuff(const QString& monthNames) {
    // The month names go only to the personal details page; the physical details page loads
    // without them.
    m_wizard.page<PersonalDetailsPage>().LoadSimpleStuff(monthNames);
    m_wizard.page<PhysicalDetailsPage>().LoadSimpleStuff();
}

// Gender is handled by falling out of the switch, so the function returns a list for every enum
// value, including any value no case names.
static ucPrettyControl* listOf(frmWiz& wizard, BindingTarget::ChoiceList list) {
    // Fetched once, because four of the five lists live on the personal details page.
    auto& personal = wizard.page<PersonalDetailsPage>();
    switch (list) {
    case BindingTarget::ChoiceList::Country:
        return personal.pcmbCountry;
    case BindingTarget::ChoiceList::Build:
        return wizard.page<PhysicalDetailsPage>().pcmbBuild;
    case BindingTarget::ChoiceList::UseFor:
        return personal.pcmbUseFor;
    case BindingTarget::ChoiceList::ShopFor:
        return personal.pcmbShopFor;
    case BindingTarget::ChoiceList::Gender:
        break;
    }
    return personal.pcmbGender;
}

void WizardBinding::addChoice(ChoiceList list, const QString& text, qint32 data) {
    listOf(m_wizard, list)->AddItemAndData(text, data);
}

void WizardBinding::setChoiceIndexData(ChoiceList list, qint32 data) {
    listOf(m_wizard, list)->SetIndexData(data);
}

static ChooseColour* colourControl(frmWiz& wizard, BindingTarget::ColourControl control) {
    // Hair goes to the hair page; every other value goes to the spectacles control.
    if (control == BindingTarget::ColourControl::Hair)
        return wizard.page<HairPage>().ccHair;
    return wizard.page<SpectaclesPage>().ccSpectacles;
}

void WizardBinding::setColourList(ColourControl control, const QString& list) {
    colourControl(m_wizard, control)->setSetList(list);
}

BindingTarget::SwatchMap WizardBinding::loadSwatches(ColourControl control,
                                                     const SwatchMap& swatches) {
    // Returns whatever the control's LoadSwatches returns, passed through unchanged.
    return colourControl(m_wizard, control)->LoadSwatches(swatches);
}

void WizardBinding::fitColourControls() {
    // Only the spectacles page has its colour controls fitted here.
    m_wizard.page<SpectaclesPage>().fitColours();
}

// Like listOf, the last set falls out of the switch so that each value yields a list: SpectaclesF,
// and any value not named, gets the female spectacles slots.
QList<QLabel*> WizardBinding::slotSet(SlotSet set) const {
    switch (set) {
    case SlotSet::Heads:
        return asList(m_wizard.page<HeadsPage>().imgHead);
    case SlotSet::Hair:
        return asList(m_wizard.page<HairPage>().imgHair);
    case SlotSet::HairF:
        return asList(m_wizard.page<HairPage>().imgHairF);
    case SlotSet::Spectacles:
        return asList(m_wizard.page<SpectaclesPage>().imgSpectacles);
    case SlotSet::SpectaclesF:
        break;
    }
    return asList(m_wizard.page<SpectaclesPage>().imgSpectaclesF);
}

// Same pattern: SpectaclesF is the fall-through answer, so every value returns a picture.
QLabel* WizardBinding::noChoicePicture(NoChoice which) const {
    switch (which) {
    case NoChoice::Hair:
        return m_wizard.page<HairPage>().imgHairNone;
    case NoChoice::HairF:
        return m_wizard.page<HairPage>().imgHairFNone;
    case NoChoice::Spectacles:
        return m_wizard.page<SpectaclesPage>().imgSpecsNone;
    case NoChoice::SpectaclesF:
        break;
    }
    return m_wizard.page<SpectaclesPage>().imgSpecsFNone;
}

} // namespace stoupe
