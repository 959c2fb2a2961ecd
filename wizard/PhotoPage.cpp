/*
 * Runs one photo page of the wizard: an example head with a cross at each landmark, a prompt
 * label, buttons for the file, zoom, reset and automatic placement, and an FPEditor that holds the
 * user's photograph and its points. A chosen file goes from ChooseFile through readPhotograph into
 * the editor. The editor's signals drive PhotoPrompt, and showPrompt copies its text, colour and
 * crosses onto the label and the ExampleBox, while tmrBlink calls PhotoPrompt::tick. "Place points
 * for me" runs suggestPoints in a worker thread, and suggestionArrived applies the result only
 * when the photograph and the reference set are unchanged. The point set comes from programState()
 * through referenceSet(), and the dialog and warning flags come from an optional PhotoPagesShared.
 */
#include "wizard/PhotoPage.h"

#include "app/ProgramState.h"
#include "controls/PopButton.h"
#include "pictures/FPEditor.h"
#include "pictures/PictureFile.h"
#include "update/DocumentsFolder.h"
#include "wizard/ChangeTracker.h"
#include "wizard/Looks.h"
#include "wizard/WaitCursor.h"
#include "wizard/WizardHost.h"
#include "wizard/frmAlert.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

#include <new>

namespace stoupe {

namespace {

// A function-local static shared by every page; setFileChooser replaces it, and while it is empty
// ChooseFile falls back to runFileDialog.
PhotoFileChooser& fileChooser() {
    static PhotoFileChooser chooser;
    return chooser;
}

const QString FileLoadError = QStringLiteral("File load error");
const QString PlacePoints = QStringLiteral("Place points for me");

// One detector for the run, made by the first search (in its worker thread:
// reading the cascades takes a moment).
const FaceDetector& faceDetector() {
    // Initialising a function-local static is thread-safe, so two searches reaching this first at
    // once still build a single detector.
    static const FaceDetector detector;
    return detector;
}

} // namespace

ExampleBox::ExampleBox(QWidget* parent) : QWidget(parent) {}

// The old crosses are dropped but the positions are kept; nothing is drawn over the new picture
// until the next setCrosses.
void ExampleBox::setExample(const QImage& example) {
    m_example = example;
    m_crosses.clear();
    update();
}

void ExampleBox::setCrosses(QVector<QPointF> positions, QVector<PhotoPrompt::Cross> crosses) {
    m_positions = std::move(positions);
    m_crosses = std::move(crosses);
    update();
}

void ExampleBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_example.isNull())
        painter.drawImage(QRect(QPoint(0, 0), m_example.size() / m_example.devicePixelRatio()),
                          m_example);
    // Both vectors bound the loop, so if their sizes differ only the shorter count of crosses is
    // drawn.
    for (int i = 0; i < m_crosses.size() && i < m_positions.size(); ++i) {
        if (m_crosses[i] == PhotoPrompt::Cross::None)
            continue;
        const QColor colour = m_crosses[i] == PhotoPrompt::Cross::White ? Qt::white : Qt::black;
        // Positions are truncated to whole pixels. For a cross at (50, 60) the horizontal arms
        // cover x 44–47 and 53–56, the centre pixel is (50, 60), and pixels 48, 49, 51 and 52 stay
        // clear.
        const int x = int(m_positions[i].x()), y = int(m_positions[i].y());
        // Four arms with a gap round the centre pixel, each one pixel wide.
        for (const QRect& part : {QRect(x - 6, y, 4, 1), QRect(x + 3, y, 4, 1),
                                  QRect(x, y - 6, 1, 4), QRect(x, y + 3, 1, 4), QRect(x, y, 1, 1)})
            painter.fillRect(part, colour);
    }
}

PhotoPage::PhotoPage(Page::Number number, int index, WizardHost& host, QWidget* parent)
    : WizardPage(number, host, parent), m_index(index) {
    // The index is appended to every object name so that the front page and the profile page give
    // their widgets different names.
    const QString n = QString::number(index);
    picPhoto = new ExampleBox(this);
    picPhoto->setObjectName(QStringLiteral("picPhoto_") + n);
    picPhoto->setGeometry(24, 84, 240, 320);

    lblPointPrompt = makeLabel(this, QStringLiteral("lblPointPrompt_") + n,
                               PhotoPrompt::LoadPhotograph, {24, 406, 306, 54});
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(12);
    font.setBold(true);
    lblPointPrompt->setFont(font);
    lblPointPrompt->setAutoFillBackground(true);
    lblPointPrompt->setToolTip(
        tr("Click on your photograph where the point belongs; drag a placed point to move it.\n"
           "Arrow keys move the point last placed or picked by one pixel (with Shift by ten).\n"
           "Backspace takes back the point placed last. + and - zoom in and out;\n"
           "the mouse wheel zooms about the pointer. Drag with the right button to move a "
           "zoomed photograph."));

    becmdChooseFile =
        makeButton(this, QStringLiteral("becmdChooseFile_") + n, QStringLiteral("choose-file"),
                   QStringLiteral("Choose photo"), {24, 462, 140, 34}, QStringLiteral("40109"));
    becmdResetPoints =
        makeButton(this, QStringLiteral("becmdResetPoints_") + n, QStringLiteral("reset-points"),
                   QStringLiteral("Reset"), {172, 462, 110, 34}, QStringLiteral("40110"));
    becmdZoomIn = makeButton(this, QStringLiteral("becmdZoomIn_") + n, QStringLiteral("zoom-in"),
                             {}, {296, 84, 34, 34}, QStringLiteral("40111"));
    becmdZoomOut = makeButton(this, QStringLiteral("becmdZoomOut_") + n, QStringLiteral("zoom-out"),
                              {}, {296, 124, 34, 34}, QStringLiteral("40112"));
    becmdPlacePoints = makeButton(this, QStringLiteral("becmdPlacePoints_") + n,
                                  QStringLiteral("place-points"), PlacePoints, {570, 42, 190, 34});
    becmdPlacePoints->setToolTip(
        tr("Finds the face in your photograph and places every point where it probably belongs.\n"
           "Drag the points that are off; Backspace or Reset takes the suggestion back."));

    fpeAll = new FPEditor(this);
    fpeAll->setObjectName(QStringLiteral("fpeAll_") + n);
    fpeAll->setGeometry(340, 84, 420, 370);

    // The timer runs at PhotoPrompt::BlinkInterval and is started only by onCurrentPoint, when the
    // prompt has begun to blink.
    tmrBlink.setInterval(PhotoPrompt::BlinkInterval);
    connect(&tmrBlink, &QTimer::timeout, this, [this] { blinkTick(); });
    connect(becmdChooseFile, &PopButton::Click, this, [this] { ChooseFile(); });
    connect(becmdResetPoints, &PopButton::Click, this, [this] { ResetPoints(); });
    connect(becmdZoomIn, &PopButton::Click, this, [this] { ZoomIn(); });
    connect(becmdZoomOut, &PopButton::Click, this, [this] { ZoomOut(); });
    connect(becmdPlacePoints, &PopButton::Click, this, [this] { PlacePointsForMe(); });
    // QFutureWatcher emits finished in this object's thread, so suggestionArrived can touch the
    // widgets.
    connect(&m_suggestion, &QFutureWatcher<PointSuggestion>::finished, this,
            [this] { suggestionArrived(); });
    connect(fpeAll, &FPEditor::CurrentPoint, this,
            [this](int number, bool dontDraw) { onCurrentPoint(number, dontDraw); });
    // The editor reports a zoom mask: bit 1 enables Zoom In and bit 2 enables Zoom Out.
    connect(fpeAll, &FPEditor::MaskControls, this, [this](int mask) { setZoomButtons(mask); });
    // A right-button drag changes the editor's mode, so the prompt switches between the saved
    // point prompt and the panning hint.
    connect(fpeAll, &FPEditor::RClickDrag, this, [this](bool) { refreshPrompt(); });
    connect(fpeAll, &FPEditor::Errored, this, [this](int number) { onErrored(number); });
}

PhotoPage::~PhotoPage() {
    // A search still running finishes on its own copies; its result is dropped.
    m_suggestion.disconnect(this);
}

// This is static: the chooser applies to every photo page, not just this one.
void PhotoPage::setFileChooser(PhotoFileChooser chooser) {
    fileChooser() = std::move(chooser);
}

// ProgramState decides which reference set belongs to this editor, and the answer can change while
// the page is open; suggestionArrived checks it again for that reason.
int PhotoPage::referenceSet() const {
    int editor = m_index;
    return programState().Points.ProfileSetForEditor(editor);
}

// The steps run in order: check that the editor started, read the zoom limits with a zero delta
// (which zooms nowhere), load an unplaced point list, then show the steady load-photograph prompt.
bool PhotoPage::setUpEditor() {
    if (fpeAll->Failed())
        return false;
    setZoomButtons(fpeAll->ZoomDelta(0));
    fpeAll->setEditMode(true);
    LoadPoints(referenceSet());
    m_prompt.StopBlink();
    m_prompt.setPrompt(PhotoPrompt::LoadPhotograph);
    showPrompt();
    return true;
}

// When the set index is out of range the editor is left with no points. Only each point's id and
// tag are copied; positions come from the user.
void PhotoPage::LoadPoints(int referenceSet) {
    fpeAll->ClearPoints();
    const auto& sets = programState().Points.ReferencePointSets;
    if (referenceSet < 0 || referenceSet >= int(sets.size()))
        return;
    for (const ReferenceFeaturePoint& reference : sets[referenceSet]) {
        VisualFeaturePoint point;
        point.uidID = reference.uidID;
        point.nTag = reference.nTag;
        fpeAll->AddPoint(point);
    }
}

void PhotoPage::NulPhoto() {
    fpeAll->setPicture(QImage());
    LoadPoints(referenceSet());
}

void PhotoPage::setExample(const QImage& example) {
    picPhoto->setExample(example);
    // newExample sizes the cross list to this set, with every cross None.
    const auto& set = programState().Points.ReferencePointSets[referenceSet()];
    m_prompt.newExample(int(set.size()));
    if (fpeAll->HasPicture())
        fpeAll->Start();
}

// The page is complete once a picture is loaded and every point in the editor is displayed.
bool PhotoPage::isComplete() const {
    return fpeAll->HasPicture() && fpeAll->CountDisplayed() >= fpeAll->Count();
}

void PhotoPage::unloading() {
    tmrBlink.stop();
}

void PhotoPage::alert(const QString& title, const QString& text) {
    frmAlert window(this->window());
    window.dressMessage(title, text, false);
    window.exec();
}

void PhotoPage::ChooseFile() {
    PhotoFileRequest request;
    request.title = PhotoFiles::DialogTitle;
    request.filters = PhotoFiles::dialogFilters();
    // Only the run's first dialog opens in the documents folder; without a shared state every
    // dialog counts as the first.
    const bool first = m_shared == nullptr || !m_shared->firstDialogShown;
    request.fileName =
        PhotoFiles::initialName(m_lastFileName, first, first ? MyDocumentsFolder() : QString());
    // The flag is set before the dialog opens, so the other photo page's first dialog does not
    // start in the documents folder again.
    if (m_shared != nullptr)
        m_shared->firstDialogShown = true;
    request.filterIndex = PhotoFiles::filterIndexFor(m_lastFileName);
    const PhotoFileChooser& chooser = fileChooser();
    const QString chosen = chooser ? chooser(this, request) : runFileDialog(this, request);
    // Any name shorter than five characters counts as a cancel, including the empty name a
    // cancelled dialog returns.
    if (chosen.size() < 5)
        return; // cancelled
    // An allocation failure while reading becomes a message rather than ending the program.
    try {
        readPhotograph(chosen);
    } catch (const std::bad_alloc&) {
        alert(FileLoadError, QStringLiteral("Unable to load file"));
    }
    // The name is recorded after every read attempt, even a failed one, so the next dialog opens
    // on it and picks its filter from it.
    m_lastFileName = chosen;
}

bool PhotoPage::readPhotograph(const QString& fileName) {
    // The host owns a picture file for each page index; when there is none, nothing is read and no
    // message is shown.
    PictureFile* picture = host().pictureFile(m_index);
    if (picture == nullptr)
        return false;
    const PhotoFiles::Kind kind = PhotoFiles::kindOf(fileName);
    if (kind == PhotoFiles::Kind::Unsupported) {
        alert(FileLoadError, QStringLiteral("Unsupported file type"));
        return false;
    }
    std::shared_ptr<EditorPhoto> shown;
    {
        // The wait cursor is shown only while the file is read, and is dropped before any message
        // appears.
        WaitCursor wait;
        if (kind == PhotoFiles::Kind::Bitmap)
            picture->ReadBMP(fileName);
        else
            picture->ReadJPEGForEditor(fileName, fpeAll->fitPixels(), shown);
    }
    // The document is marked changed even when the read then turns out empty.
    host().changes().MarkChanged();
    if (picture->Empty_()) {
        if (kind == PhotoFiles::Kind::Bitmap)
            alert(QStringLiteral("Windows Bitmap file load error"),
                  QStringLiteral("Unable to load file (only 24 bit files are supported)"));
        else
            alert(FileLoadError, QStringLiteral("Unable to load file"));
        return false;
    }
    fpeAll->hide();
    if (kind == PhotoFiles::Kind::Bitmap)
        fpeAll->setPicture(picture->Picture());
    else
        fpeAll->setPhoto(shown);
    // A failed editor is reported but the load carries on, so the editor is still shown again
    // below.
    if (fpeAll->Failed())
        alert(FileLoadError, QStringLiteral("Insufficient resources to load file"));
    // Points already placed on the previous photograph are reset for the new one.
    if (fpeAll->CountDisplayed() > 0)
        fpeAll->ResetPoints();
    fpeAll->show();
    return true;
}

void PhotoPage::zoom(int delta) {
    // The buttons are disabled at the limits; a stray call past them does nothing.
    const int mask = fpeAll->ZoomDelta(0);
    // For example, at the largest zoom the mask is 2, so ZoomIn (delta 1) returns here without
    // calling the editor.
    if ((delta > 0 && !(mask & 1)) || (delta < 0 && !(mask & 2)))
        return;
    setZoomButtons(fpeAll->ZoomDelta(delta));
}

void PhotoPage::setZoomButtons(int mask) {
    becmdZoomIn->setButtonEnabled((mask & 1) != 0);
    becmdZoomOut->setButtonEnabled((mask & 2) != 0);
}

void PhotoPage::ResetPoints() {
    // Reset leaves panning mode first, so the prompt goes back to the saved point prompt.
    if (!fpeAll->EditMode()) {
        fpeAll->setEditMode(true);
        refreshPrompt();
    }
    fpeAll->ResetPoints();
}

void PhotoPage::PlacePointsForMe() {
    // A second click while a search runs is ignored; the button is also disabled during the
    // search.
    if (placingPoints())
        return;
    const EditorPhoto* photo = fpeAll->photo();
    if (photo == nullptr) {
        alert(PlacePoints, QStringLiteral("Please load a photograph first."));
        return;
    }
    const int set = referenceSet();
    const int gender = exampleGender();
    // Index 0 is always the front view; on the other page the reference set chooses between the
    // right and the left profile.
    const FaceView view = m_index == 0                               ? FaceView::Front
                          : set == SharedPointState::RightProfileSet ? FaceView::RightProfile
                                                                     : FaceView::LeftProfile;
    // The worker gets copies: the decoded picture is shared, not copied, and
    // stays valid whatever the editor decodes meanwhile.
    const QImage picture = photo->picture();
    const QSize fullSize = photo->fullSize();
    const QVector<ReferenceFeaturePoint> reference = programState().Points.ReferencePointSets[set];
    // Only a weak reference is kept, so a photograph the editor has since replaced expires and no
    // longer matches.
    m_suggestedFor = fpeAll->sharedPhoto();
    m_suggestedSet = set;
    fpeAll->setBusy(true, QStringLiteral("Looking for your face..."));
    becmdPlacePoints->setButtonEnabled(false);
    m_suggestion.setFuture(QtConcurrent::run([=] {
        // Every exception in the worker becomes an Unreadable result, so the watcher always has a
        // value to deliver.
        try {
            return suggestPoints(faceDetector(), picture, fullSize, view, reference, gender);
        } catch (...) {
            PointSuggestion failed;
            failed.outcome = PointSuggestion::Outcome::Unreadable;
            return failed;
        }
    }));
}

void PhotoPage::suggestionArrived() {
    // The busy state and the button are restored before the checks below, so a result that is
    // dropped still unblocks the editor.
    fpeAll->setBusy(false);
    becmdPlacePoints->setButtonEnabled(true);
    if (m_suggestedFor.lock().get() != fpeAll->photo() || fpeAll->photo() == nullptr ||
        referenceSet() != m_suggestedSet)
        return; // the photograph or the points changed while the face was searched for
    // Any outcome other than Placed is shown as the suggestion's own message, and no points are
    // moved.
    const PointSuggestion suggestion = m_suggestion.result();
    if (suggestion.outcome != PointSuggestion::Outcome::Placed) {
        alert(PlacePoints, suggestion.message());
        return;
    }
    if (!fpeAll->EditMode()) {
        fpeAll->setEditMode(true);
        refreshPrompt();
    }
    // The suggested points are applied in edit mode and the document is marked changed, so Reset
    // or Backspace can take them back.
    fpeAll->placeSuggested(suggestion.points);
    host().changes().MarkChanged();
}

void PhotoPage::refreshPrompt() {
    m_prompt.refresh(fpeAll->EditMode());
    showPrompt();
}

void PhotoPage::onCurrentPoint(int number, bool dontDraw) {
    // The timer is stopped before the prompt is updated, so a tick left from the previous point
    // cannot blink the new one.
    tmrBlink.stop();
    auto& set = programState().Points.ReferencePointSets[referenceSet()];
    // The set is passed by reference because the prompt records in it which points have been
    // reached.
    m_prompt.CurrentPoint(set, number, dontDraw);
    if (m_prompt.blinking())
        tmrBlink.start();
    showPrompt();
    // Placing a point can complete the page, so the host re-checks its navigation.
    host().UpdateNavigation();
}

void PhotoPage::blinkTick() {
    // tick does nothing once blinking has stopped; the timer keeps running until the next point
    // event or unloading.
    m_prompt.tick();
    showPrompt();
}

void PhotoPage::showPrompt() {
    lblPointPrompt->setText(m_prompt.prompt());
    // In the prompt's off phase the text turns white on white and disappears, which is how the
    // prompt flashes.
    lblPointPrompt->setStyleSheet(m_prompt.promptBlack()
                                      ? QStringLiteral("color: black; background: white;")
                                      : QStringLiteral("color: white; background: white;"));
    const auto& set = programState().Points.ReferencePointSets[referenceSet()];
    const int g = exampleGender();
    QVector<QPointF> positions;
    positions.reserve(set.size());
    // Cross positions are read from the reference set for the example head now shown, so they
    // follow a change of gender.
    for (const ReferenceFeaturePoint& point : set)
        positions.append(QPointF(point.posx(g), point.posY(g)));
    picPhoto->setCrosses(positions, m_prompt.crosses());
}

int PhotoPage::exampleGender() const {
    // Only a gender of 2 selects the female head: 2 gives 1; 1, 0, no shared state or no gender
    // function give 0.
    const int gender = m_shared != nullptr && m_shared->gender ? m_shared->gender() : 1;
    return gender == 2 ? 1 : 0;
}

void PhotoPage::onErrored(int number) {
    // Only error 1 is reported. With shared state it is shown once per run across both pages;
    // without it, it is shown every time.
    if (number != 1 || (m_shared != nullptr && m_shared->clipWarningShown))
        return;
    if (m_shared != nullptr)
        m_shared->clipWarningShown = true;
    alert(QStringLiteral("Program or resource error"),
          QStringLiteral("GDI error - clipping failed, program will run, but slower"));
}

} // namespace stoupe
