#include "wizard/WelcomePage.h"

#include "controls/PopButton.h"
#include "wizard/Looks.h"
#include "wizard/WizardHost.h"

#include <QCheckBox>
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
    connect(becmdNavNext, &PopButton::Click, this,
            [this] { this->host().Navigate(WizardHost::NavNext); });

    lblVersion = makeLabel(this, QStringLiteral("lblVersion"), {}, {400, 470, 160, 20});
    lblVersion->setStyleSheet(textColourStyle(TextColour::Quiet));
    setTag(lblVersion, QStringLiteral("40522"));

    chkAltServer = makeCheckBox(this, QStringLiteral("chkAltServer"),
                                QStringLiteral("chkAltServer"), {44, 440, 200, 20});
}

void WelcomePage::appendVersion(int major, int minor, int revision) {
    lblVersion->setText(
        QStringLiteral("%1%2.%3.%4").arg(lblVersion->text()).arg(major).arg(minor).arg(revision));
}

QList<QCheckBox*> WelcomePage::debugControls() const {
    return {chkAltServer};
}

} // namespace stoupe
