/*
 * Links the wizard pages to the acquisition file. gather collects the record, the photographs and
 * the editor points into one ZAVAcquisition, and writing, building the upload image and comparing
 * all use it. LoadZAVFile reads a file whole before apply pushes it into the pages. SaveAs and
 * Load wrap these steps with the file dialog, a wait cursor and an alert on error, and take a
 * snapshot only on success. The dialog used is a shared static that tests can replace, and
 * m_lastFileName gives the next dialog its starting name.
 */
#include "wizard/AcquisitionFiles.h"

#include "acquisition/ZAVMessages.h"
#include "acquisition/ZAVPoints.h"
#include "acquisition/ZAVReader.h"
#include "acquisition/ZAVRecord.h"
#include "acquisition/ZAVSave.h"
#include "acquisition/ZAVWriter.h"
#include "app/ProgramState.h"
#include "pictures/FPEditor.h"
#include "pictures/PictureFile.h"
#include "transfer/UploadConversation.h"
#include "update/DocumentsFolder.h"
#include "wizard/FrontPhotoPage.h"
#include "wizard/PersonalDetailsPage.h"
#include "wizard/PhysicalDetailsPage.h"
#include "wizard/PictureFilePhotograph.h"
#include "wizard/ProfilePhotoPage.h"
#include "wizard/RecordBinding.h"
#include "wizard/SubmitPage.h"
#include "wizard/WaitCursor.h"
#include "wizard/frmAlert.h"
#include "wizard/frmWiz.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>

#include <array>
#include <memory>

namespace stoupe {

namespace {

// A function-local static, so one chooser serves every instance. While it is empty, choose runs
// the real dialog.
ZavFileChooser& fileChooser() {
    static ZavFileChooser chooser;
    return chooser;
}

// The dialog's first name: the last one chosen, else `stem`.zav in the
// documents folder, else "*.zav".
QString initialName(const QString& last, const QString& stem) {
    if (!last.isEmpty())
        return last;
    const QString documents = MyDocumentsFolder();
    if (documents.isEmpty())
        return QStringLiteral("*.zav");
    // For example, documents "/home/u/Documents" and stem "My Vellamor" give "/home/u/Documents/My
    // Vellamor.zav". Load passes "*", which gives "*.zav" in that folder.
    return QDir(documents).filePath(stem + QStringLiteral(".zav"));
}

EditorPoints pointsOf(FPEditor& editor) {
    EditorPoints points;
    // Points are numbered from 1 to Count. A missing point is kept as nullopt so that later
    // entries keep their positions.
    for (int n = 1; n <= editor.Count(); ++n) {
        const VisualFeaturePoint* point = editor.GetPoint(n);
        points << (point ? std::optional<VisualFeaturePoint>(*point) : std::nullopt);
    }
    return points;
}

// Resets the editor's points and places every decoded one; a set naming a
// point the view does not have leaves the editor as it is.
void placePoints(PhotoPage& page, const ZAVPointSet& set) {
    // A set with a count of zero or less leaves the points that LoadPoints placed in apply.
    if (set.nCount <= 0)
        return;
    const auto& reference = programState().Points.ReferencePointSets[page.referenceSet()];
    const auto decoded = decodePointSet(set, reference);
    if (!decoded)
        return;
    // The reset happens only after decoding succeeded, so a set that fails to decode never clears
    // the editor.
    page.fpeAll->ResetPoints();
    for (const VisualFeaturePoint& point : *decoded)
        page.fpeAll->ModifyPoint(point);
}

} // namespace

// The photograph wrappers are held through unique_ptr, so the raw view.photograph pointers stay
// valid when Gathered is returned by value.
struct AcquisitionFiles::Gathered {
    std::unique_ptr<PictureFilePhotograph> front;
    std::unique_ptr<PictureFilePhotograph> profile;
    ZAVAcquisition acquisition;
};

AcquisitionFiles::AcquisitionFiles(frmWiz& wizard) : QObject(&wizard), m_wizard(wizard) {}

void AcquisitionFiles::setFileChooser(ZavFileChooser chooser) {
    fileChooser() = std::move(chooser);
}

std::array<PhotoPage*, 2> AcquisitionFiles::photoPages() const {
    return {&m_wizard.page<FrontPhotoPage>(), &m_wizard.page<ProfilePhotoPage>()};
}

AcquisitionFiles::Gathered AcquisitionFiles::gather() {
    Gathered gathered;
    GatherRecord(m_wizard, gathered.acquisition.record);
    const auto pages = photoPages();
    // Index 0 is the front view and 1 the profile, matching the order of photoPages and the index
    // passed to pictureFile.
    for (int i = 0; i < 2; ++i) {
        ZAVView& view = i == 0 ? gathered.acquisition.front : gathered.acquisition.profile;
        auto& holder = i == 0 ? gathered.front : gathered.profile;
        if (PictureFile* picture = m_wizard.pictureFile(i)) {
            holder = std::make_unique<PictureFilePhotograph>(*picture);
            view.photograph = holder.get();
        }
        view.points = pointsOf(*pages[i]->fpeAll);
    }
    gathered.acquisition.RightProfile = programState().Points.RightProfile;
    return gathered;
}

int32_t AcquisitionFiles::WriteZAVFile(const QString& path, bool bStamp, ZAVWriteMode mode,
                                       int32_t& detail) {
    // Each call gathers afresh, so the file reflects the pages as they are at that moment.
    const Gathered gathered = gather();
    return stoupe::WriteZAVFile(path, gathered.acquisition, bStamp, mode, detail);
}

QByteArray AcquisitionFiles::BuildUploadImage(int32_t& result, int32_t& detail) {
    const Gathered gathered = gather();
    QByteArray image;
    result = stoupe::BuildUploadImage(gathered.acquisition, image, detail);
    // On failure a single zero byte is returned instead of an empty array, so callers must test
    // `result`, not whether the image is empty.
    return result == ZAVResult::Ok ? image : QByteArray(1, '\0');
}

QByteArray AcquisitionFiles::compareRecord() {
    return CompareRecordBytes(gather().acquisition);
}

int32_t AcquisitionFiles::LoadZAVFile(const QString& path) {
    ZAVReadResult read = ReadZAVFile(path, PictureFilePhotographs());
    if (read.code != ZAVResult::Ok)
        return read.code;
    apply(read.contents);
    return ZAVResult::Ok;
}

// The file was read and checked whole: only now do the pages change.
void AcquisitionFiles::apply(ZAVContents& contents) {
    ApplyRecord(m_wizard, contents.record);
    programState().Points.RightProfile = contents.RightProfile;
    // Clearing first means a view without a usable photograph in the file ends with an empty
    // PictureFile instead of the old picture.
    clearPhotographs();
    const auto pages = photoPages();
    std::unique_ptr<ZAVPhotograph>* photographs[] = {&contents.front, &contents.profile};
    for (int i = 0; i < 2; ++i) {
        auto* decoded = dynamic_cast<PictureFilePhotograph*>(photographs[i]->get());
        if (!decoded || decoded->Empty_())
            continue;
        std::unique_ptr<PictureFile> holder = decoded->take();
        if (!holder)
            continue;
        // The picture is set from `holder` before it is moved into the wizard; after the move
        // `holder` is null.
        pages[i]->fpeAll->setPicture(holder->Picture());
        m_wizard.replacePictureFile(i, std::move(holder));
        // The reference points are loaded first, and placePoints below then overrides them with
        // the file's points when the file has any.
        pages[i]->LoadPoints(pages[i]->referenceSet());
    }
    placePoints(*pages[0], contents.record.FrontPoints);
    // The flag picks the profile's point set: leftPoints() for a left profile, RightPoints
    // otherwise.
    if (!contents.RightProfile)
        placePoints(*pages[1], contents.leftPoints());
    else
        placePoints(*pages[1], contents.record.RightPoints);
}

void AcquisitionFiles::clearPhotographs() {
    const auto pages = photoPages();
    for (int i = 0; i < 2; ++i) {
        m_wizard.replacePictureFile(i, std::make_unique<PictureFile>());
        pages[i]->NulPhoto();
    }
}

void AcquisitionFiles::ResetSession() {
    // A default-constructed record blanks the fields. The unit default is set before the measures
    // are reset from the program's unit setting.
    ApplyRecord(m_wizard, ZAVRecord{});
    auto& physical = m_wizard.page<PhysicalDetailsPage>();
    physical.DefaultImperial(false);
    physical.DefaultMeasures(programState().ImperialUnits);
    m_wizard.DefaultChoices();
    clearPhotographs();
}

void AcquisitionFiles::message(const QString& heading, const QString& text) {
    frmAlert window(&m_wizard);
    window.dressMessage(heading, text, false);
    window.exec();
}

// The name chosen in the dialog, kept as the last one; empty when the user
// cancelled (a name shorter than "x.zav" counts as cancelled).
QString AcquisitionFiles::choose(bool save, const QString& title, const QString& stem) {
    const FileRequest request{
        save, title, {Filter}, 1, initialName(m_lastFileName, stem), QStringLiteral("zav")};
    const FileChooser& chooser = fileChooser();
    const QString chosen =
        chooser ? chooser(&m_wizard, request) : runFileDialog(&m_wizard, request);
    // Any name under five characters, such as the "" of a cancel or "a.za", counts as cancelled
    // and is not remembered.
    if (chosen.size() < 5)
        return {};
    m_lastFileName = chosen;
    return chosen;
}

void AcquisitionFiles::SaveAs() {
    const QString chosen = choose(true, QStringLiteral("Save As"), QStringLiteral("My Vellamor"));
    if (chosen.isEmpty())
        return;
    const bool uploadMode = m_wizard.page<SubmitPage>().chkSaveAsUpload->isChecked();
    int32_t detail = 0;
    int32_t result;
    {
        // The wait cursor lives only in this block, so it is gone before any alert appears.
        WaitCursor wait;
        result = WriteZAVFile(chosen, true, uploadMode ? ZAVWriteMode::Upload : ZAVWriteMode::Save,
                              detail);
    }
    // The file is replaced only when complete, so a failure leaves the
    // previous one as it was.
    if (result != ZAVResult::Ok) {
        message(SaveErrorHeading(), SaveErrorText(result, detail));
        return;
    }
    m_wizard.TakeSnapshot();
}

void AcquisitionFiles::Load() {
    const QString chosen = choose(false, QStringLiteral("Open"), QStringLiteral("*"));
    if (chosen.isEmpty())
        return;
    auto& physical = m_wizard.page<PhysicalDetailsPage>();
    const bool keptMeasures = physical.bKeepMeasures;
    // The flag is forced on while the file is applied. It stays on after a successful load and
    // goes back to its old value only when the load fails.
    physical.bKeepMeasures = true;
    int32_t result;
    {
        WaitCursor wait;
        result = LoadZAVFile(chosen);
    }
    if (result != ZAVResult::Ok) {
        // Nothing was changed: the user keeps what he had entered.
        physical.bKeepMeasures = keptMeasures;
        message(LoadErrorHeading(), LoadErrorText(result));
    } else {
        m_wizard.page<SubmitPage>().upload().ForceExisting();
        m_wizard.TakeSnapshot();
    }
    auto& personal = m_wizard.page<PersonalDetailsPage>();
    // Runs after both success and failure, and moves focus to the first name only when the details
    // page is current and the field is visible.
    if (m_wizard.controller().CurrentPage() == Page::PersonalDetails &&
        personal.txtFirstName->isVisible())
        personal.txtFirstName->setFocus();
}

} // namespace stoupe
