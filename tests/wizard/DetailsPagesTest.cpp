/*
 * Drives the fixture's wizard through real key and mouse events, so validators, signals and focus
 * handling run as they do for a user. The tests cover the name and e-mail input rules and the
 * personal page's Next gate and hint. They also cover defaults that follow gender until the
 * physical page has been seen, unit switching with its conversions, and hair and head choices by
 * mouse and keyboard. The wig grid's scroll positions must match the GridScroll values checked in
 * the rules test.
 */
#include "DetailsFixture.h"

#include "app/ProgramState.h"
#include "controls/ChooseColour.h"
#include "controls/PopButton.h"
#include "controls/ucPrettyControl.h"
#include "wizard/ChoiceSlots.h"
#include "wizard/HairPage.h"
#include "wizard/HeadsPage.h"
#include "wizard/NavigationBar.h"
#include "wizard/PersonalDetailsPage.h"
#include "wizard/PhysicalDetailsPage.h"
#include "wizard/SpectaclesPage.h"
#include "wizard/frmWiz.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace stoupe {
namespace {

TEST_F(DetailsPages, TypedAndPastedNamesFollowTheNameRule) {
    QLineEdit* first = personal().txtFirstName;
    // Entering the page puts the focus on the first name field.
    EXPECT_TRUE(first->hasFocus()); // arriving on the page
    QTest::keyClicks(first, QStringLiteral(" Ann Lee"));
    EXPECT_EQ(first->text(), QStringLiteral("AnnLee")); // no leading or inner space
    QTest::keyClicks(personal().txtNickName, QStringLiteral("Big Al?"));
    EXPECT_EQ(personal().txtNickName->text(), QStringLiteral("Big Al"));

    QLineEdit* email = personal().txtEmailName;
    email->setText(QStringLiteral("ann@example.ie"));
    email->setCursorPosition(3);
    // Pasting text with a colon is refused as a whole: the text and the cursor position stay as
    // they were.
    QApplication::clipboard()->setText(QStringLiteral("x:y"));
    email->paste();
    EXPECT_EQ(email->text(), QStringLiteral("ann@example.ie"));
    EXPECT_EQ(email->cursorPosition(), 3);
    email->selectAll();
    QTest::keyClick(email, Qt::Key_Delete);
    EXPECT_EQ(email->text(), QString()); // clearing is accepted
}

TEST_F(DetailsPages, PersonalNextOpensWhenEveryFieldIsGivenAndAGenderNamed) {
    auto& p = personal();
    EXPECT_FALSE(nextEnabled());
    QTest::keyClicks(p.txtFirstName, QStringLiteral("Ann"));
    QTest::keyClicks(p.txtLastName, QStringLiteral("Lee"));
    QTest::keyClicks(p.txtNickName, QStringLiteral("Annie"));
    QTest::keyClicks(p.txtEmailName, QStringLiteral("ann@example"));
    // Selecting the last entry: the month list has 12 items even though only three names are
    // given, and the year list runs from 2001 down to 1900.
    for (ucPrettyControl* list : {p.pcmbDOBDay, p.pcmbDOBMonth, p.pcmbDOBYear, p.pcmbCountry})
        list->setListIndex(list->ListCount() - 1);
    // The address has no dot after the @, so the gate stays closed.
    EXPECT_FALSE(nextEnabled()); // e-mail without a dot after the @
    QTest::keyClicks(p.txtEmailName, QStringLiteral(".ie"));
    EXPECT_FALSE(nextEnabled()); // "Please choose" names no gender
    p.pcmbGender->setListIndex(2);
    EXPECT_TRUE(nextEnabled());
    EXPECT_EQ(shown(p.pcmbDOBMonth), QStringLiteral("12")); // only three month names given
    EXPECT_EQ(p.pcmbDOBYear->List(0), QStringLiteral("2001"));
    EXPECT_EQ(shown(p.pcmbDOBYear), QStringLiteral("1900"));

    // Pressing the closed Next names what is missing.
    p.txtNickName->clear();
    EXPECT_FALSE(nextEnabled());
    // Next is closed, yet the click leaves the wizard on the same page and shows a hint naming the
    // first missing field.
    QTest::mouseClick(wizard->navigation().becmdNavNext, Qt::LeftButton);
    EXPECT_EQ(wizard->controller().CurrentPage(), Page::PersonalDetails);
    EXPECT_TRUE(p.lblHint->isVisible());
    EXPECT_EQ(p.lblHint->text(), QStringLiteral("Please enter a nick name"));
}

TEST_F(DetailsPages, GenderSwitchesPicturesAndDefaultsUntilThePhysicalPageWasSeen) {
    auto& p = personal();
    EXPECT_EQ(measures(), QStringLiteral("5 8 32 36 32 38"));
    p.pcmbGender->setListIndex(2); // female
    // Before the physical page has been shown, a switch to female replaces the defaults: height 5
    // ft 6 in, waist 28.
    EXPECT_EQ(measures(), QStringLiteral("5 6 28 36 32 38"));
    // The leg list is hidden for the female set and the hip list is shown.
    EXPECT_FALSE(physical().pcmbLeg->isVisibleTo(wizard.get()));
    EXPECT_TRUE(physical().pcmbHip->isVisibleTo(&physical()));
    EXPECT_TRUE(hair().imgHairF[3]->isVisibleTo(&hair()));
    EXPECT_FALSE(hair().imgHairF[4]->isVisibleTo(&hair())); // the set ends at its first empty slot
    EXPECT_FALSE(hair().imgHair[0]->isVisibleTo(&hair()));

    wizard->GoToPage(Page::PhysicalDetails, Direction::Forward);
    // The focus may land on a child widget of the build list, so either case passes.
    EXPECT_TRUE(physical().pcmbBuild->hasFocus() ||
                physical().pcmbBuild->isAncestorOf(QApplication::focusWidget()));
    wizard->GoToPage(Page::PersonalDetails, Direction::Back);
    p.pcmbGender->setListIndex(1);
    EXPECT_EQ(measures(), QStringLiteral("5 6 28 36 32 38")); // kept once seen
    EXPECT_TRUE(physical().pcmbLeg->isVisibleTo(&physical()));
}

TEST_F(DetailsPages, UnitsButtonConvertsAndTheGateFollowsTheUnits) {
    auto& p = physical();
    wizard->GoToPage(Page::PhysicalDetails, Direction::Forward);
    EXPECT_TRUE(nextEnabled());
    EXPECT_TRUE(p.becmdUnits->Down());
    QTest::mouseClick(p.becmdUnits, Qt::LeftButton);
    EXPECT_FALSE(programState().ImperialUnits);
    // 5 ft 8 in (68 in x 2.54 = 172.72) shows as 172, and waist 32 gives 81.28, shown as 81. The
    // inches list loses its selection.
    EXPECT_EQ(measures(), QStringLiteral("172 - 81 91 81 96"));
    EXPECT_FALSE(p.pcmbInches->isVisibleTo(&p));
    EXPECT_TRUE(nextEnabled()); // the inches do not count in centimetres
    QTest::mouseClick(p.becmdUnits, Qt::LeftButton);
    // Waist 81 / 2.54 = 31.9 gives 31, chest 91 gives 35, leg 81 gives 31 and hip 96 gives 37.
    EXPECT_EQ(measures(), QStringLiteral("5 8 31 35 31 37")); // whole items, rounded down
    p.pcmbInches->setListIndex(PrettyListModel::None);
    // Back in inches, an empty inches list closes the gate again.
    EXPECT_FALSE(nextEnabled());
}

TEST_F(DetailsPages, HairChoicesBordersColoursAndScrolling) {
    auto& h = hair();
    personal().pcmbGender->setListIndex(2);
    wizard->GoToPage(Page::Hair, Direction::Forward);
    // No style is chosen until a picture is clicked.
    EXPECT_EQ(h.uidHair(), HairPage::NoHair);
    QTest::mouseClick(h.imgHairF[3], Qt::LeftButton);
    // Clicking female slot 3 borders slot 3 in both sets and chooses its Tag, 101 + 3 = 104.
    EXPECT_TRUE(isBordered(h.imgHair[3]) && isBordered(h.imgHairF[3]));
    EXPECT_FALSE(isBordered(h.imgHairNone) || isBordered(h.imgHairFNone));
    EXPECT_EQ(h.uidHair(), 104);
    // The colour chooser is visible while a style is chosen and hidden once there is none, as the
    // later check shows.
    EXPECT_TRUE(h.ccHair->isVisibleTo(&h));

    QTest::mouseClick(h.imgHairF[6], Qt::LeftButton); // an empty slot changes nothing
    EXPECT_EQ(h.uidHair(), 104);
    // A uid that no slot carries falls back to NoHair, which borders the no-hair picture.
    h.setUidHair(999);
    EXPECT_EQ(h.uidHair(), HairPage::NoHair);
    EXPECT_TRUE(isBordered(h.imgHairFNone));
    EXPECT_FALSE(h.ccHair->isVisibleTo(&h));

    // The keyboard reaches and chooses a style (the info card took the focus away).
    QApplication::setActiveWindow(wizard.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(wizard.get()));
    h.imgHairF[0]->setFocus();
    QTest::keyClick(h.imgHairF[0], Qt::Key_Right);
    EXPECT_TRUE(h.imgHairF[1]->hasFocus());
    // The slot below slot 1 is slot 4, which is empty, so the focus does not move.
    QTest::keyClick(h.imgHairF[1], Qt::Key_Down); // slot 4 holds nothing
    EXPECT_TRUE(h.imgHairF[1]->hasFocus());
    // Space chooses the focused slot, whose Tag is 102.
    QTest::keyClick(h.imgHairF[1], Qt::Key_Space);
    EXPECT_EQ(h.uidHair(), 102);
    EXPECT_FALSE(h.imgHairF[1]->accessibleName().isEmpty());

    QList<int> tops;
    for (int i = 0; i < 7; ++i) {
        // Each click moves the container up by 30. The last step stops at -208, the content height
        // of 470 less the 262-pixel view, matching GridScroll::stepped.
        QTest::mouseClick(h.becmdWigScroll[1], Qt::LeftButton);
        tops << h.picWigsContainer->y();
    }
    EXPECT_EQ(tops, (QList<int>{-30, -60, -90, -120, -150, -180, -208}));
    // At the bottom only the up button stays enabled.
    EXPECT_FALSE(h.becmdWigScroll[1]->isEnabled());
    EXPECT_TRUE(h.becmdWigScroll[0]->isEnabled());
}

TEST_F(DetailsPages, HeadChoiceIsTheFirstBorderedSlot) {
    auto& heads = wizard->page<HeadsPage>();
    // Only slots 0 and 1 get pictures, tagged 5101 and 5102; the rest stay empty.
    for (int i = 0; i < 2; ++i) {
        QPixmap picture(10, 10);
        picture.fill(Qt::blue);
        heads.imgHead[i]->setPixmap(picture);
        heads.imgHead[i]->setProperty("Tag", QString::number(5101 + i));
    }
    // Run again because head pictures now exist.
    wizard->DefaultChoices(); // the heads page is no longer skipped
    wizard->GoToPage(Page::Heads, Direction::Forward);
    EXPECT_EQ(wizard->controller().CurrentPage(), Page::Heads);
    EXPECT_EQ(heads.uidHead(), 5101); // the design's border
    QTest::mouseClick(heads.imgHead[1], Qt::LeftButton);
    EXPECT_EQ(heads.uidHead(), 5102);
    // Clicking a slot without a picture keeps the earlier choice.
    QTest::mouseClick(heads.imgHead[3], Qt::LeftButton); // no picture
    EXPECT_EQ(heads.uidHead(), 5102);
    heads.clickNoHead();
    EXPECT_EQ(heads.uidHead(), HeadsPage::NoHead);
    heads.setUidHead(5101);
    EXPECT_EQ(heads.uidHead(), 5101);
    // An unknown uid falls back to NoHead.
    heads.setUidHead(7000);
    EXPECT_EQ(heads.uidHead(), HeadsPage::NoHead);
}

} // namespace
} // namespace stoupe
