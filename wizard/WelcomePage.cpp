/*
 * Builds the welcome page and runs its update check. The constructor lays out the controls and
 * fills the page's UpdateCheckServices with the program's own routines. CheckForUpdate then calls
 * those routines in the order collect, ask, request, showMessage, and stops early when a step is
 * unset or fails. The collect routine reads m_version when it runs, so appendVersion has to run
 * before a check, or the program's record carries 0.0.0.
 */
#include "wizard/WelcomePage.h"

#include "app/Folders.h"
#include "controls/PopButton.h"
#include "resources/VersionInfo.h"
#include "transfer/ServerName.h"
#include "transfer/URLEncode.h"
#include "update/StartBrowser.h"
#include "update/Updates.h"
#include "wizard/Looks.h"
#include "wizard/WizardHost.h"
#include "wizard/frmAlert.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>

namespace stoupe {

WelcomePage::WelcomePage(WizardHost& host, QWidget* parent) : WizardPage(number, host, parent) {
    img_1Splalsh[0] = new QLabel(this);
    img_1Splalsh[0]->setObjectName(QStringLiteral("img_1Splalsh_0"));
    img_1Splalsh[0]->setGeometry(396, 96, 360, 96);
    img_1Splalsh[1] = new QLabel(this);
    img_1Splalsh[1]->setObjectName(QStringLiteral("img_1Splalsh_1"));
    img_1Splalsh[1]->setGeometry(44, 120, 300, 300);

    lblWelcome = makeLabel(
        this, QStringLiteral("lblWelcome"),
        QStringLiteral(
            "We recommend you check for an update to Stoupe, as this will give a superior result"),
        {400, 214, 350, 60});
    // The font is copied from the label, changed and set back, because QFont is a value and
    // editing the copy alone changes nothing on screen.
    QFont welcome = lblWelcome->font();
    welcome.setPointSizeF(11);
    lblWelcome->setFont(welcome);
    lblWelcome->setStyleSheet(textColourStyle(TextColour::Body));

    becmdCheckUpdate = makeButton(
        this, QStringLiteral("becmdCheckUpdate"), QStringLiteral("check-update"),
        QStringLiteral("Check for update"), {400, 286, 180, 40}, QStringLiteral("40104"));
    becmdNavNext =
        makeButton(this, QStringLiteral("becmdNavNext_1"), QStringLiteral("next-large"),
                   QStringLiteral("Let's start"), {572, 420, 180, 52}, QStringLiteral("40100"));
    // Next goes through the host, like the navigation bar's buttons, so the host's page flow and
    // gate apply to it.
    connect(becmdNavNext, &PopButton::Click, this,
            [this] { this->host().Navigate(WizardHost::NavNext); });

    lblVersion = makeLabel(this, QStringLiteral("lblVersion"), {}, {400, 470, 160, 20});
    lblVersion->setStyleSheet(textColourStyle(TextColour::Quiet));
    // The label starts with no text; appendVersion later adds the numbers after whatever text the
    // label holds by then.
    setTag(lblVersion, QStringLiteral("40522"));

    chkAltServer = makeCheckBox(this, QStringLiteral("chkAltServer"),
                                QStringLiteral("chkAltServer"), {44, 440, 200, 20});

    // Captures this and reads m_version at call time, so the version appendVersion stored after
    // construction is the one reported, not the zeros it started with.
    m_update.collect = [this](QList<FileVersionRecord>& list) {
        const FileVersionRecord program = ProgramRecord(m_version[0], m_version[1], m_version[2],
                                                        QCoreApplication::applicationFilePath());
        return CollectFileVersions(Folders::ofExecutable().BaseFolder, program, DisplayVerInfo,
                                   list);
    };
    // window() parents the question to the top-level window rather than to this page.
    m_update.ask = [this] { return AskCheckForUpdate(window()); };
    // Captures nothing; code receives the failing step's code, which UpdateResultMessage needs
    // together with the result.
    m_update.request = [](const QList<FileVersionRecord>& list, int& code) {
        return RequestUpdate(list, ServerSite(), URLEncode, code);
    };
    m_update.showMessage = [this](const QString& text, const QString& title) {
        // A modal alert on the stack, shown with exec and destroyed when the lambda returns;
        // offerHelp is false, so it has no Help button.
        frmAlert alert(window());
        alert.dressMessage(title, text, false);
        alert.exec();
    };
    connect(becmdCheckUpdate, &PopButton::Click, this, &WelcomePage::CheckForUpdate);
}

void WelcomePage::CheckForUpdate() {
    QList<FileVersionRecord> list;
    // Versions are read before the question, so the user is never asked when nothing could be
    // sent; an unset collect counts as a failure and gets the same message.
    if (!m_update.collect || !m_update.collect(list)) {
        if (m_update.showMessage)
            m_update.showMessage(
                QStringLiteral("Could not read version information from files to be able to "
                               "auto-update"),
                QStringLiteral("Update"));
        return;
    }
    // An unset ask, or any answer but Yes, ends the check with no message.
    if (!m_update.ask || !m_update.ask())
        return;
    int code = 0;
    // Without a request routine the result is OpenNotStarted, which goes through the same message
    // lookup as a real failure.
    const int result = m_update.request ? m_update.request(list, code) : OpenNotStarted;
    const UpdateMessage message = UpdateResultMessage(result, code);
    // An empty title means the result has no message to show.
    if (!message.title.isEmpty() && m_update.showMessage)
        m_update.showMessage(message.text, message.title);
}

void WelcomePage::appendVersion(int major, int minor, int revision) {
    // For example, with label text "v" and 2, 5, 1 the label reads "v2.5.1".
    m_version = {major, minor, revision};
    lblVersion->setText(
        QStringLiteral("%1%2.%3.%4").arg(lblVersion->text()).arg(major).arg(minor).arg(revision));
}

QList<QCheckBox*> WelcomePage::debugControls() const {
    // Only the alternate server box counts as a debug control, so the window hides and unchecks
    // just this one at load unless debug mode is on.
    return {chkAltServer};
}

} // namespace stoupe
