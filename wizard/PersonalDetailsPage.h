#pragma once

#include "wizard/DetailsGates.h"
#include "wizard/WizardPage.h"

#include <array>

class QLabel;
class QLineEdit;

namespace stoupe {

class FieldVisits;
class PopButton;
class TextBoxFilter;
class ucPrettyControl;

// Page 4: personal details. The names and the e-mail address follow the name
// rule as they are typed; the gender decides what the physical details and
// the hair and spectacles pages show (genderChanged).
class PersonalDetailsPage : public WizardPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::PersonalDetails;
    PersonalDetailsPage(WizardHost& host, QWidget* parent);

    bool isComplete() const override;
    void enter(Direction direction) override;
    void focusHome() override;
    void nextRefused() override;

    // Fills the date lists; the month names are a comma-separated list.
    void LoadSimpleStuff(const QString& monthNames);
    // 1 male, 2 female; 0 only when nothing is chosen and zeroOK.
    qint16 Gender(bool zeroOK) const;

    QLineEdit* txtFirstName;
    QLineEdit* txtLastName;
    QLineEdit* txtNickName;
    QLineEdit* txtEmailName;
    ucPrettyControl* pcmbDOBDay;
    ucPrettyControl* pcmbDOBMonth;
    ucPrettyControl* pcmbDOBYear;
    ucPrettyControl* pcmbGender;
    ucPrettyControl* pcmbCountry;
    ucPrettyControl* pcmbUseFor;
    ucPrettyControl* pcmbShopFor;
    PopButton* becmdLoadZAV;
    PopButton* becmdTandCs;
    std::array<FocusSentinel*, 2> txtDummyForTabs_info_1;
    QLabel* lblHint;

signals:
    void genderChanged(qint16 gender);

private:
    PersonalEntry entry() const;
    QWidget* fieldWidget(PersonalField field) const;
    void fieldChanged();
    void showHint();

    std::array<TextBoxFilter*, 4> m_filters{};
    FieldVisits* m_visits;
};

} // namespace stoupe
