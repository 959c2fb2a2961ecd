/*
 * Tests saving and loading acquisition files through the wizard, with the file dialog replaced and
 * the pages filled in by the test. AcquisitionFiles::setFileChooser gets a lambda that records
 * every ZavFileRequest and answers with the path held in `answer`. The modal script turns each
 * frmAlert into a "title/text" string. Each test fills in the fixture's pages, saves, then loads,
 * corrupts or builds an upload image. It compares the wizard's state as encoded ZAVRecord bytes,
 * so any value that is lost or altered shows up as a byte difference.
 */
#include "DetailsFixture.h"

#include "pictures/PictureFixtures.h"

#include "acquisition/ZAVRecord.h"
#include "pictures/FPEditor.h"
#include "pictures/PictureFile.h"
#include "wizard/AcquisitionFiles.h"
#include "wizard/ChoiceSlots.h"
#include "wizard/FrontPhotoPage.h"
#include "wizard/RecordBinding.h"
#include "wizard/SubmitPage.h"
#include "wizard/frmAlert.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

namespace stoupe {
namespace {

using test::encodeJpeg;
using test::patternPicture;
using test::readFile;
using test::writeFile;

// Save As and Load through dialogs the test answers, on pages filled in by
// the test; the messages are read off the alert window.
class AcquisitionFilesFlow : public DetailsPages {
protected:
    void SetUp() override {
        DetailsPages::SetUp();
        ASSERT_TRUE(folder.isValid());
        // The lambda captures this, so requests and answer are the fixture's own. An empty answer
        // stands for a cancelled dialog.
        AcquisitionFiles::setFileChooser([this](QWidget*, const ZavFileRequest& request) {
            requests << request;
            return answer;
        });
        // Alerts are recorded and nothing else is done with them. Other modal windows are handed
        // to this lambda but leave no message.
        modals.answer = [this](ModalWindow& window) {
            if (auto* alert = dynamic_cast<frmAlert*>(&window))
                messages << alert->lblTitle->text() + QLatin1Char('/') + alert->lblGeneral->text();
        };
    }
    // The chooser lambda holds this fixture's pointer, so it is cleared before the fixture is
    // destroyed and later tests start without it.
    void TearDown() override { AcquisitionFiles::setFileChooser({}); }

    // List indexes are positions in the entries DetailsPages::SetUp adds: gender 2 is "Female" of
    // "Please choose", "Male", "Female", and country 0 is "Ireland". Hair 103 is the Tag the
    // fixture gives slot 2 (101 + 2).
    void fillIn() {
        auto& p = personal();
        p.txtFirstName->setText(QStringLiteral("Ann"));
        p.txtLastName->setText(QStringLiteral("Lee"));
        p.txtNickName->setText(QStringLiteral("Annie"));
        p.txtEmailName->setText(QStringLiteral("ann@example.ie"));
        p.pcmbDOBDay->setListIndex(4);
        p.pcmbDOBMonth->setListIndex(1);
        p.pcmbDOBYear->setListIndex(20);
        p.pcmbGender->setListIndex(2);
        p.pcmbCountry->setListIndex(0);
        physical().pcmbWaist->SetIndex(30);
        hair().setUidHair(103);
    }

    // Writes a 64 by 48 pattern JPEG at quality 90 into the temporary folder and reads it into
    // picture file 0, where a 0 return means the read succeeded. It then hands the picture to the
    // front photo editor. MarkChanged is called so the wizard counts the photograph as an unsaved
    // change.
    void givePhotograph() {
        const QString jpeg = folder.filePath(QStringLiteral("front.jpg"));
        writeFile(jpeg, encodeJpeg(patternPicture(64, 48), 90));
        ASSERT_EQ(wizard->pictureFile(0)->ReadJPEG(jpeg), 0);
        wizard->page<FrontPhotoPage>().fpeAll->setPicture(wizard->pictureFile(0)->Picture());
        wizard->MarkChanged();
    }

    // Gathers the wizard's current values into a fresh ZAVRecord and encodes it, so two states of
    // the wizard can be compared as plain byte arrays.
    QByteArray record() {
        ZAVRecord gathered;
        GatherRecord(*wizard, gathered);
        return encodeRecord(gathered);
    }

    AcquisitionFiles& files() { return wizard->files(); }

    QTemporaryDir folder;
    QString answer;
    QList<ZavFileRequest> requests;
    QStringList messages;
};

TEST_F(AcquisitionFilesFlow, SavedFileLoadsBackEveryValueAndTheSnapshotFollows) {
    fillIn();
    givePhotograph();
    answer = folder.filePath(QStringLiteral("ann.zav"));
    files().SaveAs();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests[0].save);
    EXPECT_EQ(requests[0].title, QStringLiteral("Save As"));
    EXPECT_EQ(requests[0].filters,
              QStringList{QStringLiteral("Vellamor Aquisition Files (*.zav)")});
    // The suggested name may be a default file name or just the bare pattern; either is accepted.
    EXPECT_TRUE(requests[0].fileName.endsWith(QStringLiteral("My Vellamor.zav")) ||
                requests[0].fileName == QStringLiteral("*.zav"));
    EXPECT_TRUE(messages.isEmpty()) << qPrintable(messages.join('\n'));
    // A successful save clears the changed state, and `saved` is the reference for the load below.
    EXPECT_FALSE(wizard->HasChanged());
    const QByteArray saved = record();

    // Hair changed and changed back.
    hair().setUidHair(101);
    // Returning the hair to 103 clears the change again, so HasChanged compares values with what
    // was saved rather than keeping a flag once set.
    EXPECT_TRUE(wizard->HasChanged());
    hair().setUidHair(103);
    EXPECT_FALSE(wizard->HasChanged());

    // ResetSession clears the values and the photograph, so the gathered record must differ from
    // `saved` before the load can prove anything.
    files().ResetSession();
    EXPECT_NE(record(), saved);
    EXPECT_FALSE(wizard->page<FrontPhotoPage>().fpeAll->HasPicture());
    files().Load();
    EXPECT_EQ(requests.last().title, QStringLiteral("Open"));
    EXPECT_EQ(requests.last().fileName, answer); // the last name chosen
    EXPECT_TRUE(messages.isEmpty()) << qPrintable(messages.join('\n'));
    // Equal bytes show that every gathered value, photograph included, came back from the file.
    EXPECT_EQ(record(), saved);
    EXPECT_EQ(personal().txtFirstName->text(), QStringLiteral("Ann"));
    EXPECT_EQ(shown(physical().pcmbWaist), QStringLiteral("30"));
    EXPECT_TRUE(wizard->page<FrontPhotoPage>().fpeAll->HasPicture());
    EXPECT_FALSE(wizard->HasChanged());

    // A new photograph counts as a change even with no point moved.
    givePhotograph();
    // The snapshot taken at load includes the photograph, so replacing it reports a change.
    EXPECT_TRUE(wizard->HasChanged());
}

TEST_F(AcquisitionFilesFlow, FailedLoadLeavesEverythingAsItWas) {
    fillIn();
    givePhotograph();
    answer = folder.filePath(QStringLiteral("ann.zav"));
    files().SaveAs();
    QByteArray bytes = readFile(answer);
    // Flipping the bits of one byte inside the file makes the load detect corruption.
    bytes[100] = char(bytes[100] ^ 0x55);
    const QString corrupt = folder.filePath(QStringLiteral("corrupt.zav"));
    writeFile(corrupt, bytes);

    // The nickname differs from the file's, so a load that applied even part of the file would
    // change `before`.
    personal().txtNickName->setText(QStringLiteral("Changed"));
    const QByteArray before = record();
    const QImage photo = wizard->pictureFile(0)->Picture();
    answer = corrupt;
    files().Load();
    EXPECT_EQ(messages,
              QStringList{QStringLiteral("Unable to load file/File seems to be corrupt")});
    EXPECT_EQ(record(), before);
    EXPECT_EQ(wizard->pictureFile(0)->Picture(), photo);
    EXPECT_TRUE(wizard->page<FrontPhotoPage>().fpeAll->HasPicture());
}

TEST_F(AcquisitionFilesFlow, FailedSaveKeepsThePreviousFileAndCancelDoesNothing) {
    fillIn();
    answer = folder.filePath(QStringLiteral("ann.zav"));
    files().SaveAs();
    const QByteArray first = readFile(answer);
    // Asserted so that the later comparison with `first` checks a known, complete file.
    ASSERT_EQ(first.size(), 1354); // no photographs: the header and two padding bytes

    answer.clear(); // cancelled
    files().SaveAs();
    // Cancelling either dialog must do nothing and raise no alert.
    files().Load();
    EXPECT_TRUE(messages.isEmpty());

    // A folder where the file should go cannot be replaced.
    answer = folder.filePath(QStringLiteral("taken.zav"));
    // A directory now sits at the target path, so creating the file there fails.
    ASSERT_TRUE(QDir().mkpath(answer));
    files().SaveAs();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Unable to save file/Cannot create file")});
    // The failed save must not touch the file written earlier.
    EXPECT_EQ(readFile(folder.filePath(QStringLiteral("ann.zav"))), first);
}

TEST_F(AcquisitionFilesFlow, UploadImageIsTheSaveAsFileInUploadMode) {
    fillIn();
    givePhotograph();
    wizard->page<SubmitPage>().chkSaveAsUpload->setChecked(true);
    answer = folder.filePath(QStringLiteral("upload.zav"));
    files().SaveAs();
    // Both outputs start at -1, so reading 0 proves BuildUploadImage set them.
    int32_t result = -1;
    int32_t detail = -1;
    const QByteArray image = files().BuildUploadImage(result, detail);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(detail, 0);
    // In upload mode the upload image and the file Save As wrote are the same bytes.
    EXPECT_EQ(image, readFile(answer));
}

} // namespace
} // namespace stoupe
