/*
 * Test fixture that builds a fresh frmWiz for each test after resetting the global program state.
 * It adds a few list entries and plain hair pictures tagged 101 to 104, then runs the wizard's
 * default choices, gender handling and default measures in that order. It shows the window on the
 * personal details page and waits until the window is active, so focus checks and simulated keys
 * reach the widgets. The helpers give typed access to the pages and read selections as text for
 * comparison.
 */
#pragma once

// The wizard with the details and choice pages set up as the load leaves
// them, with a few list entries and hair pictures in place of the resource
// libraries'.

#include "ModalScript.h"

#include "app/ProgramState.h"
#include "controls/PopButton.h"
#include "controls/ucPrettyControl.h"
#include "wizard/ChoiceSlots.h"
#include "wizard/HairPage.h"
#include "wizard/NavigationBar.h"
#include "wizard/PersonalDetailsPage.h"
#include "wizard/PhysicalDetailsPage.h"
#include "wizard/frmWiz.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace stoupe {

// Reads the selected item's text, or "-" when nothing is selected (index below 0), so an empty
// selection can be compared as a string.
inline QString shown(const ucPrettyControl* list) {
    return list->ListIndex() < 0 ? QStringLiteral("-") : list->List(list->ListIndex());
}

// The wizard with the details pages set up as the load leaves them.
class DetailsPages : public ::testing::Test {
protected:
    void SetUp() override {
        // The program state is global, so a test that switches units would otherwise leave the
        // next test in centimetres.
        programState() = ProgramState{};
        wizard = std::make_unique<frmWiz>();
        wizard->setUpPages();
        // The photograph tests use pictureFile(0), so setup stops here if the picture files cannot
        // be made.
        ASSERT_TRUE(wizard->createPictureFiles());
        physical().DefaultImperial(true);
        for (const char* gender : {"Please choose", "Male", "Female"})
            personal().pcmbGender->AddItemAndData(QString::fromLatin1(gender), 42500);
        personal().pcmbGender->setListIndex(0);
        personal().pcmbCountry->AddItemAndData(QStringLiteral("Ireland"), 40001);
        physical().pcmbBuild->AddItemAndData(QStringLiteral("*Average"), 41001);
        personal().LoadSimpleStuff(QStringLiteral("Jan,Feb,Mar"));
        physical().LoadSimpleStuff();
        // Only slots 0 to 3 of each hair set get a picture and a Tag (101 + i). The slots from 4
        // on stay empty, which is what the hidden-slot and empty-click checks rely on.
        for (int i = 0; i < 4; ++i) {
            for (auto* set : {&hair().imgHair, &hair().imgHairF}) {
                QPixmap picture(20, 20);
                picture.fill(Qt::darkRed);
                (*set)[i]->setPixmap(picture);
                (*set)[i]->setProperty("Tag", QString::number(101 + i));
            }
        }
        for (QLabel* none : {hair().imgHairNone, hair().imgHairFNone}) {
            QPixmap picture(20, 20);
            picture.fill(Qt::gray);
            none->setPixmap(picture);
        }
        wizard->DefaultChoices();
        // With "Please choose" selected, Gender(false) gives 1, as the rules table shows, so the
        // male defaults "5 8 32 36 32 38" are loaded.
        wizard->genderChanged(personal().Gender(false));
        physical().DefaultMeasures(true);
        wizard->GoToPage(Page::PersonalDetails, Direction::Initial);
        wizard->show();
        // Without an active window, focus checks and QTest key clicks would not reach the widgets.
        QApplication::setActiveWindow(wizard.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(wizard.get()));
    }

    PersonalDetailsPage& personal() { return wizard->page<PersonalDetailsPage>(); }
    PhysicalDetailsPage& physical() { return wizard->page<PhysicalDetailsPage>(); }
    HairPage& hair() { return wizard->page<HairPage>(); }
    bool nextEnabled() const { return wizard->navigation().becmdNavNext->isEnabled(); }
    // Joins height (feet or centimetres), inches, waist, chest, leg and hip with spaces; an
    // unselected list shows "-".
    QString measures() {
        auto& p = physical();
        return QStringList{shown(p.pcmbFeetCms), shown(p.pcmbInches), shown(p.pcmbWaist),
                           shown(p.pcmbChest),   shown(p.pcmbLeg),    shown(p.pcmbHip)}
            .join(QLatin1Char(' '));
    }

    // Declared before wizard, so it is destroyed after the wizard.
    testing::ModalScript modals;
    std::unique_ptr<frmWiz> wizard;
};

} // namespace stoupe
