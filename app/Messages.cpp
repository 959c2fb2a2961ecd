/*
 * Shows modal alert windows for messages and Yes/No questions, and remembers the open help-bearing
 * message and the open question in static QPointers so that other code can close them while they
 * wait in exec. Each QPointer clears itself when its stack-held alert is destroyed on return.
 */
#include "app/Messages.h"

#include "app/ProgramState.h"
#include "wizard/frmAlert.h"

#include <QPointer>

namespace stoupe {

namespace {
QPointer<frmAlert>& openHelpMessage() {
    static QPointer<frmAlert> window;
    return window;
}
QPointer<frmAlert>& openQuestion() {
    static QPointer<frmAlert> window;
    return window;
}
} // namespace

void ShowMessage(const QString& text, const QString& title, bool offerHelp) {
    frmAlert alert;
    alert.dressMessage(title, text, offerHelp);
    if (offerHelp) {
        if (openHelpMessage())
            openHelpMessage()->GoAway();
        // Recorded before exec so that HelpMessageOpen and CloseHelpMessage can reach this window
        // while it is open.
        openHelpMessage() = &alert;
    }
    alert.exec();
    if (alert.bHelp)
        ShowHelp();
}

bool AskYesNo(const QString& text, const QString& title) {
    frmAlert alert;
    alert.dressQuestion(title, text);
    openQuestion() = &alert;
    alert.exec();
    return alert.bYes;
}

void CloseOpenQuestion() {
    if (openQuestion())
        openQuestion()->GoAway();
}

} // namespace stoupe

namespace stoupe {

bool HelpMessageOpen() {
    return !openHelpMessage().isNull();
}

void CloseHelpMessage() {
    if (openHelpMessage())
        openHelpMessage()->GoAway();
    openHelpMessage() = nullptr;
}

} // namespace stoupe
