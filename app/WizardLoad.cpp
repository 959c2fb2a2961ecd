#include "app/WizardLoad.h"

#include "acquisition/ZAVMessages.h"
#include "app/Messages.h"
#include "app/ProgramState.h"
#include "controls/UnSizer.h"
#include "controls/clsSomeErrors.h"
#include "pictures/FPEditor.h"
#include "pictures/ImagingComponent.h"
#include "resources/ResourceBinding.h"
#include "transfer/ucUpload.h"
#include "update/StartBrowser.h"
#include "wizard/AcquisitionFiles.h"
#include "wizard/FrontPhotoPage.h"
#include "wizard/ModalWindow.h"
#include "wizard/PersonalDetailsPage.h"
#include "wizard/PhysicalDetailsPage.h"
#include "wizard/ProfilePhotoPage.h"
#include "wizard/SubmitPage.h"
#include "wizard/WelcomePage.h"
#include "wizard/frmWiz.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>

namespace stoupe {

namespace {

bool fail(frmWiz& wizard, const QString& title, const QString& text) {
    ShowMessage(text, title, false);
    wizard.bLoaded = false;
    return false;
}

QRect primaryScreenArea() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return {};
}

} // namespace

// Steps that belong to subsystems not yet in the program are left out and
// marked "NOT YET"; none of them is reported as done.
bool LoadWizard(frmWiz& wizard, const Folders& folders, QRect screenArea) {
    // Step 1: the window must hold exactly two point editors.
    if (wizard.findChildren<FPEditor*>().size() != 2)
        QMessageBox::warning(nullptr, QString(), QStringLiteral("NEDITORS is wrong"));

    // Step 2.
    wizard.bLoaded = true;
    QCoreApplication::processEvents();

    // Step 3.
    wizard.hideDebugControls();

    // Step 4.
    UnSizeForm(frmWiz::DesignWidth, frmWiz::DesignHeight, &wizard);

    // Step 5: fatal when the window does not fit the usable screen.
    if (screenArea.isEmpty())
        screenArea = primaryScreenArea();
    if (wizard.width() > screenArea.width() || wizard.height() > screenArea.height())
        return fail(wizard, QStringLiteral("Screen Size Problem"),
                    QStringLiteral("The screen is not big enough for the Vellamor Stoupe program. "
                                   "Please make it 800x600 or bigger."));

    // Step 6.
    centreOnScreen(&wizard);

    // Step 7: the imaging component that decodes the resource pictures.
    // Creating it cannot fail here: it is part of the program.
    ImagingComponent imaging;

    // Step 8: the shared error reporter of the picture buttons.
    auto* reporter = new clsSomeErrors(&wizard);
    reporter->setObjectName(QStringLiteral("m_seh"));
    wizard.setErrorHandler(reporter);
    QObject::connect(reporter, &clsSomeErrors::Errored, &wizard, [](qint16 nError, const QString&) {
        if (nError == 1)
            ShowMessage(QStringLiteral("Internal Error (seh_Errored)"),
                        QStringLiteral("Program Error"), false);
    });

    // Step 9: measures in inches; the lists do not exist yet.
    PhysicalDetailsPage& physical = wizard.page<PhysicalDetailsPage>();
    physical.DefaultImperial(true);

    // Step 10: fatal when a library is missing or cannot be bound.
    ProgramState& state = programState();
    ResourceBinding binding(wizard.bindingTarget(), folders, state.Points, state.SwatchPictures);
    if (!binding.LoadResources(&imaging))
        return fail(wizard, QStringLiteral("Missing or Invalid Resource File"),
                    QStringLiteral("Could not load program resource files. "
                                   "Have you installed the program properly?"));

    // Step 11: the hair and spectacles twins must match; the check shows its
    // own message.
    const MessageShower show = [](const QString& title, const QString& text) {
        ShowMessage(text, title, false);
    };
    using Set = BindingTarget::SlotSet;
    const BindingTarget& choices = wizard.bindingTarget();
    if (CheckChoicePairs(choices.slotSet(Set::Hair), choices.slotSet(Set::HairF),
                         QStringLiteral("Wig"), show) ||
        CheckChoicePairs(choices.slotSet(Set::Spectacles), choices.slotSet(Set::SpectaclesF),
                         QStringLiteral("Glasses"), show)) {
        wizard.bLoaded = false;
        return false;
    }

    // Step 12: no hair and no spectacles, the heads-page skip, both grids at
    // their start; the pages show the gender's pictures and default measures.
    wizard.DefaultChoices();
    wizard.genderChanged(wizard.page<PersonalDetailsPage>().Gender(false));
    physical.DefaultMeasures(state.ImperialUnits);

    // Step 13.
    QCoreApplication::processEvents();
    // The submit page's windows and the remind-me tooltip of its account form.
    SubmitPage& submit = wizard.page<SubmitPage>();
    submit.ucUp->setToolTipTextRemindMe(submit.lblToolHolderRemindMe->text());
    SubmitServices& services = submit.services();
    services.showMessage = [](const QString& text, const QString& title, bool help) {
        ShowMessage(text, title, help);
    };
    services.askYesNo = [](const QString& text, const QString& title) {
        return AskYesNo(text, title);
    };
    services.closeQuestion = [] { CloseOpenQuestion(); };
    services.helpMessageOpen = [] { return HelpMessageOpen(); };
    services.closeHelpMessage = [] { CloseHelpMessage(); };
    services.openInBrowser = [](const QString& url) {
        int code = 0;
        return OpenInBrowser(QString(), url, code);
    };
    // The update check reports through the program's message window.
    wizard.page<WelcomePage>().updateServices().showMessage =
        [](const QString& text, const QString& title) { ShowMessage(text, title, false); };
    // The acquisition image, and the e-mail address the account form starts from.
    frmWiz* const window = &wizard;
    services.buildUploadImage = [window] {
        int32_t result = 0;
        int32_t detail = 0;
        QByteArray bytes = window->files().BuildUploadImage(result, detail);
        return UploadImage{result, QString::number(detail), std::move(bytes)};
    };
    services.showSaveError = [](int result, const QString& detail) {
        ShowMessage(SaveErrorText(result, detail.toInt()), SaveErrorHeading(), false);
    };
    services.emailAddress = [window] {
        return window->page<PersonalDetailsPage>().txtEmailName->text();
    };
    services.setEmailAddress = [window](const QString& address) {
        window->page<PersonalDetailsPage>().txtEmailName->setText(address);
    };

    // Step 14.
    wizard.page<WelcomePage>().appendVersion(STOUPE_VERSION_MAJOR, STOUPE_VERSION_MINOR,
                                             STOUPE_VERSION_PATCH);

    // Step 15.
    wizard.setUpPages();

    // Step 16: the three photograph holders.
    if (!wizard.createPictureFiles())
        return fail(wizard, QStringLiteral("Missing Program File"),
                    QStringLiteral("Program Component not found. "
                                   "Have you installed the program properly?"));

    // Step 17.
    wizard.GoToPage(Page::Welcome, Direction::Initial);
    programState().Points.RightProfile = true;

    // Step 18: fatal when a point editor could not start.
    for (PhotoPage* photoPage : std::initializer_list<PhotoPage*>{
             &wizard.page<FrontPhotoPage>(), &wizard.page<ProfilePhotoPage>()}) {
        if (!photoPage->setUpEditor())
            return fail(wizard, QStringLiteral("Internal Error"),
                        QStringLiteral("Could not start the point editor"));
    }

    // Step 19: the profile page's photo controls where the front page's are.
    wizard.page<ProfilePhotoPage>().copyPlacementFrom(wizard.page<FrontPhotoPage>());

    // Step 20.
    wizard.raiseNavigation();
    wizard.parkFocusSentinels();
    QCoreApplication::processEvents();
    wizard.TakeSnapshot();
    return wizard.bLoaded;
}

} // namespace stoupe
