// The photo pages driven as a user would: real JPEG and bitmap files made by
// the tests, chosen through the page's file dialog, points placed by clicks.
#include "ModalScript.h"

#include "app/ProgramState.h"
#include "controls/PopButton.h"
#include "pictures/FPEditor.h"
#include "pictures/PictureFile.h"
#include "pictures/PictureFixtures.h"
#include "wizard/FrontPhotoPage.h"
#include "wizard/NavigationBar.h"
#include "wizard/ProfilePhotoPage.h"
#include "wizard/frmAlert.h"
#include "wizard/frmWiz.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace stoupe {
namespace {

using testing::ModalScript;

// Builds one mouse event at a local point with its matching global point, and delivers it at once
// through sendEvent. The widget's handler has therefore run when this returns; no real cursor
// moves.
void send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void clickAt(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    send(target, QEvent::MouseButtonPress, at, button, button);
    // On release the button is named but the held-buttons set is empty, as it is after a real
    // release.
    send(target, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

// Each point is decoded from a string holding its number, four numbers that step by 30, 20, 30 and
// 20 for each later point, and the prompt "Place point N". Ids count up from first.
QVector<ReferenceFeaturePoint> referenceSet(int first, int count) {
    QVector<ReferenceFeaturePoint> set;
    for (int i = 0; i < count; ++i) {
        ReferenceFeaturePoint point;
        point.decodeRFPString(first + i, QString("%1;%2;%3;%4;%5;Place point %6")
                                             .arg(i + 1)
                                             .arg(40 + 30 * i)
                                             .arg(60 + 20 * i)
                                             .arg(50 + 30 * i)
                                             .arg(70 + 20 * i)
                                             .arg(i + 1));
        set.append(point);
    }
    return set;
}

class PhotoPages : public ::testing::Test {
protected:
    // The three sets start at ids 13300 (three points), 18300 and 23300 (two each). The profile
    // tests expect 23300 while RightProfile is true and 18300 after a flip. The sets are placed
    // before the wizard is built.
    void SetUp() override {
        SharedPointState& points = programState().Points;
        points.ReferencePointSets = {referenceSet(13300, 3), referenceSet(18300, 2),
                                     referenceSet(23300, 2)};
        points.RightProfile = true;
        // Every alert is recorded as "title / general text", so tests compare whole lists. Other
        // modal windows get no action from this answer.
        modals.answer = [this](ModalWindow& window) {
            if (auto* alert = qobject_cast<frmAlert*>(&window))
                alerts << alert->lblTitle->text() + " / " + alert->lblGeneral->text();
        };
        wizard = std::make_unique<frmWiz>();
        wizard->setUpPages();
        // Picture files and both editors must exist before the profile copies the front editor's
        // placement. The profile test later expects equal geometry.
        ASSERT_TRUE(wizard->createPictureFiles());
        wizard->GoToPage(Page::Welcome, Direction::Initial);
        ASSERT_TRUE(front().setUpEditor());
        ASSERT_TRUE(profile().setUpEditor());
        profile().copyPlacementFrom(front());
        // ChooseFile calls this instead of a dialog. It keeps each request, so its title, filter
        // index and first name can be checked, and returns whatever choose() put in chosen.
        PhotoPage::setFileChooser([this](QWidget*, const PhotoFileRequest& request) {
            requests.append(request);
            return chosen;
        });
        wizard->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard.get()));
    }
    // The chooser captures this fixture, so it is cleared first. The wizard is then destroyed
    // before the shared point sets are released.
    void TearDown() override {
        PhotoPage::setFileChooser({});
        wizard.reset();
        programState().Points.release();
    }

    FrontPhotoPage& front() const { return wizard->page<FrontPhotoPage>(); }
    ProfilePhotoPage& profile() const { return wizard->page<ProfilePhotoPage>(); }
    // Writes into the temporary folder, which is removed with the fixture, and returns the full
    // path.
    QString file(const QString& name, const QByteArray& bytes) const {
        test::writeFile(folder.filePath(name), bytes);
        return folder.filePath(name);
    }
    void choose(PhotoPage& page, const QString& name) {
        chosen = name;
        page.ChooseFile();
    }
    bool nextEnabled() const { return wizard->navigation().becmdNavNext->isEnabled(); }
    // Clicks on the photograph at a point given in photograph pixels.
    void clickPhoto(PhotoPage& page, QPointF photo) {
        // Turns photograph pixels into box pixels through the editor model's current zoom and
        // view. The same photograph point can therefore be clicked at any zoom.
        const QPoint screen = page.fpeAll->model().toScreen(photo.x(), photo.y());
        clickAt(page.fpeAll->picPic(), screen);
    }

    QTemporaryDir folder;
    ModalScript modals;
    QStringList alerts;
    QVector<PhotoFileRequest> requests;
    QString chosen;
    std::unique_ptr<frmWiz> wizard;
};

TEST_F(PhotoPages, JpegLoadsPlacesEveryPointAndOpensTheGate) {
    wizard->GoToPage(Page::FrontPhoto, Direction::Initial);
    PhotoPage& page = front();
    EXPECT_EQ(page.lblPointPrompt->text(), "You need to load a photograph");
    // With no photograph, the gate (Next) and zoom in are both disabled.
    EXPECT_FALSE(nextEnabled());
    EXPECT_FALSE(page.becmdZoomIn->isEnabled());

    // Cameras and phones name their files .jpeg: read as a JPEG.
    const QString photo = file("face.jpeg", test::encodeJpeg(test::patternPicture(1600, 1200), 90));
    choose(page, photo);
    // One ChooseFile makes exactly one request. With no earlier name, the filter is 1 and the
    // first name ends in "*.jpg", by the PhotoFiles rules.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].title, "Select Picture");
    EXPECT_EQ(requests[0].filterIndex, 1);
    EXPECT_TRUE(requests[0].fileName.endsWith("*.jpg")) << qPrintable(requests[0].fileName);
    EXPECT_TRUE(alerts.isEmpty()) << qPrintable(alerts.join("; "));
    ASSERT_TRUE(page.fpeAll->HasPicture());
    // The 1600x1200 picture is held at a reduced scale, yet the points below are compared in full
    // photograph pixels, within 4.
    EXPECT_LT(page.fpeAll->photo()->scale(), 1.0); // a reduced decode
    EXPECT_TRUE(wizard->HasChanged());
    EXPECT_EQ(page.lblPointPrompt->text(), "Place point 1");
    EXPECT_TRUE(page.tmrBlink.isActive());
    EXPECT_TRUE(page.becmdZoomIn->isEnabled());
    EXPECT_FALSE(page.becmdZoomOut->isEnabled());

    const QPointF places[] = {{400, 300}, {800, 500}, {1200, 700}};
    for (int i = 0; i < 3; ++i) {
        // The gate stays closed until the third click. Each click places the point being
        // announced, in order.
        EXPECT_FALSE(nextEnabled()) << i;
        clickPhoto(page, places[i]);
    }
    EXPECT_TRUE(nextEnabled());
    EXPECT_EQ(page.lblPointPrompt->text(),
              "You may move points by dragging them with the left mouse button");
    for (int i = 0; i < 3; ++i) {
        // Points are numbered from 1, and each takes the id of its reference point in order, 13300
        // upward.
        const VisualFeaturePoint* point = page.fpeAll->GetPoint(i + 1);
        EXPECT_NEAR(point->posx, places[i].x(), 4) << i;
        EXPECT_NEAR(point->posY, places[i].y(), 4) << i;
        EXPECT_EQ(point->uidID, 13300 + i);
    }

    // Drag point 2 by 40 screen pixels.
    QWidget* box = page.fpeAll->picPic();
    const QPoint from = page.fpeAll->model().toScreen(800, 500);
    send(box, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(box, QEvent::MouseMove, from + QPoint(40, 0), Qt::NoButton, Qt::LeftButton);
    send(box, QEvent::MouseButtonRelease, from + QPoint(40, 0), Qt::LeftButton, Qt::NoButton);
    // A 40-pixel move on screen is 40 / scaleX photograph pixels. With scaleX at 0.5, point 2
    // moves from 800 to 880.
    EXPECT_NEAR(page.fpeAll->GetPoint(2)->posx, 800 + 40 / page.fpeAll->model().scaleX(), 4);
    EXPECT_EQ(page.fpeAll->CountDisplayed(), 3);

    // Zoom in twice, pan with the right button, back out.
    page.becmdZoomIn->Click();
    // One zoom by the button and one by the call. Each raises the zoom by one, so 1 goes to 2 and
    // then to 3, and zoom out becomes enabled.
    page.ZoomIn();
    EXPECT_EQ(page.fpeAll->model().zoom(), 3);
    EXPECT_TRUE(page.becmdZoomOut->isEnabled());
    const QPointF view = page.fpeAll->model().viewOrigin();
    // A right-button press starts panning and shows the drag-image prompt. After the release the
    // view origin has moved and the saved prompt is back.
    send(box, QEvent::MouseButtonPress, {100, 100}, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(page.lblPointPrompt->text(), "Drag the image to move it");
    send(box, QEvent::MouseMove, {80, 90}, Qt::NoButton, Qt::RightButton);
    send(box, QEvent::MouseButtonRelease, {80, 90}, Qt::RightButton, Qt::NoButton);
    EXPECT_NE(page.fpeAll->model().viewOrigin(), view);
    EXPECT_EQ(page.lblPointPrompt->text(),
              "You may move points by dragging them with the left mouse button");
    for (int i = 0; i < 5; ++i)
        page.ZoomOut(); // stops at 1
    // Five steps out from 3 stop at 1, which disables zoom out again.
    EXPECT_EQ(page.fpeAll->model().zoom(), 1);
    EXPECT_FALSE(page.becmdZoomOut->isEnabled());

    // Unplaces every point but keeps the photograph, so the prompt goes back to point 1 rather
    // than to loading.
    page.ResetPoints();
    EXPECT_FALSE(nextEnabled());
    EXPECT_EQ(page.fpeAll->CountDisplayed(), 0);
    EXPECT_EQ(page.lblPointPrompt->text(), "Place point 1");

    // What the acquisition file would store: the kept JPEG as read.
    EXPECT_EQ(test::readFile(wizard->pictureFile(0)->KeptPath()), test::readFile(photo));
}

// "Place points for me" on a real photograph: the editor is busy while the
// face is searched for, then every point is placed as one change and the gate
// opens; Backspace brings back the points as they were. On a photograph
// without a face the page says so and nothing changes.
TEST_F(PhotoPages, PlacePointsForMePlacesEveryPointAndBackspaceTakesThemBack) {
    wizard->GoToPage(Page::FrontPhoto, Direction::Initial);
    PhotoPage& page = front();
    // Expects the editor to be busy right after the click, so the search runs in the background.
    // It then polls in 20 ms steps for up to ten seconds and expects the editor to be idle.
    const auto placeAndWait = [&page] {
        page.becmdPlacePoints->Click();
        EXPECT_TRUE(page.fpeAll->busy());
        for (int waited = 0; page.fpeAll->busy() && waited < 10000; waited += 20)
            QTest::qWait(20);
        EXPECT_FALSE(page.fpeAll->busy());
    };
    // Unplaced points read as (-1, -1), so comparing two snapshots also compares which points are
    // placed.
    const auto points = [&page] {
        QVector<QPointF> at;
        for (int n = 1; n <= page.fpeAll->Count(); ++n)
            at.append(page.fpeAll->GetPoint(n)->bVisible
                          ? QPointF(page.fpeAll->GetPoint(n)->posx, page.fpeAll->GetPoint(n)->posY)
                          : QPointF(-1, -1));
        return at;
    };

    // The build supplies the picture's path, and the test stops if it cannot be read.
    const QImage astronaut(QStringLiteral(STOUPE_PHOTO_ASTRONAUT));
    ASSERT_FALSE(astronaut.isNull()) << STOUPE_PHOTO_ASTRONAUT << " is missing (python3-skimage)";
    // Converted to 24-bit RGB and written as a quality-95 JPEG under the fixture folder.
    choose(page, file("astronaut.jpg",
                      test::encodeJpeg(astronaut.convertToFormat(QImage::Format_RGB888), 95)));
    clickPhoto(page, {40, 400}); // one point placed by hand, far from the face
    const QVector<QPointF> byHand = points();
    // The state that Backspace is expected to restore is recorded after the one hand-placed point.
    wizard->TakeSnapshot();

    placeAndWait();
    EXPECT_TRUE(alerts.isEmpty()) << qPrintable(alerts.join("; "));
    EXPECT_EQ(page.fpeAll->CountDisplayed(), 3);
    EXPECT_TRUE(nextEnabled());
    EXPECT_TRUE(wizard->HasChanged());
    EXPECT_EQ(page.lblPointPrompt->text(),
              "You may move points by dragging them with the left mouse button");
    const QRectF face(150, 50, 150, 150); // round the astronaut's face
    for (const QPointF& at : points())
        EXPECT_TRUE(face.contains(at)) << at.x() << "," << at.y();

    // Backspace on the editor returns to the snapshot: one point placed, the gate closed, and the
    // prompt asking for point 2.
    QTest::keyClick(page.fpeAll, Qt::Key_Backspace);
    EXPECT_EQ(points(), byHand);
    EXPECT_EQ(page.fpeAll->CountDisplayed(), 1);
    EXPECT_FALSE(nextEnabled());
    EXPECT_EQ(page.lblPointPrompt->text(), "Place point 2");

    // Loaded straight from the build path; the chooser accepts any name.
    choose(page, QStringLiteral(STOUPE_PHOTO_ROCKET));
    ASSERT_TRUE(page.fpeAll->HasPicture()) << STOUPE_PHOTO_ROCKET;
    clickPhoto(page, {100, 100});
    const QVector<QPointF> beforeRocket = points();
    placeAndWait();
    // A photograph with no face gives exactly one alert, and the points and prompt are left as
    // they were before the search.
    EXPECT_EQ(alerts, QStringList({"Place points for me / No face was found in this photograph. "
                                   "Please place the points yourself."}));
    EXPECT_EQ(points(), beforeRocket);
    EXPECT_EQ(page.lblPointPrompt->text(), "Place point 2");
}

TEST_F(PhotoPages, BitmapsOnly24BitAndUnsupportedNamesSayWhy) {
    wizard->GoToPage(Page::FrontPhoto, Direction::Initial);
    PhotoPage& page = front();
    // A palette bitmap with 8-bit indices is refused with the 24-bit message, and no picture is
    // loaded.
    QImage indexed = test::patternPicture(64, 48).convertToFormat(QImage::Format_Indexed8);
    ASSERT_TRUE(indexed.save(folder.filePath("palette.bmp"), "BMP"));
    choose(page, folder.filePath("palette.bmp"));
    EXPECT_EQ(alerts, QStringList({"Windows Bitmap file load error / Unable to load file (only 24 "
                                   "bit files are supported)"}));
    EXPECT_FALSE(page.fpeAll->HasPicture());

    alerts.clear();
    choose(page, file("face.bmp", test::encodeBmp24(test::patternPicture(320, 240), false)));
    EXPECT_TRUE(alerts.isEmpty());
    ASSERT_TRUE(page.fpeAll->HasPicture());
    EXPECT_EQ(page.fpeAll->photo()->fullSize(), QSize(320, 240));
    // The request's filter follows the name chosen last, face.bmp, so it is 2.
    EXPECT_EQ(requests.last().filterIndex, 2); // the last name was a bitmap
    clickPhoto(page, {100, 100});
    EXPECT_EQ(page.fpeAll->CountDisplayed(), 1);

    // A new photograph starts the placing over.
    choose(page, file("again.JPG", test::encodeJpeg(test::patternPicture(640, 480), 90)));
    // Loading a new photograph clears the placed point and restarts at point 1.
    EXPECT_EQ(page.fpeAll->CountDisplayed(), 0);
    EXPECT_EQ(page.lblPointPrompt->text(), "Place point 1");

    // A .png is refused by its name. lastFileName still records it, and the 640x480 photograph
    // stays loaded.
    choose(page, file("face.png", QByteArray("not looked at")));
    EXPECT_EQ(alerts, QStringList({"File load error / Unsupported file type"}));
    EXPECT_TRUE(page.lastFileName().endsWith("face.png"));
    EXPECT_EQ(page.fpeAll->photo()->fullSize(), QSize(640, 480)); // left as it was

    alerts.clear();
    // A .jpg whose content cannot be decoded gives the general load error, not the
    // unsupported-type one.
    choose(page, file("broken.jpg", QByteArray("\xFF\xD8\xFF\xE0 broken", 12)));
    EXPECT_EQ(alerts, QStringList({"File load error / Unable to load file"}));

    // The clipping warning: once per run, whichever page raised it.
    alerts.clear();
    // Both editors raise the error, yet one alert is expected, so the second emit adds nothing.
    emit page.fpeAll->Errored(1);
    emit profile().fpeAll->Errored(1);
    EXPECT_EQ(alerts, QStringList({"Program or resource error / GDI error - clipping failed, "
                                   "program will run, but slower"}));
}

TEST_F(PhotoPages, FlipTwiceComesBackWithEveryProfilePointUnplaced) {
    wizard->GoToPage(Page::ProfilePhoto, Direction::Initial);
    PhotoPage& page = profile();
    // The profile editor takes the front editor's geometry from copyPlacementFrom in SetUp.
    EXPECT_EQ(page.fpeAll->geometry(), front().fpeAll->geometry());
    choose(page, file("side.jpg", test::encodeJpeg(test::patternPicture(900, 1200), 90)));
    ASSERT_TRUE(page.fpeAll->HasPicture());
    EXPECT_EQ(page.fpeAll->GetPoint(1)->uidID, 23300); // right profile at start
    clickPhoto(page, {300, 300});
    EXPECT_EQ(page.fpeAll->CountDisplayed(), 1);

    // Each Flip toggles RightProfile, swaps the point set and unplaces every point. Two flips
    // therefore come back to 23300, with nothing placed and the photograph kept.
    profile().Flip();
    EXPECT_FALSE(programState().Points.RightProfile);
    EXPECT_EQ(page.fpeAll->GetPoint(1)->uidID, 18300);
    EXPECT_EQ(page.fpeAll->CountDisplayed(), 0);
    profile().Flip();
    EXPECT_TRUE(programState().Points.RightProfile);
    EXPECT_EQ(page.fpeAll->GetPoint(1)->uidID, 23300);
    EXPECT_EQ(page.fpeAll->CountDisplayed(), 0);
    EXPECT_FALSE(page.fpeAll->GetPoint(1)->bVisible);
    EXPECT_EQ(page.lblPointPrompt->text(), "Place point 1");
    EXPECT_TRUE(page.fpeAll->HasPicture()); // the photograph is not changed

    // Placing both opens the gate of the profile page.
    clickPhoto(page, {300, 300});
    // The profile set has two points, so the second click opens the gate.
    EXPECT_FALSE(nextEnabled());
    clickPhoto(page, {600, 900});
    EXPECT_TRUE(nextEnabled());

    // Removing the photograph brings back the load prompt and closes the gate.
    page.NulPhoto();
    EXPECT_FALSE(page.fpeAll->HasPicture());
    EXPECT_EQ(page.lblPointPrompt->text(), "You need to load a photograph");
    EXPECT_FALSE(nextEnabled());
}

} // namespace
} // namespace stoupe
