/*
 * Hosts the wizard: it owns the pages, the navigation bar, the resource binding, the acquisition
 * files and the photograph holders, and it serves the pages as their WizardHost. Page changes go
 * through GoToPage. GoToPage asks the page controller for the real target, moves the target page
 * to the origin and parks the old one off the window, then updates the page number, the help
 * button and the Next gate. Quitting goes through AskQuit and a short timer to Unload, which runs
 * once. A successful submission goes through StartReset to completionTick and the completion
 * window.
 */
#include "wizard/frmWiz.h"

#include "app/ProgramState.h"
#include "controls/PopButton.h"
#include "controls/clsSomeErrors.h"
#include "pictures/PictureFile.h"
#include "wizard/AcquisitionFiles.h"
#include "wizard/HairPage.h"
#include "wizard/HeadsPage.h"
#include "wizard/Looks.h"
#include "wizard/NavigationBar.h"
#include "wizard/OverviewPage.h"
#include "wizard/PersonalDetailsPage.h"
#include "wizard/PhysicalDetailsPage.h"
#include "wizard/SpectaclesPage.h"
#include "wizard/WizardBinding.h"
#include "wizard/frmAlert.h"
#include "wizard/frmCompleted.h"
#include "wizard/frmTandC.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>

namespace stoupe {

namespace {
// The horizontal position of every page not being shown, far enough left to lie outside the
// window.
constexpr int ParkedLeft = -10000;
} // namespace

frmWiz::frmWiz(QWidget* parent, const PageMaker& makePage) : QWidget(parent) {
    setObjectName(QStringLiteral("frmWiz"));
    setWindowTitle(QStringLiteral("Vellamor Stoupe"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    resize(DesignWidth, DesignHeight);

    // Pages are made in page-number order, so m_pages can be indexed by Page::Number.
    for (int i = 0; i < Page::Count; ++i)
        m_pages[i] = makePage(Page::Number(i), *this, this);
    // The gender link exists only when the factory made a real PersonalDetailsPage; with any other
    // page there, gender changes reach no other page.
    if (auto* personal = qobject_cast<PersonalDetailsPage*>(m_pages[Page::PersonalDetails]))
        connect(personal, &PersonalDetailsPage::genderChanged, this, &frmWiz::genderChanged);

    // Never shown: it only holds the tagged text that completionTick uses as the Restart tooltip.
    lblToolHolderRestart =
        makeLabel(this, QStringLiteral("lblToolHolderRestart"), {}, {0, 0, 10, 10});
    setTag(lblToolHolderRestart, QStringLiteral("40124"));
    lblToolHolderRestart->hide();

    m_nav = std::make_unique<NavigationBar>(this, [this](int action) { Navigate(action); });
    // A press on Next while the gate keeps it closed lets the page say why.
    m_nav->becmdNavNext->installEventFilter(this);
    m_binding = std::make_unique<WizardBinding>(*this);

    // The acquisition file: Save As, Load, and the record change tracking compares.
    m_files = new AcquisitionFiles(*this);
    m_hooks.saveAs = [this] { m_files->SaveAs(); };
    m_hooks.loadZAV = [this] { m_files->Load(); };
    // Change tracking gathers its record from the acquisition files whenever it compares.
    m_changes.setGatherer([this] { return m_files->compareRecord(); });

    // Both timers are single-shot, so each start runs Unload or completionTick once.
    tmrQuitFix.setSingleShot(true);
    connect(&tmrQuitFix, &QTimer::timeout, this, &frmWiz::Unload);
    tmrReset.setSingleShot(true);
    connect(&tmrReset, &QTimer::timeout, this, &frmWiz::completionTick);
}

frmWiz::~frmWiz() = default;

// ---------------------------------------------------------------- load steps

void frmWiz::hideDebugControls() {
    // In debug mode the debug controls stay as they are.
    if (programState().DebugMode)
        return;
    for (WizardPage* page : m_pages) {
        for (QCheckBox* box : page->debugControls()) {
            box->hide();
            box->setEnabled(false);
            // Unchecked as well as hidden and disabled, so no debug setting stays in effect.
            box->setChecked(false);
        }
    }
}

BindingTarget& frmWiz::bindingTarget() {
    return *m_binding;
}

void frmWiz::DefaultChoices() {
    page<HeadsPage>().updateSlots();
    m_controller.setSkipHeadsPage(!page<HeadsPage>().hasHeads());
    page<HairPage>().DefaultChoices();
    page<SpectaclesPage>().DefaultChoices();
}

bool frmWiz::createPictureFiles() {
    // Stops at the first holder that reports failure; that holder and the earlier ones stay in
    // place, and later slots keep what they held.
    for (auto& pictureFile : m_pictureFiles) {
        pictureFile = std::make_unique<PictureFile>();
        if (pictureFile->Failed())
            return false;
    }
    return true;
}

void frmWiz::replacePictureFile(int index, std::unique_ptr<PictureFile> holder) {
    // An out-of-range index or a null holder is ignored, and the old holder stays.
    if (index >= 0 && index < int(m_pictureFiles.size()) && holder)
        m_pictureFiles[index] = std::move(holder);
}

PictureFile* frmWiz::pictureFile(int index) const {
    // An out-of-range index gives null; an in-range slot can still be null before
    // createPictureFiles has run.
    if (index < 0 || index >= int(m_pictureFiles.size()))
        return nullptr;
    return m_pictureFiles[index].get();
}

void frmWiz::setUpPages() {
    // Every page takes page 0's height and keeps its own width.
    const int height = m_pages[0]->height();
    for (WizardPage* page : m_pages) {
        page->move(ParkedLeft, 0);
        page->setEnabled(false);
        page->resize(page->width(), height);
    }
}

void frmWiz::setPageBackground(const QPixmap& picture) {
    for (WizardPage* page : m_pages)
        page->setPicture(picture);
}

void frmWiz::raiseNavigation() {
    m_nav->raise();
}

void frmWiz::parkFocusSentinels() {
    // For example, a page 780 wide puts every sentinel at x 880, to the right of the page; each
    // keeps its vertical place.
    const int left = m_pages[0]->width() + 100;
    for (FocusSentinel* sentinel : findChildren<FocusSentinel*>())
        sentinel->move(left, sentinel->y());
}

QList<PopButton*> frmWiz::pictureButtons() const {
    return findChildren<PopButton*>();
}

void frmWiz::setErrorHandler(clsSomeErrors* handler) {
    // findChildren is recursive, so the buttons on every page get the handler.
    for (PopButton* button : pictureButtons())
        button->setErrorHandler(handler);
}

void frmWiz::ShowHelp() {
    stoupe::ShowHelp();
}

// The gender of the personal details page decides which measure the physical
// details page asks for, which hair and spectacles pictures are shown, and
// the default measures until the physical details page has been seen.
void frmWiz::genderChanged(qint16 gender) {
    auto& physical = page<PhysicalDetailsPage>();
    physical.showGender(gender);
    page<HairPage>().showGender(gender);
    page<SpectaclesPage>().showGender(gender);
    physical.DefaultMeasures(programState().ImperialUnits);
}

// ---------------------------------------------------------------- page flow

void frmWiz::GoToPage(int requested, Direction direction) {
    // The leaving page is taken first, before SetPage changes the controller's current page.
    WizardPage* leaving = m_pages[m_controller.CurrentPage()];
    const PageFlow::Target target = m_controller.resolve(requested, direction);
    // The controller decides whether the upload control must step back as part of this move.
    if (target.stepBackUpload && m_hooks.doPrev)
        m_hooks.doPrev(true);
    WizardPage* entering = m_pages[target.page];

    // A non-zero card kind is shown before the swap, over the old page; the card is not forced, so
    // ignoreValidation can suppress it.
    if (const int card = PageFlow::infoCardFor(target.page, direction))
        ShowInfoCard(card, false);

    // The leaving page is disabled before the entering one is enabled, so when both are the same
    // page it ends enabled, and the parking below is skipped so it stays at the origin.
    leaving->setEnabled(false);
    entering->setEnabled(true);
    entering->enter(direction);

    entering->move(0, 0);
    if (entering != leaving)
        leaving->move(ParkedLeft, 0);

    // The controller's page has to be set before UpdateNavigation reads CurrentPage, and shown
    // runs last, after the gate is applied.
    ShowPageNumber(target.page);
    SetPage(target.page);
    UpdateNavigation();
    entering->shown(direction);
}

void frmWiz::ShowPageNumber(int page) {
    // The number text depends on whether the heads page is skipped, which DefaultChoices sets.
    m_nav->showPage(page, PageFlow::pageNumberText(page, m_controller.SkipHeadsPage()));
}

void frmWiz::SetPage(int page) {
    // An invalid number leaves the controller and the help button unchanged.
    if (!Page::valid(page))
        return;
    m_controller.SetPage(Page::Number(page));
    m_nav->showHelp(PageFlow::helpVisible(page));
}

void frmWiz::UpdateNavigation() {
    const Page::Number current = m_controller.CurrentPage();
    // The gate combines the current page's isComplete with the overview's ignoreValidation switch.
    m_nav->apply(PageFlow::gate(current, m_pages[current]->isComplete(),
                                page<OverviewPage>().ignoreValidation()));
}

void frmWiz::Navigate(int action) {
    const Page::Number current = m_controller.CurrentPage();
    switch (action) {
    case NavHelp:
        // On the photograph pages Help shows card kind 2, forced, so it appears even when
        // validation is ignored.
        if (current >= Page::FrontPhoto && current <= Page::SecondProfile)
            ShowInfoCard(2, true);
        else
            ShowHelp();
        break;
    case NavCancel:
        if (AskQuit())
            QuitSoon();
        break;
    case NavBack:
        // The requested number is passed on unchecked; resolve returns the page actually entered.
        GoToPage(current - 1, Direction::Back);
        break;
    case NavNext:
        // Next on the warranty page goes back to the submit page with Direction::Back, the same
        // way both agreement answers return there.
        if (current == Page::Warranty)
            GoToPage(Page::Submit, Direction::Back);
        else
            GoToPage(current + 1, Direction::Forward);
        break;
    default:
        break;
    }
}

bool frmWiz::ShowInfoCard(int kind, bool force) {
    // When validation is ignored, only forced cards appear.
    if (page<OverviewPage>().ignoreValidation() && !force)
        return false;
    frmAlert card(this);
    if (!card.dressInfoCard(kind))
        return false;
    card.exec();
    // True only when OK was pressed, since OK is the card's only button.
    return card.bYes;
}

void frmWiz::OpenLegalNotices() {
    frmTandC notices(this);
    // The notices borrow the alert's background.
    notices.setBackgroundPicture(frmAlert::lentBackground());
    notices.exec();
    // The focus goes back to the page that is current when the notices close.
    m_pages[m_controller.CurrentPage()]->focusHome();
}

// ---------------------------------------------------------------- quitting

bool frmWiz::AskQuit() {
    // With nothing changed, the program quits without asking.
    if (!HasChanged())
        return true;
    frmAlert question(this);
    question.dressQuitQuestion();
    question.exec();
    if (question.bSave) {
        // Whatever the save did, the program quits: the save reports its own
        // failures.
        if (m_hooks.saveAs)
            m_hooks.saveAs();
        return true;
    }
    // Quit gives true; Cancel, or closing the question without a button, gives false.
    return question.bYes;
}

void frmWiz::QuitSoon() {
    // Unloading waits 20 ms, so Navigate returns before the window unloads.
    tmrQuitFix.start(20);
}

void frmWiz::Unload() {
    // Runs only once; a timer or a close that arrives after unloading does nothing.
    if (m_unloaded)
        return;
    // The flag is set before close(), so closeEvent accepts instead of asking the quit question
    // again.
    m_unloaded = true;
    tmrQuitFix.stop();
    tmrReset.stop();
    for (WizardPage* page : m_pages)
        page->unloading();
    emit unloaded();
    close();
}

void frmWiz::closeEvent(QCloseEvent* event) {
    if (m_unloaded) {
        event->accept();
        return;
    }
    // A close from outside (the window manager) is the Cancel button: the
    // quit question decides, so entered data is never dropped unasked.
    event->ignore();
    // Deferred with a zero timer, so the quit question opens after this close event has been
    // handled.
    QTimer::singleShot(0, this, [this] { Navigate(NavCancel); });
}

// ---------------------------------------------------------------- completion

void frmWiz::StartReset() {
    // Only the timer starts here; completionTick runs 10 ms later.
    tmrReset.start(10);
}

void frmWiz::setNavigationBusy(bool busy) {
    // Next is left alone; only Back, Help and Cancel follow the busy state.
    for (PopButton* button : {m_nav->becmdNavBack, m_nav->becmdNavHelp, m_nav->becmdNavCancel})
        button->setButtonEnabled(!busy);
}

void frmWiz::completionTick() {
    tmrReset.stop();
    // The upload control steps back before the completion window opens.
    if (m_hooks.doPrev)
        m_hooks.doPrev(true);
    // The change state is read before the window opens, because it picks the window's layout.
    const bool changed = HasChanged();

    frmCompleted completed(this);
    completed.setRestartToolTip(lblToolHolderRestart->text());
    completed.setBackgroundPicture(frmAlert::lentBackground());
    completed.showLayout(changed);
    completed.exec();

    // The save runs first; since Save also sets bQuit, the window then unloads.
    if (completed.bSave && m_hooks.saveAs)
        m_hooks.saveAs();
    // Closing the window without a choice keeps the user in the wizard with
    // his data, as Restart does.
    if (completed.bRestart || !completed.bQuit)
        GoToPage(Page::PersonalDetails, Direction::Forward);
    else
        Unload();
}

// ---------------------------------------------------------------- dragging

bool frmWiz::eventFilter(QObject* watched, QEvent* event) {
    // Only a press on a visible but disabled Next reaches the page; the event is passed on, not
    // consumed.
    if (watched == m_nav->becmdNavNext && event->type() == QEvent::MouseButtonPress &&
        !m_nav->becmdNavNext->isEnabled() && m_nav->becmdNavNext->isVisible())
        m_pages[m_controller.CurrentPage()]->nextRefused();
    return QWidget::eventFilter(watched, event);
}

void frmWiz::mousePressEvent(QMouseEvent* event) {
    // A press the drag does not take goes on to QWidget.
    if (!m_drag.press(this, event))
        QWidget::mousePressEvent(event);
}

void frmWiz::mouseMoveEvent(QMouseEvent* event) {
    if (!m_drag.move(this, event))
        QWidget::mouseMoveEvent(event);
}

void frmWiz::mouseReleaseEvent(QMouseEvent* event) {
    // A release always ends any drag and still reaches QWidget.
    m_drag.release();
    QWidget::mouseReleaseEvent(event);
}

} // namespace stoupe
