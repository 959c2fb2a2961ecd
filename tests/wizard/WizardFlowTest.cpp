/*
 * Drives the real wizard window through its pages with gtest and QTest, checking page order,
 * navigation buttons, modal questions and the hooks the window calls. Each test gets a freshly
 * built and shown frmWiz from the WizardWindow fixture. The fixture's ModalScript records each
 * modal window that opens by its use name in modals.uses, and a test may set modals.answer to
 * decide how the window is answered. Helpers press buttons with real mouse clicks and fill the
 * details and photo pages so Next is let through. GatedWizard swaps in a GatedPage whose
 * completeness the test sets directly.
 */
#include "ModalScript.h"

#include "app/ProgramState.h"
#include "controls/ChooseColour.h"
#include "controls/PopButton.h"
#include "controls/ucPrettyControl.h"
#include "pictures/FPEditor.h"
#include "wizard/DoDontPage.h"
#include "wizard/HairPage.h"
#include "wizard/NavigationBar.h"
#include "wizard/OverviewPage.h"
#include "wizard/PersonalDetailsPage.h"
#include "wizard/PhotoPage.h"
#include "wizard/PhysicalDetailsPage.h"
#include "wizard/SubmitPage.h"
#include "wizard/WarrantyPage.h"
#include "wizard/WelcomePage.h"
#include "wizard/frmAlert.h"
#include "wizard/frmCompleted.h"
#include "wizard/frmWiz.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace stoupe {
namespace {

using testing::ModalScript;

// The wizard window after the parts of its load sequence that exist.
class WizardWindow : public ::testing::Test {
protected:
    // The calls run in load order: pages are set up before the first GoToPage, and TakeSnapshot
    // comes after all setup and before show, so nothing done here counts as a change; the Cancel
    // test relies on that.
    void SetUp() override {
        // pageMaker() is virtual and SetUp runs after the fixture is fully constructed, so a
        // derived fixture's override (GatedWizard) is the one used.
        wizard = std::make_unique<frmWiz>(nullptr, pageMaker());
        // A page of the test's own holds no part of the acquisition record:
        // only the changed flag counts then.
        if (!standardPages())
            wizard->changes().setGatherer({});
        wizard->hideDebugControls();
        wizard->setUpPages();
        wizard->GoToPage(0, Direction::Initial);
        wizard->raiseNavigation();
        wizard->parkFocusSentinels();
        wizard->TakeSnapshot();
        wizard->show();
        // Clicks need an exposed window, so the test stops here if the window never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard.get()));
    }

    // A hidden button would swallow the click silently, so visibility is asserted first and the
    // button's object name is printed on failure. This ASSERT returns only from this helper; the
    // test is still marked failed.
    static void click(QWidget* button) {
        ASSERT_TRUE(button->isVisibleTo(button->window())) << qPrintable(button->objectName());
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    }

    // The standard pages; a fixture may replace some.
    virtual PageMaker pageMaker() { return makeStandardPage; }
    virtual bool standardPages() const { return true; }

    PopButton* next() const { return wizard->navigation().becmdNavNext; }
    PopButton* back() const { return wizard->navigation().becmdNavBack; }
    int current() const { return wizard->controller().CurrentPage(); }
    QCheckBox* ignoreValidation() const { return wizard->page<OverviewPage>().chkIgnoreValidation; }
    // Visibility is judged relative to the wizard rather than the screen, so the result does not
    // depend on whether the window is on screen.
    bool shown(QWidget* control) const { return control->isVisibleTo(wizard.get()); }

    // Presses Next (the large one on page 0) until the submit page.
    std::vector<int> forwardToSubmit() {
        // The starting page is recorded before any click so the result is the full path, e.g. {0,
        // 1, 2, ...}.
        std::vector<int> pages{current()};
        // On page 0 the bar's Next is hidden (see NavigationBarByPage), so the welcome page's own
        // button is used.
        click(wizard->page<WelcomePage>().becmdNavNext);
        pages.push_back(current());
        // The cap of 20 entries ends the loop if some page never lets Next through; the test then
        // fails on a wrong list instead of hanging.
        while (current() != Page::Submit && pages.size() < 20) {
            fillIfDetailsPage();
            givePhotographIfPhotoPage();
            click(next());
            pages.push_back(current());
        }
        return pages;
    }

    // The details pages let Next through once every field is given; without
    // resources the lists get one item each here.
    void fillIfDetailsPage() {
        // The isComplete checks keep a second visit to a page from adding its one-item lists
        // again.
        if (current() == Page::PersonalDetails) {
            auto& personal = wizard->page<PersonalDetailsPage>();
            if (personal.isComplete())
                return;
            personal.LoadSimpleStuff({});
            // Gender and country get their only item here; all five lists, including the date
            // ones, are then set to index 0.
            for (ucPrettyControl* list : {personal.pcmbGender, personal.pcmbCountry})
                list->AddItemAndData(QStringLiteral("One"), 1);
            for (ucPrettyControl* list :
                 {personal.pcmbDOBDay, personal.pcmbDOBMonth, personal.pcmbDOBYear,
                  personal.pcmbGender, personal.pcmbCountry})
                list->setListIndex(0);
            for (QLineEdit* box :
                 {personal.txtFirstName, personal.txtLastName, personal.txtNickName})
                box->setText(QStringLiteral("Ann"));
            personal.txtEmailName->setText(QStringLiteral("ann@example.ie"));
        } else if (current() == Page::PhysicalDetails) {
            auto& physical = wizard->page<PhysicalDetailsPage>();
            if (physical.isComplete())
                return;
            physical.pcmbBuild->AddItemAndData(QStringLiteral("*Average"), 41000);
            physical.LoadSimpleStuff();
            physical.bKeepMeasures = false;
            physical.DefaultMeasures(true);
        }
    }

    // A photo page lets Next through once its editor shows a photograph with
    // all its points (none without resources).
    void givePhotographIfPhotoPage() {
        if (current() == Page::FrontPhoto || current() == Page::ProfilePhoto) {
            // The page is fetched by number because two page numbers share PhotoPage; the
            // static_cast relies on both being that type.
            auto& photoPage = static_cast<PhotoPage&>(wizard->page(Page::Number(current())));
            if (!photoPage.fpeAll->HasPicture()) {
                QImage photo(64, 48, QImage::Format_RGB888);
                photo.fill(Qt::gray);
                photoPage.fpeAll->setPicture(photo);
                // The Next button's enabled state is only recomputed by UpdateNavigation, as the
                // gated test also shows, so it is called once the picture is set.
                wizard->UpdateNavigation();
            }
        }
    }

    // Stops at Overview (page 1) because Back is hidden and disabled there; the cap of 20 again
    // keeps a stuck Back from looping forever.
    std::vector<int> backToOverview() {
        std::vector<int> pages{current()};
        while (current() != Page::Overview && pages.size() < 20) {
            click(back());
            pages.push_back(current());
        }
        return pages;
    }

    // Declared before wizard, so it is constructed first and destroyed after the wizard.
    ModalScript modals;
    std::unique_ptr<frmWiz> wizard;
};

// Going forward, pages 3 and 9 are passed over and three info cards open; on page 13 the bar reads
// "9 of 10".
TEST_F(WizardWindow, ForwardAndBackOrderWithInfoCardsOnlyGoingForward) {
    EXPECT_EQ(forwardToSubmit(), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13}));
    EXPECT_EQ(modals.uses, (QStringList{"card1", "card2", "card4"}));
    EXPECT_EQ(wizard->navigation().lblPageNo->text(), QStringLiteral("9 of 10"));

    modals.uses.clear();
    // The same pages are skipped going back, and no card opens in that direction.
    EXPECT_EQ(backToOverview(), (std::vector<int>{13, 12, 11, 10, 8, 7, 6, 5, 4, 2, 1}));
    EXPECT_TRUE(modals.uses.isEmpty());
    // Only the shown page sits in the window; every other page is parked.
    for (int page = 0; page < Page::Count; ++page)
        EXPECT_EQ(wizard->page(Page::Number(page)).x() == 0, page == Page::Overview) << page;
}

// With the heads page skipped, page 10 drops out of both the forward and the backward path.
TEST_F(WizardWindow, HeadsPageLeftOutWhenSkipped) {
    wizard->controller().setSkipHeadsPage(true);
    EXPECT_EQ(forwardToSubmit(), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 11, 12, 13}));
    EXPECT_EQ(backToOverview(), (std::vector<int>{13, 12, 11, 8, 7, 6, 5, 4, 2, 1}));
}

// Each row gives the page and whether Back, Next, Help and the page indicator are expected shown;
// Back and Next must also be enabled exactly when shown. Page 0 has none of them, and page 14 has
// Help and the indicator but neither Back nor Next.
TEST_F(WizardWindow, NavigationBarByPage) {
    const struct {
        int page;
        bool back, next, help, indicator;
    } cases[] = {{0, false, false, false, false}, {1, false, true, false, false},
                 {2, true, true, false, false},   {6, true, true, true, true},
                 {13, true, false, true, true},   {14, false, false, true, true}};
    for (const auto& c : cases) {
        wizard->GoToPage(c.page, Direction::Initial);
        ASSERT_EQ(current(), c.page);
        EXPECT_EQ(shown(back()), c.back) << c.page;
        EXPECT_EQ(back()->isEnabled(), c.back) << c.page;
        EXPECT_EQ(shown(next()), c.next) << c.page;
        EXPECT_EQ(next()->isEnabled(), c.next) << c.page;
        EXPECT_EQ(shown(wizard->navigation().becmdNavHelp), c.help) << c.page;
        EXPECT_EQ(shown(wizard->navigation().picPageNo), c.indicator) << c.page;
        EXPECT_TRUE(shown(wizard->navigation().becmdNavCancel)) << c.page;
    }
    // The large Next on the welcome page is the one forwardToSubmit clicks on page 0.
    EXPECT_TRUE(shown(wizard->page<WelcomePage>().becmdNavNext));
}

// A page whose Next rule the test decides, in place of the physical details.
class GatedPage : public WizardPage {
public:
    // Registers under the physical details number, so the wizard places it where that page would
    // be.
    GatedPage(WizardHost& host, QWidget* parent)
        : WizardPage(Page::PhysicalDetails, host, parent) {}
    bool isComplete() const override { return complete; }
    bool complete = false;
};

class GatedWizard : public WizardWindow {
protected:
    bool standardPages() const override { return false; }
    PageMaker pageMaker() override {
        // The lambda captures nothing; every number except PhysicalDetails goes to the standard
        // maker.
        return [](Page::Number number, WizardHost& host, QWidget* parent) -> WizardPage* {
            if (number == Page::PhysicalDetails)
                return new GatedPage(host, parent);
            return makeStandardPage(number, host, parent);
        };
    }
};

// Next follows isComplete only after UpdateNavigation. A checked ignore-validation box lets Next
// through even though the page reports incomplete. The box is hidden and disabled, but setChecked
// still works from code.
TEST_F(GatedWizard, PageRulesGateNextAndTheDebugOverride) {
    auto& page = dynamic_cast<GatedPage&>(wizard->page(Page::PhysicalDetails));
    wizard->GoToPage(Page::PhysicalDetails, Direction::Initial);
    EXPECT_FALSE(next()->isEnabled());
    page.complete = true;
    wizard->UpdateNavigation();
    EXPECT_TRUE(next()->isEnabled());
    page.complete = false;
    ignoreValidation()->setChecked(true);
    wizard->UpdateNavigation();
    EXPECT_TRUE(next()->isEnabled());
}

// On the two photo pages Help opens the feature-point card instead of calling the help handler;
// elsewhere the handler runs.
TEST_F(WizardWindow, HelpShowsFeaturePointCardOnPhotoPagesElseTheHelpDocument) {
    int helpOpened = 0;
    // The handler captures a local by reference, so it is cleared at the end to leave nothing
    // pointing into this finished test.
    setShowHelpHandler([&] { ++helpOpened; });
    ignoreValidation()->setChecked(true); // cards are forced all the same
    for (int page : {7, 8}) {
        wizard->GoToPage(page, Direction::Initial);
        click(wizard->navigation().becmdNavHelp);
    }
    EXPECT_EQ(modals.uses, (QStringList{"card2", "card2"}));
    EXPECT_EQ(helpOpened, 0);
    wizard->GoToPage(Page::PersonalDetails, Direction::Initial);
    click(wizard->navigation().becmdNavHelp);
    EXPECT_EQ(helpOpened, 1);
    setShowHelpHandler({});
}

// The update check is driven through three stubbed services, in three stages: collection fails,
// the question is declined, the question is accepted.
TEST_F(WizardWindow, UpdateButtonCollectsAsksRequestsAndReports) {
    WelcomePage& welcome = wizard->page<WelcomePage>();
    UpdateCheckServices& services = welcome.updateServices();
    bool collects = false;
    int requested = 0;
    QStringList shown;
    // Fills the list with one record and reports success only once the test sets collects.
    services.collect = [&](QList<FileVersionRecord>& list) {
        list = {ProgramRecord(1, 2, 53, "vellamor-stoupe")};
        return collects;
    };
    // Counts calls, checks the single record arrives, and sets the code that the expected message
    // then shows in parentheses.
    services.request = [&](const QList<FileVersionRecord>& list, int& code) {
        ++requested;
        EXPECT_EQ(list.size(), 1);
        code = 13;
        return 2;
    };
    services.showMessage = [&](const QString& text, const QString& title) {
        shown << title + ": " + text;
    };

    // The versions cannot be collected: no question.
    click(welcome.becmdCheckUpdate);
    EXPECT_EQ(shown, QStringList{"Update: Could not read version information from files to be "
                                 "able to auto-update"});
    EXPECT_TRUE(modals.uses.isEmpty());

    // The update question answered No (closed): nothing is opened.
    collects = true;
    shown.clear();
    click(welcome.becmdCheckUpdate);
    EXPECT_EQ(modals.uses, QStringList{"update"});
    EXPECT_EQ(requested, 0);
    EXPECT_TRUE(shown.isEmpty());

    // Yes: the request runs and its result is worded with its code.
    modals.answer = [](ModalWindow& window) {
        auto& alert = static_cast<frmAlert&>(window);
        EXPECT_TRUE(alert.lblUpdate[1]->isVisibleTo(&alert));
        QTest::mouseClick(alert.becmdYes, Qt::LeftButton, {}, QPoint(5, 5));
    };
    click(welcome.becmdCheckUpdate);
    EXPECT_EQ(requested, 1);
    EXPECT_EQ(shown, QStringList{"Web Browser did not run: Web Page not Opened (13)"});
}

// With no change since the snapshot, Cancel asks nothing; the unload is deferred, so it is waited
// for with a 2 s limit.
TEST_F(WizardWindow, CancelQuitsWithoutQuestionWhenNothingChanged) {
    click(wizard->navigation().becmdNavCancel);
    EXPECT_TRUE(modals.uses.isEmpty());
    EXPECT_FALSE(wizard->isUnloaded()); // the unload follows 20 ms later
    EXPECT_TRUE(QTest::qWaitFor([&] { return wizard->isUnloaded(); }, 2000));
}

// A window-manager close goes through the same quit question as Cancel.
TEST_F(WizardWindow, WindowManagerCloseAsksLikeCancel) {
    wizard->MarkChanged();
    wizard->close(); // answered by closing the quit question: nothing happens
    EXPECT_TRUE(QTest::qWaitFor([&] { return modals.uses == QStringList{"quit"}; }, 2000));
    // The short wait gives any deferred unload time to run before checking that none happened.
    QTest::qWait(50);
    EXPECT_FALSE(wizard->isUnloaded());
    EXPECT_TRUE(wizard->isVisible());
}

// In the quit question, Cancel keeps the wizard open, while Save calls the saveAs hook once and
// the unload then follows.
TEST_F(WizardWindow, QuitQuestionWhenChanged) {
    wizard->MarkChanged();
    modals.answer = [](ModalWindow& window) {
        static_cast<frmAlert&>(window).becmdCancel->setFocus();
        QTest::mouseClick(static_cast<frmAlert&>(window).becmdCancel, Qt::LeftButton);
    };
    click(wizard->navigation().becmdNavCancel);
    EXPECT_EQ(modals.uses, QStringList{"quit"});
    QTest::qWait(60);
    EXPECT_FALSE(wizard->isUnloaded());

    int saves = 0;
    wizard->hooks().saveAs = [&] { ++saves; };
    modals.answer = [](ModalWindow& window) {
        QTest::mouseClick(static_cast<frmAlert&>(window).becmdSave, Qt::LeftButton);
    };
    click(wizard->navigation().becmdNavCancel);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return wizard->isUnloaded(); }, 2000));
}

// Accept on the warranty page must not start the upload at once. The wizard first returns to
// Submit, and the hook sees Submit placed at x == 0 and enabled, with the warranty page moved
// away.
TEST_F(WizardWindow, AcceptStartsTheUploadOnlyOnceTheSubmitPageIsShownAgain) {
    // The probe records state at the moment the hook runs, since by the time the click returns the
    // window may have moved on.
    struct Probe {
        int starts = 0, reenables = 0;
        int pageAtStart = -1;
        bool submitPageInPlace = false;
    } probe;
    const WizardPage& submit = wizard->page(Page::Submit);
    const WizardPage& warranty = wizard->page(Page::Warranty);
    wizard->hooks().startUpload = [&] {
        ++probe.starts;
        probe.pageAtStart = current();
        probe.submitPageInPlace = submit.x() == 0 && submit.isEnabled() && warranty.x() != 0;
    };
    wizard->hooks().reenableUpload = [&] { ++probe.reenables; };

    // Submit is visited before the warranty page so there is a page to return to.
    wizard->GoToPage(Page::Submit, Direction::Forward);
    wizard->GoToPage(Page::Warranty, Direction::Forward);
    click(wizard->page<WarrantyPage>().becmdWarAccept);
    EXPECT_EQ(probe.starts, 1);
    EXPECT_EQ(probe.pageAtStart, Page::Submit);
    EXPECT_TRUE(probe.submitPageInPlace);
    EXPECT_TRUE(wizard->controller().WarrantyAccepted());

    wizard->GoToPage(Page::Warranty, Direction::Forward);
    // Reject starts no second upload, calls reenableUpload once and clears the acceptance.
    click(wizard->page<WarrantyPage>().becmdWarReject);
    EXPECT_EQ(probe.starts, 1);
    EXPECT_EQ(probe.reenables, 1);
    EXPECT_FALSE(wizard->controller().WarrantyAccepted());
}

TEST_F(WizardWindow, MailingChoiceOnlyForNewUsers) {
    // Both values run on the same wizard, so going to the page again must update the mailing
    // controls each time.
    for (bool newUser : {false, true}) {
        wizard->hooks().isNewUser = [newUser] { return newUser; };
        wizard->GoToPage(Page::Warranty, Direction::Forward);
        const auto& warranty = wizard->page<WarrantyPage>();
        EXPECT_EQ(shown(warranty.chkNotMailList), newUser);
        EXPECT_EQ(warranty.chkNotMailList->isEnabled(), newUser);
        EXPECT_EQ(shown(warranty.imgMailing), newUser);
    }
}

// sendEvent delivers each move synchronously, so the checks see the result at once. At y 250 the
// two x positions select tips 0 and 1; at y 220 no tip is chosen, the tooltip is cleared and the
// watch stops.
TEST_F(WizardWindow, TipFollowsTheMouseOverTheDontPicture) {
    wizard->GoToPage(Page::DoDont, Direction::Initial);
    auto& page = wizard->page<DoDontPage>();
    for (int i = 0; i < 5; ++i)
        page.lblDontPicTips[i]->setText(QStringLiteral("tip %1").arg(i));
    QLabel* picture = page.img_3DoDont[1];
    auto moveTo = [&](QPointF position) {
        QMouseEvent move(QEvent::MouseMove, position, picture->mapToGlobal(position), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &move);
    };
    moveTo({37.4, 250});
    EXPECT_EQ(page.currentTip(), 0);
    EXPECT_EQ(picture->toolTip(), QStringLiteral("tip 0"));
    EXPECT_TRUE(page.tipWatchActive());
    moveTo({112.2, 250});
    EXPECT_EQ(page.currentTip(), 1);
    EXPECT_EQ(picture->toolTip(), QStringLiteral("tip 1"));
    moveTo({112.2, 220});
    EXPECT_EQ(page.currentTip(), -1);
    EXPECT_TRUE(picture->toolTip().isEmpty());
    EXPECT_FALSE(page.tipWatchActive());
}

// The completion window has two layouts. Unchanged shows two buttons, uses index 0 of the restart
// and quit arrays, and hides the lose label. Changed shows three buttons, uses index 1, and shows
// the label. `which` picks restart (0), quit (1) or save (2).
TEST_F(WizardWindow, CompletionWindowLayoutsAndChoices) {
    int saves = 0;
    wizard->hooks().saveAs = [&] { ++saves; };
    struct Seen {
        QString use;
        int buttons = 0;
        bool lose = false;
    } seen;
    auto answerWith = [&](int which) {
        // `seen` is captured by reference so the test can read what the modal saw; `which` is
        // captured by value because the lambda outlives this call of answerWith.
        modals.answer = [&seen, which](ModalWindow& window) {
            // Info cards that open meanwhile are left unanswered here so only the completion
            // window is inspected.
            if (window.use().startsWith(QStringLiteral("card")))
                return;
            auto& done = static_cast<frmCompleted&>(window);
            seen.use = done.use();
            seen.buttons = 0;
            for (QWidget* button : window.findChildren<PopButton*>())
                seen.buttons += button->isVisibleTo(&window) ? 1 : 0;
            seen.lose = done.lblLose->isVisibleTo(&window);
            PopButton* buttons[] = {done.becmdRestart[1], done.becmdQuit[1], done.becmdSave};
            if (seen.use == QStringLiteral("completed-unchanged"))
                buttons[0] = done.becmdRestart[0], buttons[1] = done.becmdQuit[0];
            QTest::mouseClick(buttons[which], Qt::LeftButton);
        };
    };

    wizard->GoToPage(Page::Submit, Direction::Forward);
    answerWith(0); // Restart
    wizard->StartReset();
    // Restart on the unchanged layout takes the wizard back to the personal details page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return current() == Page::PersonalDetails; }, 2000));
    EXPECT_EQ(seen.use, QStringLiteral("completed-unchanged"));
    EXPECT_EQ(seen.buttons, 2);
    EXPECT_FALSE(seen.lose);

    wizard->MarkChanged();
    answerWith(2); // Save, then quit
    wizard->StartReset();
    // Save on the changed layout calls saveAs once and then unloads the wizard.
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->isUnloaded(); }, 2000));
    EXPECT_EQ(seen.use, QStringLiteral("completed-changed"));
    EXPECT_EQ(seen.buttons, 3);
    EXPECT_TRUE(seen.lose);
    EXPECT_EQ(saves, 1);
}

// hideDebugControls in SetUp must leave all three debug boxes both hidden and disabled.
TEST_F(WizardWindow, DebugControlsHiddenAndDisabled) {
    for (QCheckBox* box : {ignoreValidation(), wizard->page<WelcomePage>().chkAltServer,
                           wizard->page<SubmitPage>().chkSaveAsUpload}) {
        EXPECT_FALSE(shown(box)) << qPrintable(box->objectName());
        EXPECT_FALSE(box->isEnabled()) << qPrintable(box->objectName());
    }
}

// The resource binding finds the controls by object name and reads their Tag.
TEST_F(WizardWindow, ControlsCarryTheirTags) {
    const struct {
        const char* name;
        const char* tag;
    } cases[] = {{"picStep_1", ":1002 zub_overview"},
                 {"picStep_14", "zub_warranty_data"},
                 {"becmdNavNext_0", "40100"},
                 {"becmdNavNext_1", "40100"},
                 {"becmdNavBack_0", "40101"},
                 {"becmdNavCancel_0", "40102"},
                 {"becmdNavHelp_0", "40103"},
                 {"becmdCheckUpdate", "40104"},
                 {"lblVersion", "40522"},
                 {"lblDontPicTips_4", "40204"},
                 {"lblToolHolderRemindMe", "40118"},
                 {"lblToolHolderRestart", "40124"}};
    // findChild searches the whole wizard tree; a missing name stops the test through ASSERT_NE
    // before the null is used.
    for (const auto& c : cases) {
        auto* control = wizard->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->property("Tag").toString(), QString::fromLatin1(c.tag)) << c.name;
    }
}

// A focus sentinel that receives focus hands it to whatever its resolver returns. The sentinel
// itself sits to the right of the welcome page's width.
TEST_F(WizardWindow, FocusSentinelsPassTheFocusOn) {
    auto& personal = wizard->page<PersonalDetailsPage>();
    QWidget target(&personal);
    target.setFocusPolicy(Qt::StrongFocus);
    target.show();
    personal.txtDummyForTabs_info_1[0]->setResolver([&] { return &target; });
    wizard->GoToPage(Page::PersonalDetails, Direction::Initial);
    // Focus only moves inside the active window, so the wizard is activated before focusing the
    // sentinel.
    QApplication::setActiveWindow(wizard.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(wizard.get()));
    personal.txtDummyForTabs_info_1[0]->setFocus();
    EXPECT_TRUE(target.hasFocus());
    EXPECT_GT(personal.txtDummyForTabs_info_1[0]->x(), wizard->page(Page::Welcome).width());
}

// Without a hair colour list from the resources the design's list holds:
// six colours, the third (71, 51, 35) chosen.
TEST_F(WizardWindow, HairColoursStartWithTheDesignList) {
    const ChooseColour* colours = wizard->page<HairPage>().ccHair;
    EXPECT_EQ(colours->SetList(), QString::fromLatin1(HairPage::DesignColours));
    EXPECT_EQ(colours->MaxColours(), 5);
    EXPECT_EQ(colours->crRGB(), RGB(71, 51, 35));
}

} // namespace
} // namespace stoupe
