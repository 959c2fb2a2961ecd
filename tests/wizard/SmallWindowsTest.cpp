/*
 * Checks the alert, legal-notice and completion windows on their own. Modal runs go through
 * ModalScript, whose answer callback gets each opened window and clicks or closes it.
 * runQuitQuestion dresses a quit question, runs it and reads its three result flags. Other tests
 * check which controls each dressing shows, that labels use plain text, and that the opener
 * becomes frmParent.
 */
#include "ModalScript.h"

#include "controls/PopButton.h"
#include "wizard/frmAlert.h"
#include "wizard/frmCompleted.h"
#include "wizard/frmTandC.h"

#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace stoupe {
namespace {

using testing::ModalScript;

struct Outcome {
    bool yes, save, help;
};

// The flags are read from the alert after exec returns, once the answer has closed it.
Outcome runQuitQuestion(const std::function<void(frmAlert&)>& answer) {
    ModalScript modals;
    // The cast holds because the only modal window run here is the frmAlert.
    modals.answer = [&](ModalWindow& window) { answer(static_cast<frmAlert&>(window)); };
    frmAlert alert;
    alert.dressQuitQuestion();
    alert.exec();
    return {alert.bYes, alert.bSave, alert.bHelp};
}

TEST(SmallWindows, AlertButtonsAndClosingAsCancel) {
    // Builds an answer from a pointer to a button member, so one helper can press any of the
    // alert's buttons.
    auto press = [](PopButton* frmAlert::*button) {
        return [button](frmAlert& alert) { QTest::mouseClick(alert.*button, Qt::LeftButton); };
    };
    const Outcome quit = runQuitQuestion(press(&frmAlert::becmdQuit));
    EXPECT_TRUE(quit.yes && !quit.save);
    const Outcome save = runQuitQuestion(press(&frmAlert::becmdSave));
    EXPECT_TRUE(save.yes && save.save);
    const Outcome cancel = runQuitQuestion(press(&frmAlert::becmdCancel));
    EXPECT_FALSE(cancel.yes || cancel.save);
    // Escape and closing the window both act as Cancel, leaving every flag false.
    const Outcome escape =
        runQuitQuestion([](frmAlert& alert) { QTest::keyClick(&alert, Qt::Key_Escape); });
    EXPECT_FALSE(escape.yes || escape.save || escape.help);
    const Outcome closed = runQuitQuestion([](frmAlert& alert) { alert.close(); });
    EXPECT_FALSE(closed.yes || closed.save);
}

TEST(SmallWindows, AlertShowsOnlyWhatItsUseNeeds) {
    frmAlert message;
    message.dressMessage(QStringLiteral("Title"), QStringLiteral("Text"), false);
    EXPECT_TRUE(message.becmdOK->isVisibleTo(&message));
    EXPECT_FALSE(message.becmdNavHelp->isVisibleTo(&message));
    EXPECT_FALSE(message.becmdYes->isVisibleTo(&message));
    EXPECT_FALSE(message.lblQuit[0]->isVisibleTo(&message));

    frmAlert question;
    question.dressQuestion(QStringLiteral("Title"), QStringLiteral("Text"));
    EXPECT_TRUE(question.becmdYes->isVisibleTo(&question));
    EXPECT_TRUE(question.becmdNo->isVisibleTo(&question));
    EXPECT_FALSE(question.becmdOK->isVisibleTo(&question));

    frmAlert card;
    // dressInfoCard refuses 3 and accepts 2. The accepted card shows its first picture and sets
    // its size to 400x250.
    EXPECT_FALSE(card.dressInfoCard(3));
    EXPECT_TRUE(card.dressInfoCard(2));
    EXPECT_TRUE(card.imgFPE[0]->isVisibleTo(&card));
    EXPECT_EQ(card.size(), QSize(400, 250));
}

TEST(SmallWindows, LegalNoticesShowTheirDocument) {
    ModalScript modals;
    modals.answer = [](ModalWindow& window) {
        QTest::mouseClick(static_cast<frmTandC&>(window).becmdOK, Qt::LeftButton);
    };
    frmTandC notices;
    EXPECT_EQ(notices.lblTitle->text(), QStringLiteral("Vellamor Legal Notices"));
    EXPECT_TRUE(notices.rtbTandC->toPlainText().contains(QStringLiteral("LEGAL NOTICES")));
    notices.exec();
    EXPECT_TRUE(notices.bYes);
}

// A message may carry a server text or an alias: it is shown as typed, and
// the windows' own texts are plain as well.
TEST(SmallWindows, TextsAreShownAsTyped) {
    // The text holds markup. With every QLabel in each window set to PlainText it shows literally,
    // and the loop checks each label by its window and object name.
    const QString typed = QStringLiteral("Alias <b>bold</b> <img src=x>");
    frmAlert message;
    message.dressMessage(typed, typed, false);
    EXPECT_EQ(message.lblGeneral->text(), typed);
    frmAlert card;
    ASSERT_TRUE(card.dressInfoCard(2));
    frmCompleted completed;
    completed.showLayout(true);
    for (QWidget* window : {static_cast<QWidget*>(&message), static_cast<QWidget*>(&card),
                            static_cast<QWidget*>(&completed)}) {
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            SCOPED_TRACE(qPrintable(window->objectName() + u'.' + label->objectName()));
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    }
}

// The opener is the small window's frmParent from the start.
TEST(SmallWindows, TheOpenerIsTheParent) {
    QWidget opener;
    // The opener is passed to the constructors, and frmParent is expected to equal it at once,
    // without showing the windows.
    frmAlert alert(&opener);
    frmCompleted completed(&opener);
    EXPECT_EQ(alert.frmParent, &opener);
    EXPECT_EQ(completed.frmParent, &opener);
}

} // namespace
} // namespace stoupe
