/*
 * Builds page 4 and keeps its Next gate and its hint in step with the fields. The constructor
 * places four text boxes on the left, the three birth-date lists in one row beneath them, and four
 * captioned lists on the right. It routes every change to fieldChanged, which refreshes the hint
 * and asks the host to update navigation. isComplete and showHint both pass an entry snapshot to
 * firstMissing, so they agree on which field keeps Next closed. FieldVisits decides when a hint
 * may appear. LoadSimpleStuff fills the date lists, which the constructor leaves empty.
 */
#include "wizard/PersonalDetailsPage.h"

#include "controls/PopButton.h"
#include "controls/ucPrettyControl.h"
#include "transfer/TextBoxFilter.h"
#include "wizard/FieldVisits.h"
#include "wizard/Looks.h"
#include "wizard/MeasureRules.h"
#include "wizard/WizardHooks.h"
#include "wizard/WizardHost.h"

#include <QLabel>
#include <QLineEdit>

namespace stoupe {

namespace {

// Two columns: the names and the date of birth on the left, the lists on the right.
constexpr int LeftField = 170;
// Rows are 46 apart starting at y 112, so row 4, the date of birth, sits at y 296.
constexpr int LeftWidth = 220;
constexpr int RightField = 580;
constexpr int RightWidth = 170;
constexpr int FirstRow = 112;
constexpr int RowStep = 46;
constexpr int FieldHeight = ucPrettyControl::InnerHeight + 4;

// x and width let the birth-date lists share row 4. The day list sits at 170 (52 wide), the month
// at 228 (104 wide) and the year at 338 (52 wide), so together they end at 390, like a full text
// row of width 220.
QRect leftRow(int row, int x = LeftField, int width = LeftWidth) {
    return {x, FirstRow + row * RowStep, width, FieldHeight};
}

QRect rightRow(int row) {
    return {RightField, FirstRow + row * RowStep, RightWidth, FieldHeight};
}

// A list counts as chosen when it has any selection; a ListIndex below 0 means none.
bool chosen(const ucPrettyControl* list) {
    return list->ListIndex() >= 0;
}

} // namespace

PersonalDetailsPage::PersonalDetailsPage(WizardHost& host, QWidget* parent)
    : WizardPage(number, host, parent) {
    QLabel* intro = makeLabel(this, QStringLiteral("lblPersonalIntro"),
                              QStringLiteral("Tell us about yourself. Your e-mail address is also "
                                             "the name of your Vellamor account."),
                              {40, 74, 700, 24});
    intro->setStyleSheet(textColourStyle(TextColour::Quiet));

    // Tab from the last list wraps to the first name; Shift+Tab from the first
    // name wraps to the last list.
    txtDummyForTabs_info_1[1] = new FocusSentinel(QStringLiteral("txtDummyForTabs_info_1_1"), this);

    // Each text row's caption takes the box's object name and geometry, and the same caption text
    // becomes the box's accessible name.
    const auto textRow = [this](const char* name, const char* caption, int row) {
        QLineEdit* box = makeTextBox(this, QString::fromLatin1(name), leftRow(row));
        makeCaption(this, box->objectName(), QString::fromLatin1(caption), box->geometry(), 120);
        box->setAccessibleName(QString::fromLatin1(caption));
        return box;
    };
    txtFirstName = textRow("txtFirstName", "First name", 0);
    txtLastName = textRow("txtLastName", "Last name", 1);
    txtNickName = textRow("txtNickName", "Nick name", 2);
    txtEmailName = textRow("txtEmailName", "E-mail address", 3);

    const QRect dob = leftRow(4);
    makeCaption(this, QStringLiteral("DOB"), QStringLiteral("Date of birth"), dob, 120);
    pcmbDOBDay = new ucPrettyControl(this);
    pcmbDOBDay->setObjectName(QStringLiteral("pcmbDOBDay"));
    pcmbDOBDay->setGeometry(leftRow(4, LeftField, 52));
    pcmbDOBMonth = new ucPrettyControl(this);
    pcmbDOBMonth->setObjectName(QStringLiteral("pcmbDOBMonth"));
    pcmbDOBMonth->setGeometry(leftRow(4, LeftField + 58, 104));
    pcmbDOBYear = new ucPrettyControl(this);
    pcmbDOBYear->setObjectName(QStringLiteral("pcmbDOBYear"));
    pcmbDOBYear->setGeometry(leftRow(4, LeftField + 168, 52));

    pcmbGender = makeCaptionedList(this, QStringLiteral("pcmbGender"), QStringLiteral("Gender"),
                                   rightRow(0));
    pcmbCountry = makeCaptionedList(this, QStringLiteral("pcmbCountry"), QStringLiteral("Country"),
                                    rightRow(1));
    pcmbUseFor = makeCaptionedList(this, QStringLiteral("pcmbUseFor"),
                                   QStringLiteral("Head to be used for"), rightRow(2));
    pcmbShopFor = makeCaptionedList(this, QStringLiteral("pcmbShopFor"),
                                    QStringLiteral("I shop for"), rightRow(3));
    // The lists have no text of their own, so each gets an explicit accessible name; the date
    // lists' names are more precise than their shared row caption.
    const std::pair<ucPrettyControl*, const char*> named[] = {
        {pcmbDOBDay, "Day of birth"},   {pcmbDOBMonth, "Month of birth"},
        {pcmbDOBYear, "Year of birth"}, {pcmbGender, "Gender"},
        {pcmbCountry, "Country"},       {pcmbUseFor, "Head to be used for"},
        {pcmbShopFor, "I shop for"}};
    for (const auto& [list, name] : named)
        list->setAccessibleName(QString::fromLatin1(name));

    // Sentinel 1 is made before the fields and sentinel 0 after them. The lambdas read the members
    // only when called, so no resolver depends on when its target was created.
    txtDummyForTabs_info_1[0] = new FocusSentinel(QStringLiteral("txtDummyForTabs_info_1_0"), this);
    txtDummyForTabs_info_1[0]->setResolver([this] { return txtFirstName; });
    txtDummyForTabs_info_1[1]->setResolver([this] { return pcmbShopFor; });

    becmdLoadZAV = makeButton(this, QStringLiteral("becmdLoadZAV"), QStringLiteral("load"),
                              QStringLiteral("Load saved"), {LeftField, 400, 150, 34});
    becmdLoadZAV->setToolTip(
        QStringLiteral("Loads previously saved user data from the Vellamor Stoupe"));
    becmdTandCs = makeButton(this, QStringLiteral("becmdTandCs"), QStringLiteral("legal"),
                             QStringLiteral("Legal notices"), {RightField, 399, 150, 36});
    connect(becmdTandCs, &PopButton::Click, this, [this] { this->host().OpenLegalNotices(); });
    // The load hook is optional; without one the button does nothing.
    connect(becmdLoadZAV, &PopButton::Click, this, [this] {
        if (this->host().hooks().loadZAV)
            this->host().hooks().loadZAV();
    });

    lblHint = makeHint(this, QStringLiteral("lblHint"));

    // Inner spaces only in the nick name.
    QLineEdit* const boxes[] = {txtFirstName, txtLastName, txtNickName, txtEmailName};
    // Only the nick-name filter gets true, which allows inner spaces. Each filter's changed signal
    // drives fieldChanged, and the filters are kept in m_filters in the order of boxes.
    for (int i = 0; i < 4; ++i) {
        m_filters[i] = FilterTextBox(boxes[i], boxes[i] == txtNickName);
        connect(m_filters[i], &TextBoxFilter::changed, this, &PersonalDetailsPage::fieldChanged);
    }
    for (ucPrettyControl* list :
         {pcmbDOBDay, pcmbDOBMonth, pcmbDOBYear, pcmbCountry, pcmbUseFor, pcmbShopFor})
        connect(list, &ucPrettyControl::Change, this, &PersonalDetailsPage::fieldChanged);
    // A gender change first emits genderChanged with zeroOK false, so the other pages get 1 or 2,
    // and then refreshes like every other field.
    connect(pcmbGender, &ucPrettyControl::Change, this, [this] {
        emit genderChanged(Gender(false));
        fieldChanged();
    });

    // pcmbUseFor and pcmbShopFor are not watched, and neither is part of the entry, so they never
    // gate Next or unlock a hint. FieldVisits calls back showHint.
    m_visits = new FieldVisits(this,
                               {txtFirstName, txtLastName, txtNickName, txtEmailName, pcmbDOBDay,
                                pcmbDOBMonth, pcmbDOBYear, pcmbGender, pcmbCountry},
                               [this] { showHint(); });
}

void PersonalDetailsPage::LoadSimpleStuff(const QString& monthNames) {
    // The year limits are passed high first, 2001 then 1900, the reverse order of the day and
    // month limits.
    pcmbDOBDay->SetLimits(1, 31);
    pcmbDOBMonth->SetLimits(1, 12);
    // Each month item is replaced by index with MonthItems' text. From the first missing or empty
    // name on, the items are month numbers.
    const QStringList items = MonthItems(monthNames);
    for (int month = 0; month < items.size(); ++month)
        pcmbDOBMonth->setList(month, items[month]);
    pcmbDOBYear->SetLimits(2001, 1900);
}

qint16 PersonalDetailsPage::Gender(bool zeroOK) const {
    return stoupe::Gender(pcmbGender->model(), zeroOK);
}

// Gender uses GenderChosen, so the leading "Please choose" entry of a three-item list counts as
// missing, unlike the plain selection test the other lists use.
PersonalEntry PersonalDetailsPage::entry() const {
    return {txtFirstName->text(), txtLastName->text(),
            txtNickName->text(),  txtEmailName->text(),
            chosen(pcmbDOBDay),   chosen(pcmbDOBMonth),
            chosen(pcmbDOBYear),  GenderChosen(pcmbGender->model()),
            chosen(pcmbCountry)};
}

// Complete exactly when firstMissing finds no field, the same test showHint runs, so the hint and
// the gate always agree.
bool PersonalDetailsPage::isComplete() const {
    return firstMissing(entry()) == PersonalField::None;
}

// Every entry to the page focuses the first name, whatever the direction.
void PersonalDetailsPage::enter(Direction) {
    txtFirstName->setFocus();
}

// Unlike enter, this moves focus only when the first name is enabled.
void PersonalDetailsPage::focusHome() {
    if (txtFirstName->isEnabled())
        txtFirstName->setFocus();
}

void PersonalDetailsPage::nextRefused() {
    m_visits->nextRefused();
}

// The hint is refreshed before navigation, so both reflect the same change.
void PersonalDetailsPage::fieldChanged() {
    showHint();
    host().UpdateNavigation();
}

// None maps to null, so when nothing is missing showHint passes no field to showHintUnder and
// shows no hint.
QWidget* PersonalDetailsPage::fieldWidget(PersonalField field) const {
    switch (field) {
    case PersonalField::None:
        break;
    case PersonalField::FirstName:
        return txtFirstName;
    case PersonalField::LastName:
        return txtLastName;
    case PersonalField::NickName:
        return txtNickName;
    case PersonalField::Email:
        return txtEmailName;
    case PersonalField::BirthDay:
        return pcmbDOBDay;
    case PersonalField::BirthMonth:
        return pcmbDOBMonth;
    case PersonalField::BirthYear:
        return pcmbDOBYear;
    case PersonalField::Gender:
        return pcmbGender;
    case PersonalField::Country:
        return pcmbCountry;
    }
    return nullptr;
}

// The hint names the first field still keeping Next closed, under that
// field, once the user has left it or tried Next.
void PersonalDetailsPage::showHint() {
    const PersonalEntry now = entry();
    const PersonalField missing = firstMissing(now);
    QWidget* field = fieldWidget(missing);
    // The date lists are matched by widget, so any birth field that is missing takes the
    // shared-row path below.
    const bool birthRow = field == pcmbDOBDay || field == pcmbDOBMonth || field == pcmbDOBYear;
    // The date of birth is one row: leaving any of its lists counts for all.
    const bool mayHint = birthRow
                             ? m_visits->mayHint(pcmbDOBDay) || m_visits->mayHint(pcmbDOBMonth) ||
                                   m_visits->mayHint(pcmbDOBYear)
                             : m_visits->mayHint(field);
    // For the date row the hint always sits under the day list, the row's left end, whichever list
    // is missing. Without a permitted visit the field passed is null, and no hint is anchored.
    showHintUnder(lblHint, mayHint ? (birthRow ? pcmbDOBDay : field) : nullptr,
                  hintFor(missing, now));
}

} // namespace stoupe
