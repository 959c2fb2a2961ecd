/*
 * Runs the wizard page for build and body measurements: seven ucPrettyControl lists in rows, a
 * sticky units button, unit labels painted beside the lists, and a hint under the first field
 * still missing. The lists' models are filled by the free functions LoadMeasures and
 * DefaultMeasures through lists(). Each list change refreshes the hint and the host's navigation,
 * and both isComplete and showHint judge the page through firstMissing(entry()). showGender swaps
 * the inside-leg and hip lists, which share one row, and the unit system lives in
 * programState().ImperialUnits.
 */
#include "wizard/PhysicalDetailsPage.h"

#include "app/ProgramState.h"
#include "controls/PopButton.h"
#include "controls/ucPrettyControl.h"
#include "wizard/FieldVisits.h"
#include "wizard/Looks.h"
#include "wizard/PageController.h"
#include "wizard/WizardHost.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

namespace stoupe {

namespace {

// Each row sits at y = 112 + row × 46: the leg and hip row 4 is at 296, and the units button in
// row 5 at 342.
constexpr int Column = 200;
constexpr int FirstRow = 112;
constexpr int RowStep = 46;
constexpr int ListHeight = ucPrettyControl::InnerHeight + 4;
constexpr int MeasureWidth = 70;
constexpr int InchesLeft = 300;

QRect measureRow(int row, int x = Column, int width = MeasureWidth) {
    return {x, FirstRow + row * RowStep, width, ListHeight};
}

// A unit label: the unit's short name in the text colour, transparent behind.
QLabel* unitLabel(QWidget* parent, const QString& name, const QString& unit) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->hide();
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap picture(QSize(24, 16) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    if (!unit.isEmpty()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(QColor(0x3A, 0x31, 0x40));
        painter.setFont(parent->font());
        painter.drawText(QRectF(0, 0, 24, 16), Qt::AlignLeft | Qt::AlignTop, unit);
    }
    label->setPixmap(picture);
    return label;
}

bool chosen(const ucPrettyControl* list) {
    // A list index of -1 means nothing has been chosen.
    return list->ListIndex() >= 0;
}

} // namespace

PhysicalDetailsPage::PhysicalDetailsPage(WizardHost& host, QWidget* parent)
    : WizardPage(number, host, parent) {
    QLabel* intro = makeLabel(
        this, QStringLiteral("lblPhysicalIntro"),
        QStringLiteral("Choose your build and your measurements, in inches or in centimetres."),
        {40, 74, 700, 24});
    intro->setStyleSheet(textColourStyle(TextColour::Quiet));

    // Tab from the last list wraps to the build; Shift+Tab from the build
    // wraps to the leg list, or the hip list for a woman.
    txtDummyForTabs_info_2[1] = new FocusSentinel(QStringLiteral("txtDummyForTabs_info_2_1"), this);

    pcmbBuild = makeCaptionedList(this, QStringLiteral("pcmbBuild"), QStringLiteral("Build"),
                                  measureRow(0, Column, 170));
    pcmbFeetCms = makeCaptionedList(this, QStringLiteral("pcmbFeetCms"), QStringLiteral("Height"),
                                    measureRow(1));
    pcmbInches = new ucPrettyControl(this);
    pcmbInches->setObjectName(QStringLiteral("pcmbInches"));
    pcmbInches->setGeometry(measureRow(1, InchesLeft));
    pcmbChest = makeCaptionedList(this, QStringLiteral("pcmbChest"), QStringLiteral("Chest"),
                                  measureRow(2));
    pcmbWaist = makeCaptionedList(this, QStringLiteral("pcmbWaist"), QStringLiteral("Waist"),
                                  measureRow(3));
    // The leg and the hip rows share one place; each caption shows with its list.
    pcmbLeg = makeCaptionedList(this, QStringLiteral("pcmbLeg"), QStringLiteral("Inside leg"),
                                measureRow(4), &imgLegs);
    pcmbHip = makeCaptionedList(this, QStringLiteral("pcmbHip"), QStringLiteral("Hip"),
                                measureRow(4), &imgHips);
    imgLegs->setObjectName(QStringLiteral("imgLegs"));
    imgHips->setObjectName(QStringLiteral("imgHips"));
    const std::pair<ucPrettyControl*, const char*> named[] = {
        {pcmbBuild, "Build"}, {pcmbFeetCms, "Height"}, {pcmbInches, "Height, inches"},
        {pcmbChest, "Chest"}, {pcmbWaist, "Waist"},    {pcmbLeg, "Inside leg"},
        {pcmbHip, "Hip"}};
    for (const auto& [list, name] : named)
        list->setAccessibleName(QString::fromLatin1(name));

    txtDummyForTabs_info_2[0] = new FocusSentinel(QStringLiteral("txtDummyForTabs_info_2_0"), this);
    txtDummyForTabs_info_2[0]->setResolver([this] { return pcmbBuild; });
    // The backward wrap follows showGender: the enabled list of the shared row is the leg list for
    // a man and the hip list otherwise.
    txtDummyForTabs_info_2[1]->setResolver(
        [this]() -> QWidget* { return pcmbLeg->isEnabled() ? pcmbLeg : pcmbHip; });

    becmdUnits = makeButton(this, QStringLiteral("becmdUnits"), QStringLiteral("units"),
                            QStringLiteral("Inches"), {Column, FirstRow + 5 * RowStep, 120, 34},
                            QStringLiteral("40108"));
    // The button stays down while imperial units are chosen; unitsClicked reads Down() as the unit
    // system.
    becmdUnits->setSticky(true);
    makeCaption(this, becmdUnits->objectName(), QStringLiteral("Units"), becmdUnits->geometry());
    connect(becmdUnits, &PopButton::Click, this, &PhysicalDetailsPage::unitsClicked);

    imgFeet = unitLabel(this, QStringLiteral("imgFeet"), QStringLiteral("ft"));
    imgInches = unitLabel(this, QStringLiteral("imgInches"), QStringLiteral("in"));
    imgCms = unitLabel(this, QStringLiteral("imgCms"), QStringLiteral("cm"));
    imgNoInch = unitLabel(this, QStringLiteral("imgNoInch"), QString());

    QLabel* howTo =
        makeLabel(this, QStringLiteral("lblHowToMeasure"),
                  QStringLiteral("<b>How to measure</b><br>"
                                 "<b>Height:</b> standing straight, without shoes.<br>"
                                 "<b>Chest:</b> around the fullest part, under the arms.<br>"
                                 "<b>Waist:</b> around your natural waistline.<br>"
                                 "<b>Inside leg:</b> from the crotch to the floor.<br>"
                                 "<b>Hip:</b> around the fullest part of your hips."),
                  {440, FirstRow, 300, 150});
    howTo->setTextFormat(Qt::RichText);
    howTo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    howTo->setStyleSheet(textColourStyle(TextColour::Body));

    lblHint = makeHint(this, QStringLiteral("lblHint"));

    for (ucPrettyControl* list :
         {pcmbBuild, pcmbFeetCms, pcmbInches, pcmbChest, pcmbWaist, pcmbLeg, pcmbHip})
        connect(list, &ucPrettyControl::Change, this, &PhysicalDetailsPage::fieldChanged);
    // FieldVisits watches these lists and decides through mayHint when a hint may appear under a
    // field.
    m_visits = new FieldVisits(
        this, {pcmbBuild, pcmbFeetCms, pcmbInches, pcmbChest, pcmbWaist, pcmbLeg, pcmbHip},
        [this] { showHint(); });
    // The page starts with the male layout, the inside-leg list shown and the hip list hidden.
    showGender(1);
}

MeasureLists PhysicalDetailsPage::lists() {
    return {pcmbBuild->model(), pcmbFeetCms->model(), pcmbInches->model(), pcmbChest->model(),
            pcmbWaist->model(), pcmbLeg->model(),     pcmbHip->model()};
}

void PhysicalDetailsPage::LoadSimpleStuff() {
    // The inches list is limited to 0–11, the inches within one foot, before the lists are filled
    // in imperial units.
    pcmbInches->SetLimits(0, 11);
    LoadMeasures(true);
}

void PhysicalDetailsPage::LoadMeasures(bool bImperial) {
    update(); // the unit labels
    stoupe::LoadMeasures(lists(), bImperial);
    // In centimetres the inches list is hidden and disabled, so it can neither be reached nor
    // counted as chosen.
    pcmbInches->setVisible(bImperial);
    pcmbInches->setEnabled(bImperial);
}

void PhysicalDetailsPage::DefaultImperial(bool bPreventUpdate) {
    // Clearing bKeepMeasures lets the next DefaultMeasures fill the lists again.
    bKeepMeasures = false;
    programState().ImperialUnits = true;
    // While the flag is set, unitsClicked returns at once, so with bPreventUpdate a click raised
    // by setDown does not reload the lists; the flag is cleared right after.
    m_preventUpdate = bPreventUpdate;
    becmdUnits->setDown(true);
    m_preventUpdate = false;
}

void PhysicalDetailsPage::DefaultMeasures(bool bImperial) {
    // Once the page has been entered, enter sets bKeepMeasures, and the user's choices are no
    // longer overwritten by defaults.
    if (bKeepMeasures)
        return;
    stoupe::DefaultMeasures(lists(), m_gender, bImperial);
}

void PhysicalDetailsPage::showGender(int gender) {
    m_gender = gender;
    // Only gender 1 gets the inside-leg list; any other value gets the hip list.
    const bool male = gender == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{imgLegs, pcmbLeg}) {
        w->setVisible(male);
        w->setEnabled(male);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{imgHips, pcmbHip}) {
        w->setVisible(!male);
        w->setEnabled(!male);
    }
    // The hidden list of the shared row also loses focus, so Tab never lands on it.
    pcmbLeg->setFocusPolicy(male ? Qt::StrongFocus : Qt::NoFocus);
    pcmbHip->setFocusPolicy(male ? Qt::NoFocus : Qt::StrongFocus);
}

void PhysicalDetailsPage::unitsClicked() {
    if (m_preventUpdate)
        return;
    // The button's state becomes the unit system, the lists reload in it, and fieldChanged updates
    // the hint and navigation.
    programState().ImperialUnits = becmdUnits->Down();
    LoadMeasures(programState().ImperialUnits);
    fieldChanged();
}

PhysicalEntry PhysicalDetailsPage::entry() const {
    return {chosen(pcmbBuild),           chosen(pcmbFeetCms), chosen(pcmbInches), chosen(pcmbChest),
            chosen(pcmbWaist),           chosen(pcmbLeg),     chosen(pcmbHip),    m_gender,
            programState().ImperialUnits};
}

bool PhysicalDetailsPage::isComplete() const {
    return firstMissing(entry()) == PhysicalField::None;
}

void PhysicalDetailsPage::enter(Direction) {
    // From the first entry on, the measures the user chose are kept.
    bKeepMeasures = true;
    pcmbBuild->setFocus();
}

void PhysicalDetailsPage::focusHome() {
    if (pcmbBuild->isEnabled())
        pcmbBuild->setFocus();
}

void PhysicalDetailsPage::nextRefused() {
    m_visits->nextRefused();
}

void PhysicalDetailsPage::fieldChanged() {
    showHint();
    host().UpdateNavigation();
}

QWidget* PhysicalDetailsPage::fieldWidget(PhysicalField field) const {
    switch (field) {
    case PhysicalField::None:
        break;
    case PhysicalField::Build:
        return pcmbBuild;
    case PhysicalField::Height:
        return pcmbFeetCms;
    case PhysicalField::Inches:
        return pcmbInches;
    case PhysicalField::Chest:
        return pcmbChest;
    case PhysicalField::Waist:
        return pcmbWaist;
    case PhysicalField::Leg:
        return pcmbLeg;
    case PhysicalField::Hip:
        return pcmbHip;
    }
    // PhysicalField::None, meaning nothing is missing, maps to no widget.
    return nullptr;
}

void PhysicalDetailsPage::showHint() {
    const PhysicalField missing = firstMissing(entry());
    QWidget* field = fieldWidget(missing);
    // A missing inches value is hinted under the height list, the first list of that row.
    const QWidget* anchor = field == pcmbInches ? pcmbFeetCms : field;
    showHintUnder(lblHint, m_visits->mayHint(field) ? anchor : nullptr, hintFor(missing));
}

// The unit labels are painted beside their lists while this page is shown:
// feet or centimetres beside the height, inches beside the inches list
// (blanked in centimetres), and the measures' unit beside each measure.
void PhysicalDetailsPage::paintEvent(QPaintEvent* event) {
    // The labels are drawn only while this page is the controller's current page.
    WizardPage::paintEvent(event);
    if (host().controller().CurrentPage() != number)
        return;
    const bool imperial = programState().ImperialUnits;
    const QPixmap measureUnit = (imperial ? imgInches : imgCms)->pixmap();
    QPainter painter(this);
    const auto beside = [&](const QWidget* list, int top) {
        return QPoint(list->x() + list->width() + 4, top + 4);
    };
    // Beside means 4 pixels right of the list: the height unit lands at x = 200 + 70 + 4 = 274,
    // and the inches unit at 374.
    const QPoint heightLabel = beside(pcmbFeetCms, pcmbFeetCms->y());
    painter.drawPixmap(heightLabel, (imperial ? imgFeet : imgCms)->pixmap());
    painter.drawPixmap(beside(pcmbInches, pcmbFeetCms->y()),
                       (imperial ? imgInches : imgNoInch)->pixmap());
    // Every measure unit lines up with the height label's x. The leg list's y also serves the hip
    // list, since both share row 4.
    for (const QWidget* list : std::initializer_list<const QWidget*>{pcmbChest, pcmbWaist, pcmbLeg})
        painter.drawPixmap(QPoint(heightLabel.x(), list->y() + 4), measureUnit);
}

} // namespace stoupe
