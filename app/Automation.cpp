#include "app/Automation.h"

#include "acquisition/ZAVMessages.h"
#include "acquisition/ZAVResult.h"
#include "app/Folders.h"
#include "app/LoadedMark.h"
#include "app/Messages.h"
#include "app/ProgramState.h"
#include "app/frmSplash.h"
#include "controls/PopButton.h"
#include "controls/ucPrettyControl.h"
#include "pictures/FPEditor.h"
#include "update/Help.h"
#include "wizard/ChoiceSlots.h"
#include "wizard/FrontPhotoPage.h"
#include "wizard/HairPage.h"
#include "wizard/ModalWindow.h"
#include "wizard/PersonalDetailsPage.h"
#include "wizard/PhysicalDetailsPage.h"
#include "wizard/ProfilePhotoPage.h"
#include "wizard/SpectaclesPage.h"
#include "wizard/WelcomePage.h"
#include "wizard/frmAlert.h"
#include "wizard/frmWiz.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cstdio>

namespace stoupe {

namespace {

QString screenshotDir() {
    return qEnvironmentVariable("STOUPE_SCREENSHOT_DIR");
}

void save(QWidget& widget, const QString& name) {
    QApplication::processEvents();
    const QString path = QDir(screenshotDir()).filePath(name + QStringLiteral(".png"));
    if (!widget.grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

// Photographs every modal window when it shows, then closes it.
void photographModalWindows(const QString& prefix) {
    ModalWindow::setShownHook([prefix](ModalWindow& window) {
        save(window, prefix + window.use());
        window.GoAway();
    });
}

// A portrait standing in for the user's photograph: a head drawn upright,
// with "TOP" written at its top edge so that a turned picture shows.
QImage portrait(QSize size) {
    QImage picture(size, QImage::Format_RGB888);
    picture.fill(QColor(196, 214, 226));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 60, 70));
    painter.drawRect(QRectF(w * 0.18, h * 0.78, w * 0.64, h * 0.22)); // shoulders
    painter.setBrush(QColor(231, 190, 160));
    painter.drawEllipse(QRectF(w * 0.22, h * 0.16, w * 0.56, h * 0.62)); // face
    painter.setBrush(QColor(90, 62, 40));
    painter.drawChord(QRectF(w * 0.2, h * 0.12, w * 0.6, h * 0.4), 0, 180 * 16); // hair
    painter.setBrush(QColor(40, 40, 60));
    painter.drawEllipse(QPointF(w * 0.39, h * 0.43), w * 0.035, h * 0.02); // eyes
    painter.drawEllipse(QPointF(w * 0.61, h * 0.43), w * 0.035, h * 0.02);
    painter.setPen(QPen(QColor(160, 80, 80), w * 0.012));
    painter.drawArc(QRectF(w * 0.4, h * 0.56, w * 0.2, h * 0.08), 200 * 16, 140 * 16); // mouth
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPixelSize(int(h * 0.06));
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(0, 0, w, h * 0.1), Qt::AlignCenter, QStringLiteral("TOP"));
    return picture;
}

// The same JPEG as a phone stores a picture taken held upright: the pixels
// turned a quarter anticlockwise and an EXIF orientation of 6 saying so.
QByteArray phoneJpeg(const QImage& upright) {
    QByteArray stored;
    QBuffer buffer(&stored);
    buffer.open(QIODevice::WriteOnly);
    upright.transformed(QTransform().rotate(-90)).save(&buffer, "JPEG", 90);
    // APP1 "Exif": a little-endian TIFF header and one IFD entry, orientation = 6.
    const char exif[] = {'\xFF', '\xE1', 0, 34, 'E', 'x', 'i', 'f', 0,    0,    'I', 'I',
                         42,     0,      8, 0,  0,   0,   1,   0,   0x12, 0x01, 3,   0,
                         1,      0,      0, 0,  6,   0,   0,   0,   0,    0,    0,   0};
    stored.insert(2, QByteArray(exif, sizeof exif));
    return stored;
}

void clickPhotograph(PhotoPage& page, QPointF photo) {
    QWidget* box = page.fpeAll->picPic();
    const QPointF at = page.fpeAll->model().toScreen(photo.x(), photo.y());
    for (auto [type, buttons] :
         {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
          std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons()}}) {
        QMouseEvent event(type, at, box->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(box, &event);
    }
}

// Both photo pages without a photograph, with some and with all points
// placed, zoomed in, and with a phone photograph shown upright.
void walkPhotoPages(frmWiz& wizard) {
    const QDir dir(screenshotDir());
    const QImage picture = portrait({900, 1200});
    const QString plain = dir.filePath(QStringLiteral("portrait.jpg"));
    const QString phone = dir.filePath(QStringLiteral("phone.jpg"));
    picture.save(plain, "JPEG", 90);
    QFile phoneFile(phone);
    if (phoneFile.open(QIODevice::WriteOnly))
        phoneFile.write(phoneJpeg(picture));
    phoneFile.close();
    QString chosen;
    PhotoPage::setFileChooser([&chosen](QWidget*, const PhotoFileRequest&) { return chosen; });
    wizard.page<FrontPhotoPage>().setExamplePictures();
    for (PhotoPage* page : std::initializer_list<PhotoPage*>{&wizard.page<FrontPhotoPage>(),
                                                             &wizard.page<ProfilePhotoPage>()}) {
        const QString name =
            QStringLiteral("photo-%1-").arg(int(page->number()), 2, 10, QLatin1Char('0'));
        wizard.GoToPage(page->number(), Direction::Initial);
        save(wizard, name + QStringLiteral("empty"));
        chosen = plain;
        page->ChooseFile();
        const auto& set = programState().Points.ReferencePointSets[page->referenceSet()];
        // The example's landmarks, carried over to the portrait's proportions.
        const double sx = 900.0 / 240, sy = 1200.0 / 320;
        for (int i = 0; i < set.size(); ++i) {
            if (i == (set.size() + 1) / 2)
                save(wizard, name + QStringLiteral("some"));
            clickPhotograph(*page, {set[i].posx(0) * sx, set[i].posY(0) * sy});
        }
        save(wizard, name + QStringLiteral("all"));
        page->ZoomIn();
        page->ZoomIn();
        save(wizard, name + QStringLiteral("zoomed"));
        chosen = phone;
        page->ChooseFile();
        save(wizard, name + QStringLiteral("phone"));
    }
    PhotoPage::setFileChooser({});
    QFile::remove(plain);
    QFile::remove(phone);
}

// Waits, letting events run, until the page's search for a face has ended
// (its points shown or its message answered), at most ten seconds.
void waitForPlacedPoints(PhotoPage& page) {
    QElapsedTimer waited;
    waited.start();
    while (page.fpeAll->busy() && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    QApplication::processEvents();
}

// Both photo pages after "Place points for me" on real photographs
// (STOUPE_SCREENSHOT_FACE for the front, STOUPE_SCREENSHOT_PROFILE for the
// profile: picture files Qt reads), while searching and after; a message the
// page shows is photographed too.
void walkPlacedPoints(frmWiz& wizard) {
    const QString photo = QDir(screenshotDir()).filePath(QStringLiteral("face.jpg"));
    PhotoPage::setFileChooser([photo](QWidget*, const PhotoFileRequest&) { return photo; });
    const std::pair<PhotoPage*, const char*> pages[] = {
        {&wizard.page<FrontPhotoPage>(), "STOUPE_SCREENSHOT_FACE"},
        {&wizard.page<ProfilePhotoPage>(), "STOUPE_SCREENSHOT_PROFILE"},
    };
    for (auto [page, variable] : pages) {
        const QImage face(qEnvironmentVariable(variable));
        if (face.isNull() || !face.save(photo, "JPEG", 95)) {
            std::fprintf(stderr, "%s names no picture: no placed-points pictures\n", variable);
            continue;
        }
        const QString name =
            QStringLiteral("photo-%1-").arg(int(page->number()), 2, 10, QLatin1Char('0'));
        wizard.GoToPage(page->number(), Direction::Initial);
        page->ChooseFile();
        photographModalWindows(name + QStringLiteral("placed-window-"));
        page->PlacePointsForMe();
        save(wizard, name + QStringLiteral("placing"));
        waitForPlacedPoints(*page);
        save(wizard, name + QStringLiteral("placed"));
        photographModalWindows(QStringLiteral("window-"));
    }
    PhotoPage::setFileChooser({});
    QFile::remove(photo);
}

// The details and choice pages filled in, for a man in inches and for a
// woman in centimetres, and page 4 with the hint of a field left empty.
void walkDetailsPages(frmWiz& wizard) {
    auto& personal = wizard.page<PersonalDetailsPage>();
    auto& physical = wizard.page<PhysicalDetailsPage>();
    wizard.GoToPage(Page::PersonalDetails, Direction::Initial);
    personal.txtFirstName->setText(QStringLiteral("Ann"));
    personal.txtLastName->setText(QStringLiteral("Lee"));
    personal.nextRefused();
    save(wizard, QStringLiteral("details-04-hint"));
    personal.txtNickName->setText(QStringLiteral("Annie"));
    personal.txtEmailName->setText(QStringLiteral("ann.lee@example.ie"));
    for (ucPrettyControl* list : {personal.pcmbDOBDay, personal.pcmbDOBMonth, personal.pcmbDOBYear,
                                  personal.pcmbCountry, personal.pcmbUseFor, personal.pcmbShopFor})
        list->setListIndex(std::min(list->ListCount() - 1, 4));
    for (int gender : {1, 2}) {
        const QString who = gender == 1 ? QStringLiteral("male") : QStringLiteral("female");
        personal.pcmbGender->setListIndex(personal.pcmbGender->ListCount() == 3 ? gender
                                                                                : gender - 1);
        wizard.GoToPage(Page::PersonalDetails, Direction::Initial);
        save(wizard, QStringLiteral("details-04-") + who);
        wizard.GoToPage(Page::PhysicalDetails, Direction::Initial);
        if (physical.becmdUnits->Down() != (gender == 1))
            physical.becmdUnits->setDown(gender == 1);
        save(wizard, QStringLiteral("details-05-") + who +
                         (gender == 1 ? QStringLiteral("-inches") : QStringLiteral("-cm")));
        wizard.GoToPage(Page::Hair, Direction::Initial);
        wizard.page<HairPage>().setUidHair(
            wizard.page<HairPage>().imgHair[4]->property("Tag").toString().toInt());
        wizard.page<HairPage>().ScrollWigs(-2);
        save(wizard, QStringLiteral("details-11-") + who);
        wizard.GoToPage(Page::Spectacles, Direction::Initial);
        wizard.page<SpectaclesPage>().setUidSpectacles(
            wizard.page<SpectaclesPage>().imgSpectacles[1]->property("Tag").toString().toInt());
        save(wizard, QStringLiteral("details-12-") + who);
    }
    wizard.GoToPage(Page::Heads, Direction::Initial);
    save(wizard, QStringLiteral("details-10"));
}

// The update check through the welcome page's own flow: the question, the
// collection failure and the message of each result; then the help
// document's failure messages. Nothing is started: the request is answered
// here.
void walkUpdateAndHelp(frmWiz& wizard) {
    WelcomePage& welcome = wizard.page<WelcomePage>();
    const UpdateCheckServices kept = welcome.updateServices();
    UpdateCheckServices& services = welcome.updateServices();
    services.collect = [](QList<FileVersionRecord>& list) {
        list = {ProgramRecord(1, 2, 53, QStringLiteral("vellamor-stoupe"))};
        return true;
    };
    photographModalWindows(QStringLiteral("window-update-"));
    welcome.CheckForUpdate(); // the question, closed without an answer
    services.ask = [] { return true; };
    for (int result = 0; result <= 3; ++result) {
        services.request = [result](const QList<FileVersionRecord>&, int& code) {
            code = result == 2 ? 2 : 0; // ENOENT: the browser's program is gone
            return result;
        };
        photographModalWindows(QStringLiteral("window-update-result-%1-").arg(result));
        welcome.CheckForUpdate();
    }
    services.collect = [](QList<FileVersionRecord>&) { return false; };
    photographModalWindows(QStringLiteral("window-update-collect-"));
    welcome.CheckForUpdate();
    services = kept;

    const QString document =
        Folders::ofExecutable().LanguageFolder + QStringLiteral("/") + QLatin1String(kHelpDocument);
    for (int result = 1; result <= 3; ++result) {
        photographModalWindows(QStringLiteral("window-help-%1-").arg(result));
        const HelpMessage message = HelpResultMessage(result, document);
        ShowMessage(message.text, message.title, false);
    }
    photographModalWindows(QStringLiteral("window-"));
}

void walkWizard(frmWiz& wizard) {
    const QString dir = screenshotDir();
    QDir().mkpath(dir);
    photographModalWindows(QStringLiteral("window-"));
    // Examples for the hidden tip labels the resources fill in later.
    wizard.hooks().isNewUser = [] { return true; };
    for (int page = 0; page < Page::Count; ++page) {
        if (page == Page::ProcessGuide || page == Page::SecondProfile)
            continue;
        wizard.GoToPage(page, Direction::Initial);
        save(wizard, QStringLiteral("page-%1").arg(page, 2, 10, QLatin1Char('0')));
    }
    walkPhotoPages(wizard);
    walkPlacedPoints(wizard);
    walkDetailsPages(wizard);
    wizard.GoToPage(Page::DoDont, Direction::Initial);
    ShowMessage(QStringLiteral("The photograph could not be read. It may be damaged or in a "
                               "format the program does not know."),
                QStringLiteral("Photograph Problem"), true);
    AskYesNo(QStringLiteral("Do you want to delete the head \"Sunday best\" from your account?"),
             QStringLiteral("Delete a Head"));
    walkUpdateAndHelp(wizard);
    // The load and save errors as the acquisition file flows show them.
    photographModalWindows(QStringLiteral("window-load-error-"));
    ShowMessage(LoadErrorText(ZAVResult::WordSumNotZero), LoadErrorHeading(), false);
    photographModalWindows(QStringLiteral("window-save-error-"));
    ShowMessage(SaveErrorText(ZAVResult::PhotographNotAdded, 1040), SaveErrorHeading(), false);
    photographModalWindows(QStringLiteral("window-"));
    wizard.MarkChanged();
    wizard.AskQuit();
    for (int kind : {1, 2, 4})
        wizard.ShowInfoCard(kind, true);
    photographModalWindows(QStringLiteral("window-"));
    wizard.OpenLegalNotices();
    // The completion window in both layouts; closing it without a choice
    // leaves the wizard on the personal details page.
    wizard.TakeSnapshot();
    wizard.StartReset();
    QTimer::singleShot(100, &wizard, [&wizard] {
        wizard.MarkChanged();
        wizard.StartReset();
        QTimer::singleShot(100, &wizard, [] {
            ModalWindow::setShownHook({});
            QApplication::exit(0);
        });
    });
}

long statusKiB(const QByteArray& field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLong();
    return -1;
}

// Loads the two photographs through the photo pages' Choose File, zooms both
// to the largest zoom, prints the resident memory and quits.
void loadTwoPhotographs(frmWiz& wizard, const QStringList& files) {
    const long before = statusKiB("VmRSS:");
    QString chosen;
    PhotoPage::setFileChooser([&chosen](QWidget*, const PhotoFileRequest&) { return chosen; });
    int index = 0;
    for (PhotoPage* page : std::initializer_list<PhotoPage*>{&wizard.page<FrontPhotoPage>(),
                                                             &wizard.page<ProfilePhotoPage>()}) {
        wizard.GoToPage(page->number(), Direction::Initial);
        chosen = files.value(index++);
        page->ChooseFile();
        for (int step = 1; step < 5; ++step)
            page->ZoomIn();
        QApplication::processEvents();
    }
    PhotoPage::setFileChooser({});
    std::printf("whole program, both photographs shown at the largest zoom: resident %.1f MB "
                "(%.1f MB before loading them, peak %.1f MB)\n",
                statusKiB("VmRSS:") / 1024.0, before / 1024.0, statusKiB("VmHWM:") / 1024.0);
    std::fflush(stdout);
    QApplication::exit(0);
}

} // namespace

void automationSplashShown(frmSplash& splash) {
    if (!screenshotDir().isEmpty()) {
        QDir().mkpath(screenshotDir());
        save(splash, QStringLiteral("splash"));
    }
}

void automationWizardLoaded() {
    if (qEnvironmentVariableIsEmpty("STOUPE_BENCH_LOADED"))
        return;
    reportLoadedAndExit();
}

void automationWizardShown(frmWiz& wizard) {
    const QString photos = qEnvironmentVariable("STOUPE_BENCH_PHOTOS");
    if (!photos.isEmpty()) {
        QTimer::singleShot(0, &wizard, [&wizard, photos] {
            loadTwoPhotographs(wizard, photos.split(QLatin1Char(':')));
        });
        return;
    }
    if (screenshotDir().isEmpty())
        return;
    QTimer::singleShot(0, &wizard, [&wizard] { walkWizard(wizard); });
}

} // namespace stoupe
