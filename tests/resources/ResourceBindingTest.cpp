/*
 * Tests how the wizard takes its texts, pictures, lists and reference points from resource
 * libraries. A temporary program folder gets test libraries copied in under the shipped names.
 * LoadWizard then loads the wizard while a modal script captures the alerts it raises. The tests
 * check which control received what, which damaged library sets stop the load and with what
 * message, how AllocateGraphic sorts pictures into slots by number, and whether the shipped
 * libraries load when they were built. Loading writes to the global program state, so the state is
 * reset around each use.
 */
#include "../wizard/ModalScript.h"
#include "TestLibraries.h"

#include "app/ProgramState.h"
#include "app/WizardLoad.h"
#include "controls/ChooseColour.h"
#include "controls/PopButton.h"
#include "controls/ucPrettyControl.h"
#include "resources/ResourceBinding.h"
#include "wizard/ChoiceSlots.h"
#include "wizard/DoDontPage.h"
#include "wizard/FrontPhotoPage.h"
#include "wizard/HairPage.h"
#include "wizard/HeadsPage.h"
#include "wizard/NavigationBar.h"
#include "wizard/PersonalDetailsPage.h"
#include "wizard/PhysicalDetailsPage.h"
#include "wizard/SpectaclesPage.h"
#include "wizard/SubmitPage.h"
#include "wizard/WelcomePage.h"
#include "wizard/frmAlert.h"
#include "wizard/frmWiz.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace stoupe {
namespace {

using testing::ModalScript;

// A program folder holding test libraries under the shipped names. The
// picture library sits in the neutral folder only, so the fallback is used.
class LibrarySet {
public:
    LibrarySet() {
        // The fatal-failure cases remove or overwrite exactly these four paths, so the paths here
        // and there must agree.
        install("BindingGraphicalCore", "Lang/EN/GraphicalCore.dll");
        install("BindingTextCore", "Lang/EN/TextCore.dll");
        install("BindingTextChoices", "Lang/EN/TextChoices.dll");
        install("BindingGraphicalChoices", "Neutral/GraphicalChoices.dll");
    }
    void install(const char* library, const QString& path) {
        // QFile::copy does not overwrite an existing file, so any old copy is removed first. The
        // ASSERT returns only from install, not from the calling test.
        remove(path);
        const QString target = m_dir.filePath(path);
        QDir().mkpath(QFileInfo(target).path());
        ASSERT_TRUE(QFile::copy(testLibrary(library), target)) << library;
    }
    void remove(const QString& path) { QFile::remove(m_dir.filePath(path)); }
    // The folders point into m_dir, which is deleted with this object, so the set must outlive the
    // load that uses them.
    Folders folders() const { return Folders::fromBase(m_dir.path()); }

private:
    QTemporaryDir m_dir;
};

struct Message {
    QString title;
    QString text;
};

// Loads the wizard with the folders and collects the messages it shows.
bool load(frmWiz& wizard, const Folders& folders, QList<Message>& messages) {
    ModalScript modals;
    // Every modal window opened during the load is treated as an frmAlert, and its title and text
    // are recorded. The script only answers while this call runs.
    modals.answer = [&](ModalWindow& window) {
        auto& alert = static_cast<frmAlert&>(window);
        messages.append({alert.lblTitle->text(), alert.lblGeneral->text()});
    };
    // Counters and collections left by an earlier load would otherwise carry into this one.
    programState() = ProgramState{};
    return LoadWizard(wizard, folders, QRect(0, 0, 800, 600));
}

QString tag(const QWidget* control) {
    // Binding stores each slot's resource number in the dynamic "Tag" property, and the tests read
    // it back through this helper.
    return control->property("Tag").toString();
}

TEST(ResourceBinding, TestLibrariesFillTheWizard) {
    LibrarySet set;
    frmWiz wizard;
    QList<Message> messages;
    ASSERT_TRUE(load(wizard, set.folders(), messages));
    EXPECT_TRUE(messages.isEmpty());

    // Texts and tooltips by Tag; a missing text leaves an empty tooltip.
    EXPECT_EQ(wizard.page<DoDontPage>().lblDontPicTips[4]->text(), QStringLiteral("Tip five"));
    EXPECT_EQ(wizard.page<SubmitPage>().lblToolHolderRemindMe->text(), QStringLiteral("Remind me"));
    EXPECT_EQ(wizard.page<WelcomePage>().lblVersion->text(), QStringLiteral("Release 1.2.53"));
    EXPECT_EQ(wizard.navigation().becmdNavNext->toolTip(), QStringLiteral("Next tip"));
    EXPECT_EQ(wizard.page<WelcomePage>().becmdNavNext->toolTip(), QStringLiteral("Next tip"));
    EXPECT_EQ(wizard.page<WelcomePage>().becmdCheckUpdate->toolTip(), QStringLiteral("Update tip"));
    EXPECT_TRUE(wizard.navigation().becmdNavHelp->toolTip().isEmpty());
    EXPECT_EQ(wizard.page<PersonalDetailsPage>().pcmbDOBMonth->List(1), QStringLiteral("Feb"));
    EXPECT_EQ(wizard.page(Page::Overview).picture().size(), QSize(8, 8));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(hasPicture(wizard.page<FrontPhotoPage>().imgMale[i]));
        EXPECT_TRUE(hasPicture(wizard.page<FrontPhotoPage>().imgFemale[i]));
    }

    // Lists in the library's index order; the range's first number chosen.
    ucPrettyControl* country = wizard.page<PersonalDetailsPage>().pcmbCountry;
    ASSERT_EQ(country->ListCount(), 3);
    EXPECT_EQ(country->List(0), QStringLiteral("Cyprus"));
    // The selected item's data is 40000, the number of Cyprus in the test library.
    EXPECT_EQ(country->ItemData(country->ListIndex()), 40000);
    EXPECT_EQ(wizard.page<PhysicalDetailsPage>().pcmbBuild->ListCount(), 2);
    EXPECT_EQ(wizard.page<PersonalDetailsPage>().pcmbUseFor->ListCount(), 1);
    EXPECT_EQ(wizard.page<PersonalDetailsPage>().pcmbShopFor->ListCount(), 1);
    EXPECT_EQ(wizard.page<PersonalDetailsPage>().pcmbGender->ListCount(), 2);
    EXPECT_EQ(wizard.page<PersonalDetailsPage>().pcmbGender->List(1), QStringLiteral("Female"));

    // Colour lists, swatch pictures, the spectacles colour label beside its control.
    EXPECT_EQ(wizard.page<HairPage>().ccHair->SetList(),
              QStringLiteral("2,222190130,150105065,082056036"));
    EXPECT_FALSE(wizard.page<SpectaclesPage>().ccSpectacles->swatchImage(1)->pixmap().isNull());
    // The spectacles colour control is sized to its rounded BetterWidth, and its label is placed
    // 15 pixels to the right of it.
    EXPECT_EQ(wizard.page<SpectaclesPage>().ccSpectacles->width(),
              qRound(wizard.page<SpectaclesPage>().ccSpectacles->BetterWidth()));
    EXPECT_EQ(wizard.page<SpectaclesPage>().img_4SpecsColour->x(),
              wizard.page<SpectaclesPage>().ccSpectacles->x() +
                  wizard.page<SpectaclesPage>().ccSpectacles->width() + 15);
    EXPECT_TRUE(programState().SwatchPictures.isEmpty()); // handed on and dropped

    // Reference points in enumeration order, one set per range.
    const auto& sets = programState().Points.ReferencePointSets;
    ASSERT_EQ(sets[0].size(), 2);
    // Three ranges give three point sets. The first holds two points, and its second point is
    // 13301.
    EXPECT_EQ(sets[0][1].uidID, 13301);
    EXPECT_EQ(sets[1].size(), 1);
    EXPECT_EQ(sets[2].size(), 1);

    // Five heads for four slots; twins carry equal Tags.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(hasPicture(wizard.page<HeadsPage>().imgHead[i]));
        // Head slots take 5100 to 5103 in order; 5104 finds no free slot.
        EXPECT_EQ(tag(wizard.page<HeadsPage>().imgHead[i]), QString::number(5100 + i));
    }
    // The heads page is shown because head slot 0 holds a picture; clearing it makes the page
    // skipped, as the next test shows.
    EXPECT_FALSE(wizard.controller().SkipHeadsPage());
    // Male and female hair twins carry the same Tag, 102, while slot 2 stays empty.
    EXPECT_EQ(tag(wizard.page<HairPage>().imgHair[1]), QStringLiteral("102"));
    EXPECT_EQ(tag(wizard.page<HairPage>().imgHairF[1]), QStringLiteral("102"));
    EXPECT_FALSE(hasPicture(wizard.page<HairPage>().imgHair[2]));
    EXPECT_EQ(tag(wizard.page<SpectaclesPage>().imgSpectaclesF[0]), QStringLiteral("9101"));
    EXPECT_TRUE(hasPicture(wizard.page<SpectaclesPage>().imgSpecsFNone));

    // No hair and no spectacles chosen; grids at their start.
    EXPECT_EQ(wizard.page<HairPage>().hairIndex(), -1);
    // With nothing chosen, the hair index is -1 and the two "none" images carry the border.
    EXPECT_TRUE(isBordered(wizard.page<HairPage>().imgHairNone));
    EXPECT_TRUE(isBordered(wizard.page<SpectaclesPage>().imgSpecsFNone));
    EXPECT_TRUE(wizard.page<HairPage>().ccHair->isHidden());
    // (The pages are disabled while hidden, so ask about the buttons themselves.)
    EXPECT_FALSE(wizard.page<HairPage>().becmdWigScroll[0]->isEnabledTo(&wizard.page(Page::Hair)));
    // At the start of the grid the backward scroll button is disabled and the forward one is
    // enabled.
    EXPECT_TRUE(wizard.page<HairPage>().becmdWigScroll[1]->isEnabledTo(&wizard.page(Page::Hair)));
}

TEST(ResourceBinding, FatalFailuresOfTheLoad) {
    // Every case expects exactly one alert. Missing libraries and a missing example picture share
    // this message, while mismatched twins get a setup error number of their own.
    const Message resourceMessage{
        QStringLiteral("Missing or Invalid Resource File"),
        QStringLiteral(
            "Could not load program resource files. Have you installed the program properly?")};
    struct Case {
        const char* what;
        std::function<void(LibrarySet&)> damage;
        Message message;
    };
    const Case cases[] = {
        {"no TextCore", [](LibrarySet& s) { s.remove("Lang/EN/TextCore.dll"); }, resourceMessage},
        {"no GraphicalCore", [](LibrarySet& s) { s.remove("Lang/EN/GraphicalCore.dll"); },
         resourceMessage},
        {"no TextChoices", [](LibrarySet& s) { s.remove("Lang/EN/TextChoices.dll"); },
         resourceMessage},
        {"no GraphicalChoices", [](LibrarySet& s) { s.remove("Neutral/GraphicalChoices.dll"); },
         resourceMessage},
        {"an example picture missing",
         [](LibrarySet& s) { s.install("BindingBadHair", "Lang/EN/GraphicalCore.dll"); },
         resourceMessage},
        {"hair twins differ",
         [](LibrarySet& s) { s.install("BindingBadHair", "Lang/EN/GraphicalChoices.dll"); },
         {QStringLiteral("Missing or Invalid Resource File"),
          QStringLiteral(
              "Inconsistency in Resource files (Wig setup error 4). Try reinstalling.")}},
        {"a spectacles twin missing",
         [](LibrarySet& s) { s.install("BindingBadSpectacles", "Neutral/GraphicalChoices.dll"); },
         {QStringLiteral("Missing or Invalid Resource File"),
          QStringLiteral(
              "Inconsistency in Resource files (Glasses setup error 3). Try reinstalling.")}},
    };
    for (const Case& c : cases) {
        // Each case damages a fresh folder, so one case's damage never reaches the next.
        LibrarySet set;
        c.damage(set);
        frmWiz wizard;
        QList<Message> messages;
        EXPECT_FALSE(load(wizard, set.folders(), messages)) << c.what;
        EXPECT_FALSE(wizard.bLoaded) << c.what;
        ASSERT_EQ(messages.size(), 1) << c.what;
        EXPECT_EQ(messages[0].title, c.message.title) << c.what;
        EXPECT_EQ(messages[0].text, c.message.text) << c.what;
    }
}

TEST(ResourceBinding, AllocateGraphicFillsSlotsByRange) {
    programState() = ProgramState{};
    frmWiz wizard;
    ProgramState& state = programState();
    // The folders point nowhere because AllocateGraphic is fed pictures directly and reads no
    // library.
    ResourceBinding binding(wizard.bindingTarget(), Folders::fromBase(QStringLiteral("/nowhere")),
                            state.Points, state.SwatchPictures);
    const QImage picture(4, 4, QImage::Format_RGB32);
    // Observed placement: 2601 goes to female hair slot 0 with Tag 101, 11105 to female spectacles
    // slot 0 with Tag 9105, 11100 to the female "none" image, and 13100 to the swatch pictures.
    for (qint32 luid : {5100, 5101, 5102, 5103, 5104, 2601, 11105, 11100, 13100, 99, 13300})
        binding.AllocateGraphic(luid, picture);

    EXPECT_EQ(binding.counters().heads, 4); // the fifth head is dropped
    EXPECT_EQ(tag(wizard.page<HeadsPage>().imgHead[3]), QStringLiteral("5103"));
    EXPECT_EQ(binding.counters().hairF, 1);
    EXPECT_EQ(tag(wizard.page<HairPage>().imgHairF[0]), QStringLiteral("101"));
    EXPECT_EQ(tag(wizard.page<SpectaclesPage>().imgSpectaclesF[0]), QStringLiteral("9105"));
    EXPECT_TRUE(hasPicture(wizard.page<SpectaclesPage>().imgSpecsFNone));
    // Swatch pictures are keyed by the number with a leading space, " 13100".
    EXPECT_EQ(state.SwatchPictures.keys(), QStringList{QStringLiteral(" 13100")});
    // None of these numbers reaches the male hair or spectacles counters.
    EXPECT_EQ(binding.counters().hair + binding.counters().specs, 0);

    // Twin sets of different sizes are an internal error.
    QList<Message> shown;
    const MessageShower show = [&](const QString& title, const QString& text) {
        shown.append({title, text});
    };
    // CheckChoicePairs returns true when it finds a fault. One slot against none is allocation
    // error 1.
    EXPECT_TRUE(
        CheckChoicePairs({wizard.page<HairPage>().imgHair[0]}, {}, QStringLiteral("Wig"), show));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text,
              QStringLiteral("Internal Error: Inconsistency in Wig Allocation (error 1)."));
    // Slots without pictures whose twin has one: setup error 3.
    EXPECT_TRUE(CheckChoicePairs({wizard.page<HairPage>().imgHair[0]},
                                 {wizard.page<HairPage>().imgHairF[0]}, QStringLiteral("Wig"),
                                 show));
    EXPECT_TRUE(shown.last().text.contains(QStringLiteral("Wig setup error 3")));

    // Without a head picture the heads page is skipped.
    wizard.page<HeadsPage>().imgHead[0]->clear();
    wizard.DefaultChoices();
    EXPECT_TRUE(wizard.controller().SkipHeadsPage());
    // The global state is reset so later tests do not see these slots and swatches.
    state = ProgramState{};
}

TEST(ResourceBinding, ShippedLibrariesLoad) {
    const Folders stage = Folders::fromBase(QStringLiteral(STOUPE_TEST_STAGE_DIR));
    // The test runs only when the build staged the shipped libraries. It checks that lists and
    // slots are non-empty rather than their exact contents.
    if (!QFile::exists(QDir(stage.LanguageFolder).filePath(QStringLiteral("TextCore.dll"))))
        GTEST_SKIP() << "the shipped libraries were not built";
    frmWiz wizard;
    QList<Message> messages;
    ASSERT_TRUE(load(wizard, stage, messages));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_GT(wizard.page<PersonalDetailsPage>().pcmbCountry->ListCount(), 1);
    EXPECT_GT(wizard.page<PersonalDetailsPage>().pcmbGender->ListCount(), 1);
    EXPECT_TRUE(hasPicture(wizard.page<HeadsPage>().imgHead[0]));
    EXPECT_TRUE(hasPicture(wizard.page<HairPage>().imgHair[0]));
    EXPECT_TRUE(hasPicture(wizard.page<SpectaclesPage>().imgSpectaclesF[0]));
    EXPECT_GT(wizard.page<HairPage>().ccHair->MaxColours(), 1);
    for (const auto& points : programState().Points.ReferencePointSets)
        EXPECT_FALSE(points.isEmpty());
    // The month list must hold more than the bare number "1".
    EXPECT_NE(wizard.page<PersonalDetailsPage>().pcmbDOBMonth->List(0), QStringLiteral("1"));
    EXPECT_FALSE(wizard.navigation().becmdNavNext->toolTip().isEmpty());
}

} // namespace
} // namespace stoupe
