/*
 * One modal window serves every alert: messages, yes/no questions, the update question, the quit
 * question and information cards. The constructor creates all labels, pictures and buttons hidden.
 * Each dress method then shows only the set for one use and names that use with setUse. Every
 * button routes through answer, which records bYes, bSave and bHelp before closing, so the caller
 * reads those flags after exec returns. AskCheckForUpdate and lentBackground wrap the window for
 * callers that need only one answer or only its background.
 */
#include "wizard/frmAlert.h"

#include "controls/PopButton.h"
#include "wizard/Looks.h"

#include <QLabel>

namespace stoupe {

namespace {
// Every text label is created hidden, as the window's rule that all controls start hidden
// requires.
QLabel* hiddenLabel(QWidget* parent, const QString& name, const QString& text,
                    const QRect& geometry) {
    QLabel* label = makeLabel(parent, name, text, geometry);
    label->hide();
    return label;
}
} // namespace

frmAlert::frmAlert(QWidget* parent) : ModalWindow(parent) {
    setObjectName(QStringLiteral("frmAlert"));
    // The background is drawn at the window's size at this point, so it depends on the size
    // ModalWindow gives during construction.
    setBackgroundPicture(designPicture(QStringLiteral("alert-background"), size()));
    const QString text = textColourStyle(TextColour::Body);

    // The title and body labels share their places with the two update labels; no single dress
    // method shows both pairs.
    lblTitle = hiddenLabel(this, QStringLiteral("lblTitle"), {}, {24, 22, 352, 30});
    lblTitle->setAlignment(Qt::AlignCenter);
    styleWindowTitle(lblTitle);
    lblGeneral = hiddenLabel(this, QStringLiteral("lblGeneral"), {}, {28, 60, 344, 132});
    lblGeneral->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblGeneral->setStyleSheet(text);

    lblUpdate[0] = hiddenLabel(this, QStringLiteral("lblUpdate_0"),
                               QStringLiteral("Check for Update"), {24, 22, 352, 30});
    lblUpdate[0]->setAlignment(Qt::AlignCenter);
    styleWindowTitle(lblUpdate[0]);
    lblUpdate[1] = hiddenLabel(
        this, QStringLiteral("lblUpdate_1"),
        QStringLiteral("Do you want the program to look for an update on the Vellamor web site? "
                       "Further details and instructions will then be displayed. Please make "
                       "sure you are connected to the internet and then click Yes."),
        {28, 60, 344, 132});
    lblUpdate[1]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblUpdate[1]->setStyleSheet(text);

    // The third quit line has empty text, but the loop still creates all three labels for the quit
    // layout.
    const char* const quitTexts[] = {"Quit?", "You will lose all data.", ""};
    const QRect quitPlaces[] = {{134, 44, 240, 34}, {134, 86, 240, 24}, {134, 114, 240, 24}};
    for (int i = 0; i < 3; ++i) {
        lblQuit[i] = hiddenLabel(this, QStringLiteral("lblQuit_%1").arg(i),
                                 QString::fromLatin1(quitTexts[i]), quitPlaces[i]);
        lblQuit[i]->setStyleSheet(text);
    }
    // The heading look is applied after the loop, because the loop gave every quit label the body
    // style and this has to override it for the first one.
    QFont big = lblQuit[0]->font();
    big.setBold(true);
    big.setPointSizeF(16);
    lblQuit[0]->setFont(big);
    lblQuit[0]->setStyleSheet(textColourStyle(TextColour::Heading));

    // The two card pictures sit side by side and are shown only for card kind 2; the business and
    // wig pictures fill the whole window and serve only as background sources for kinds 1 and 4.
    imgFPE[0] = makeImage(this, QStringLiteral("imgFPE_0"), QStringLiteral("card-fpe-0"), {22, 50},
                          {170, 130});
    imgFPE[1] = makeImage(this, QStringLiteral("imgFPE_1"), QStringLiteral("card-fpe-1"), {208, 50},
                          {170, 130});
    imgBusiness = makeImage(this, QStringLiteral("imgBusiness"), QStringLiteral("card-business"),
                            {0, 0}, size());
    imgWig = makeImage(this, QStringLiteral("imgWig"), QStringLiteral("card-wig"), {0, 0}, size());
    for (QLabel* image : {imgFPE[0], imgFPE[1], imgBusiness, imgWig})
        image->hide();

    // Yes and OK share one place; each dress method shows at most one of them.
    becmdYes = makeButton(this, QStringLiteral("becmdYes"), QStringLiteral("yes"),
                          QStringLiteral("Yes"), {290, 204, 90, 30});
    becmdOK = makeButton(this, QStringLiteral("becmdOK"), QStringLiteral("ok"),
                         QStringLiteral("OK"), {290, 204, 90, 30});
    becmdNo = makeButton(this, QStringLiteral("becmdNo"), QStringLiteral("no"),
                         QStringLiteral("No"), {190, 204, 90, 30});
    becmdQuit = makeButton(this, QStringLiteral("becmdQuit"), QStringLiteral("quit"),
                           QStringLiteral("Quit"), {24, 44, 90, 30});
    becmdSave = makeButton(this, QStringLiteral("becmdSave"), QStringLiteral("save"),
                           QStringLiteral("Save"), {24, 88, 90, 30});
    becmdCancel = makeButton(this, QStringLiteral("becmdCancel"), QStringLiteral("cancel"),
                             QStringLiteral("Cancel"), {24, 132, 90, 30});
    becmdNavHelp = makeButton(this, QStringLiteral("becmdNavHelp"), QStringLiteral("help"),
                              QStringLiteral("Help"), {20, 204, 90, 30});
    for (PopButton* button :
         {becmdYes, becmdOK, becmdNo, becmdQuit, becmdSave, becmdCancel, becmdNavHelp})
        button->hide();

    // Yes, OK and Quit accept with bYes; No and Cancel reject with all flags false; Save accepts
    // with bYes and bSave; Help accepts with bYes and bHelp, so a caller that reads only bYes
    // treats Help as Yes.
    connect(becmdYes, &PopButton::Click, this, [this] { answer(true); });
    connect(becmdOK, &PopButton::Click, this, [this] { answer(true); });
    connect(becmdQuit, &PopButton::Click, this, [this] { answer(true); });
    connect(becmdNo, &PopButton::Click, this, [this] { answer(false); });
    connect(becmdCancel, &PopButton::Click, this, [this] { answer(false); });
    connect(becmdSave, &PopButton::Click, this, [this] { answer(true, true); });
    connect(becmdNavHelp, &PopButton::Click, this, [this] { answer(true, false, true); });
    // Called last, once every label and button exists.
    keepTextsPlain();
}

void frmAlert::answer(bool yes, bool save, bool help) {
    // The flags are set before accept or reject, because those end exec and the caller reads the
    // flags right afterwards.
    bYes = yes;
    bSave = save;
    bHelp = help;
    if (yes)
        accept();
    else
        reject();
}

void frmAlert::dressMessage(const QString& title, const QString& text, bool offerHelp) {
    setUse(QStringLiteral("message"));
    lblTitle->setText(title);
    lblGeneral->setText(text);
    lblTitle->show();
    lblGeneral->show();
    becmdOK->show();
    // The Help button's visibility is set on every call, so it appears only when offerHelp is
    // true.
    becmdNavHelp->setVisible(offerHelp);
}

// No OK button here; the answer is bYes, set by Yes and left false by No.
void frmAlert::dressQuestion(const QString& title, const QString& text) {
    setUse(QStringLiteral("question"));
    lblTitle->setText(title);
    lblGeneral->setText(text);
    lblTitle->show();
    lblGeneral->show();
    becmdYes->show();
    becmdNo->show();
}

void frmAlert::dressUpdateQuestion() {
    setUse(QStringLiteral("update"));
    lblUpdate[0]->show();
    lblUpdate[1]->show();
    becmdYes->show();
    becmdNo->show();
}

bool AskCheckForUpdate(QWidget* parent) {
    frmAlert alert(parent);
    alert.dressUpdateQuestion();
    alert.exec();
    // A window closed without a button leaves bYes at its false default, so that counts as No.
    return alert.bYes;
}

void frmAlert::dressQuitQuestion() {
    setUse(QStringLiteral("quit"));
    // All three quit lines are shown, including the empty third one.
    for (QLabel* label : lblQuit)
        label->show();
    becmdQuit->show();
    becmdSave->show();
    becmdCancel->show();
}

// Kinds 1 and 4 replace the background with the full-window picture; kind 2 keeps the normal
// background and shows the two pictures over it. Any other kind shows nothing and sets no use; for
// example, kind 3 returns false, and ShowInfoCard then skips exec.
bool frmAlert::dressInfoCard(int kind) {
    switch (kind) {
    case 1:
        setBackgroundPicture(imgBusiness->pixmap());
        break;
    case 2:
        imgFPE[0]->show();
        imgFPE[1]->show();
        break;
    case 4:
        setBackgroundPicture(imgWig->pixmap());
        break;
    default:
        return false;
    }
    setUse(QStringLiteral("card%1").arg(kind));
    becmdOK->show();
    return true;
}

QPixmap frmAlert::lentBackground() {
    // A throwaway alert with no parent is built only to take the background its constructor made;
    // it is destroyed on return, and the pixmap is returned by value.
    frmAlert alert;
    return alert.backgroundPicture();
}

} // namespace stoupe
