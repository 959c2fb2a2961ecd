#pragma once

#include "wizard/DetailsGates.h"
#include "wizard/MeasureRules.h"
#include "wizard/WizardPage.h"

#include <array>

class QLabel;

namespace stoupe {

class FieldVisits;
class PopButton;
class ucPrettyControl;

// Page 5: physical details. Every measure is a list of whole numbers in
// inches or centimetres; the sticky units button switches the system and
// converts what was chosen. Until the page has been shown (or a file loaded)
// the measures follow the gender's defaults.
class PhysicalDetailsPage : public WizardPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::PhysicalDetails;
    PhysicalDetailsPage(WizardHost& host, QWidget* parent);

    bool isComplete() const override;
    void enter(Direction direction) override;
    void focusHome() override;
    void nextRefused() override;

    // The inches list and the measure lists in inches, once the resources are bound.
    void LoadSimpleStuff();
    void LoadMeasures(bool bImperial);
    void DefaultImperial(bool bPreventUpdate);
    void DefaultMeasures(bool bImperial);
    // The gender chosen on the personal details page (1 male): the leg or the
    // hip row is shown.
    void showGender(int gender);

    MeasureLists lists();

    ucPrettyControl* pcmbBuild;
    ucPrettyControl* pcmbFeetCms;
    ucPrettyControl* pcmbInches;
    ucPrettyControl* pcmbChest;
    ucPrettyControl* pcmbWaist;
    ucPrettyControl* pcmbLeg;
    ucPrettyControl* pcmbHip;
    PopButton* becmdUnits;
    QLabel* imgLegs;
    QLabel* imgHips;
    QLabel* imgFeet;
    QLabel* imgInches;
    QLabel* imgCms;
    QLabel* imgNoInch;
    std::array<FocusSentinel*, 2> txtDummyForTabs_info_2;
    QLabel* lblHint;

    // While set, the gender no longer changes the measures.
    bool bKeepMeasures = false;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PhysicalEntry entry() const;
    QWidget* fieldWidget(PhysicalField field) const;
    void unitsClicked();
    void fieldChanged();
    void showHint();

    bool m_preventUpdate = false;
    int m_gender = 1;
    FieldVisits* m_visits;
};

} // namespace stoupe
