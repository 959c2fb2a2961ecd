/*
 * Tests the program's start-up windows: message boxes that close an older one or are closed from
 * outside, loading the wizard into a given screen rectangle, the error reporter's button errors,
 * and the splash window's minimum hold and click-to-close. Each test creates a ModalScript, sets
 * its answer callback to act on modal windows as a user would, and checks its uses list for the
 * kinds of window opened. Tests that need the built resource libraries skip when the stage folder
 * lacks them.
 */
#include "../wizard/ModalScript.h"

#include "app/Messages.h"
#include "app/ProgramState.h"
#include "app/StartUp.h"
#include "app/WizardLoad.h"
#include "app/frmSplash.h"
#include "controls/PopButton.h"
#include "controls/clsSomeErrors.h"
#include "pictures/FPEditor.h"
#include "pictures/PictureFile.h"
#include "wizard/FrontPhotoPage.h"
#include "wizard/OverviewPage.h"
#include "wizard/ProfilePhotoPage.h"
#include "wizard/WelcomePage.h"
#include "wizard/frmAlert.h"
#include "wizard/frmWiz.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace stoupe {
namespace {

using testing::ModalScript;

// The shipped libraries in the build's stage folder; tests that load the
// whole wizard skip when they have not been built.
bool stageBuilt() {
    // One library, the English TextCore.dll, is taken as the sign that the stage was built.
    return QFile::exists(QStringLiteral(STOUPE_TEST_STAGE_DIR "/Lang/EN/TextCore.dll"));
}
Folders stageFolders() {
    return Folders::fromBase(QStringLiteral(STOUPE_TEST_STAGE_DIR));
}
// This expands to an if statement with GTEST_SKIP, so it must be the first statement of a test
// body; the test ends there when the stage is missing.
#define SKIP_WITHOUT_STAGE()                                                                       \
    if (!stageBuilt())                                                                             \
    GTEST_SKIP() << "the resource libraries of the stage folder were not built"

TEST(Messages, NewerHelpMessageClosesTheOlderOne) {
    ModalScript modals;
    QStringList closedTitles;
    int helpOpened = 0;
    // Help presses are counted instead of opening help. The handler is cleared again after the
    // message so later tests do not inherit it.
    setShowHelpHandler([&] { ++helpOpened; });
    modals.answer = [&](ModalWindow& window) {
        auto& alert = static_cast<frmAlert&>(window);
        if (alert.lblTitle->text() == QStringLiteral("first")) {
            // While the first is open, a handler shows a second one.
            ShowMessage(QStringLiteral("text"), QStringLiteral("second"), true);
            // This is recorded after the nested ShowMessage returns, so it shows whether showing
            // the second box closed the first.
            closedTitles << QStringLiteral("first closed: %1").arg(!alert.isVisible());
        } else {
            EXPECT_TRUE(alert.becmdNavHelp->isVisibleTo(&alert));
            QTest::mouseClick(alert.becmdNavHelp, Qt::LeftButton);
        }
    };
    ShowMessage(QStringLiteral("text"), QStringLiteral("first"), true);
    setShowHelpHandler({});
    EXPECT_EQ(closedTitles, QStringList{QStringLiteral("first closed: 1")});
    EXPECT_EQ(helpOpened, 1); // only the second was closed with Help
}

TEST(Messages, QuestionClosedFromOutsideAnswersNo) {
    ModalScript modals;
    // Closing the open question from outside must count as No.
    modals.answer = [](ModalWindow&) { CloseOpenQuestion(); };
    EXPECT_FALSE(AskYesNo(QStringLiteral("Sure?"), QStringLiteral("Question")));

    modals.answer = [](ModalWindow& window) {
        QTest::mouseClick(static_cast<frmAlert&>(window).becmdYes, Qt::LeftButton);
    };
    EXPECT_TRUE(AskYesNo(QStringLiteral("Sure?"), QStringLiteral("Question")));
    CloseOpenQuestion(); // nothing open: nothing happens
}

TEST(WizardLoad, LoadsAndShowsTheFirstPage) {
    SKIP_WITHOUT_STAGE();
    ModalScript modals;
    // The shared program state is reset so that settings from earlier tests cannot leak into this
    // load.
    programState() = ProgramState{};
    frmWiz wizard;
    EXPECT_TRUE(LoadWizard(wizard, stageFolders(), QRect(0, 0, 800, 600)));
    EXPECT_TRUE(wizard.bLoaded);
    EXPECT_EQ(wizard.controller().CurrentPage(), Page::Welcome);
    EXPECT_EQ(wizard.page(Page::Welcome).x(), 0);
    // A fresh load selects the right profile side.
    EXPECT_TRUE(programState().Points.RightProfile);
    EXPECT_FALSE(wizard.HasChanged());
    EXPECT_EQ(wizard.page<WelcomePage>().lblVersion->text(), QStringLiteral("Version 1.2.53"));
    EXPECT_FALSE(wizard.page<OverviewPage>().chkIgnoreValidation->isEnabled());
    for (int i = 0; i < 3; ++i) {
        const PictureFile* pictureFile = wizard.pictureFile(i);
        ASSERT_NE(pictureFile, nullptr);
        EXPECT_TRUE(pictureFile->Empty_());
    }
    // Steps 18 and 19: both point editors started with their reference sets,
    // the profile page's photo controls where the front page's are.
    const auto& sets = programState().Points.ReferencePointSets;
    const PhotoPage& front = wizard.page<FrontPhotoPage>();
    const PhotoPage& profile = wizard.page<ProfilePhotoPage>();
    for (const PhotoPage* page : {&front, &profile}) {
        EXPECT_TRUE(page->fpeAll->EditMode());
        EXPECT_EQ(page->lblPointPrompt->text(), QStringLiteral("You need to load a photograph"));
        EXPECT_FALSE(page->becmdZoomIn->isEnabled());
        EXPECT_FALSE(page->becmdChooseFile->toolTip().isEmpty()); // text 40109
    }
    EXPECT_EQ(front.fpeAll->Count(), sets[0].size());
    EXPECT_EQ(profile.fpeAll->Count(), sets[2].size());
    EXPECT_GT(sets[2].size(), 0);
    // The profile page's editor must occupy the same geometry as the front page's.
    EXPECT_EQ(profile.fpeAll->geometry(), front.fpeAll->geometry());
    // A normal load opens no modal window at all.
    EXPECT_TRUE(modals.uses.isEmpty());
}

TEST(WizardLoad, SmallScreenEndsTheLoadWithItsMessage) {
    ModalScript modals;
    QString title;
    modals.answer = [&](ModalWindow& window) {
        title = static_cast<frmAlert&>(window).lblTitle->text();
    };
    frmWiz wizard;
    // 640×480 is refused where 800×600 is accepted. This test does not skip without a stage, since
    // the load stops at the screen check.
    EXPECT_FALSE(LoadWizard(wizard, stageFolders(), QRect(0, 0, 640, 480)));
    EXPECT_FALSE(wizard.bLoaded);
    EXPECT_EQ(title, QStringLiteral("Screen Size Problem"));
    EXPECT_EQ(wizard.page(Page::Welcome).x(), 0); // stopped before the page set-up
}

TEST(WizardLoad, ButtonErrorNumberOneIsReported) {
    SKIP_WITHOUT_STAGE();
    ModalScript modals;
    frmWiz wizard;
    ASSERT_TRUE(LoadWizard(wizard, stageFolders(), QRect(0, 0, 800, 600)));
    auto* reporter = wizard.findChild<clsSomeErrors*>(QStringLiteral("m_seh"));
    ASSERT_NE(reporter, nullptr);
    // Error 2 is reported silently; only error 1 opens a message.
    reporter->HandleError(2, QStringLiteral("x"));
    EXPECT_TRUE(modals.uses.isEmpty());
    reporter->HandleError(1, QStringLiteral("x"));
    EXPECT_EQ(modals.uses, QStringList{QStringLiteral("message")});
}

// The whole start: the wizard is shown no sooner than 2 s after the splash
// appeared, unless a click after loading closes the splash first.
TEST(StartUp, SplashHoldAndEarlyClick) {
    SKIP_WITHOUT_STAGE();
    ModalScript modals;
    // The first pass waits out the splash hold; the second clicks the splash 300 ms in.
    for (bool click : {false, true}) {
        QElapsedTimer clock;
        clock.start();
        if (click) {
            QTimer::singleShot(300, [] {
                if (sharedWindows().splash)
                    QTest::mouseClick(sharedWindows().splash, Qt::LeftButton);
            });
        }
        ASSERT_TRUE(StartUp(stageFolders()));
        const qint64 elapsed = clock.elapsed();
        QPointer<frmWiz> wizard = sharedWindows().wizard;
        ASSERT_TRUE(wizard);
        EXPECT_TRUE(wizard->isVisible());
        if (click)
            EXPECT_LT(elapsed, 1900);
        else
            EXPECT_GE(elapsed, 1950);
        EXPECT_TRUE(modals.uses.isEmpty()) << qPrintable(modals.uses.join(','));
        // Unload must delete the wizard and later the splash. Both QPointers turn null on
        // deletion, so the next pass starts with neither window left.
        wizard->Unload();
        EXPECT_TRUE(QTest::qWaitFor([&] { return wizard.isNull(); }, 2000));
        EXPECT_TRUE(QTest::qWaitFor([] { return sharedWindows().splash.isNull(); }, 3000));
    }
}

TEST(Splash, StaysWhileLoadingThenClosesOnFirstClick) {
    frmSplash splash;
    // While bStayAlive is set, both a click and a close request are ignored.
    splash.bStayAlive = true;
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    QTest::mouseClick(&splash, Qt::LeftButton);
    splash.RequestClose(); // as a tick would
    EXPECT_FALSE(splash.Killed);
    EXPECT_TRUE(splash.isVisible());
    splash.bStayAlive = false;
    // Once loading has ended, a single click closes the splash.
    QTest::mouseClick(&splash, Qt::LeftButton);
    EXPECT_TRUE(splash.Killed);
    EXPECT_FALSE(splash.isVisible());
}

} // namespace
} // namespace stoupe
