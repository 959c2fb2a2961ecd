/*
 * Builds the agreement page: a browser showing the user-agreement document, a mailing-list
 * checkbox with its label image, and legal, reject and accept buttons. Accept and reject both hand
 * the decision to the controller and then return to the submit page. On each entry the
 * mailing-list controls are shown and enabled only for a new user.
 */
#include "wizard/WarrantyPage.h"

#include "assets/UiPictures.h"
#include "controls/PopButton.h"
#include "wizard/Looks.h"
#include "wizard/PageController.h"
#include "wizard/WizardHooks.h"
#include "wizard/WizardHost.h"

#include <QCheckBox>
#include <QLabel>
#include <QTextBrowser>

namespace stoupe {

WarrantyPage::WarrantyPage(WizardHost& host, QWidget* parent) : WizardPage(number, host, parent) {
    rtfWaranty = new QTextBrowser(this);
    rtfWaranty->setObjectName(QStringLiteral("rtfWaranty"));
    rtfWaranty->setGeometry(24, 80, 732, 330);
    // With link opening off, clicking a link in the agreement does not replace the agreement text
    // in the browser.
    rtfWaranty->setOpenLinks(false);
    rtfWaranty->setStyleSheet(
        QStringLiteral("QTextBrowser { background: white; border: 1px solid #EDE6EB; }"));
    rtfWaranty->setHtml(ui::document(QStringLiteral("user-agreement")));

    chkNotMailList = makeCheckBox(this, QStringLiteral("chkNotMailList"), {}, {24, 420, 20, 20});
    imgMailing = makeImage(this, QStringLiteral("imgMailing"), QStringLiteral("mailing-label"),
                           {48, 420}, {330, 20});

    becmdWarrantyTandC =
        makeButton(this, QStringLiteral("becmdWarrantyTandC"), QStringLiteral("legal"),
                   QStringLiteral("Legal notices"), {24, 455, 150, 36});
    becmdWarReject = makeButton(this, QStringLiteral("becmdWarReject"), QStringLiteral("reject"),
                                QStringLiteral("Reject"), {496, 455, 120, 36});
    becmdWarAccept = makeButton(this, QStringLiteral("becmdWarAccept"), QStringLiteral("accept"),
                                QStringLiteral("Accept"), {636, 455, 120, 36});
    connect(becmdWarAccept, &PopButton::Click, this, [this] { answer(true); });
    connect(becmdWarReject, &PopButton::Click, this, [this] { answer(false); });
    connect(becmdWarrantyTandC, &PopButton::Click, this,
            [this] { this->host().OpenLegalNotices(); });

    txtDummyForTabs_Warranty = new FocusSentinel(QStringLiteral("txtDummyForTabs_Warranty"), this);
}

void WarrantyPage::enter(Direction) {
    const auto& isNewUser = host().hooks().isNewUser;
    // An unset isNewUser hook counts as not a new user, which hides and disables the mailing-list
    // controls.
    const bool newUser = isNewUser && isNewUser();
    chkNotMailList->setVisible(newUser);
    chkNotMailList->setEnabled(newUser);
    imgMailing->setVisible(newUser);
    imgMailing->setEnabled(newUser);
}

void WarrantyPage::answer(bool accepted) {
    // The decision goes to the controller before the page change, so it is recorded by the time
    // the submit page is entered; the move there is made as a backward one.
    host().controller().decideWarranty(accepted);
    host().GoToPage(Page::Submit, Direction::Back);
}

} // namespace stoupe
