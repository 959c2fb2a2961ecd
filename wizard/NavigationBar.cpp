/*
 * Builds the wizard's navigation controls directly on the window and keeps them in step with the
 * page shown. The constructor loads one title picture per page and places the bar picture, the
 * page indicator, the title and the four buttons at fixed positions. It connects each button's
 * Click to the navigate callback with that button's WizardHost action. After that, showPage,
 * showHelp and apply update the bar on each page change, and raise puts its controls in front of
 * the pages.
 */
#include "wizard/NavigationBar.h"

#include "assets/UiPictures.h"
#include "controls/PopButton.h"
#include "wizard/Looks.h"
#include "wizard/WizardHost.h"

#include <QLabel>

namespace stoupe {

NavigationBar::NavigationBar(QWidget* window, std::function<void(int)> navigate) {
    // Title pictures are named by a two-digit page number, so page 4 loads "title-04". When a
    // picture is null, showPage clears the title instead of showing it.
    for (int i = 0; i < Page::Count; ++i)
        imgResTitle[i] = ui::picture(QStringLiteral("title-%1").arg(i, 2, 10, QLatin1Char('0')));

    imgBar =
        makeImage(window, QStringLiteral("imgBar"), QStringLiteral("nav-bar"), {0, 509}, {780, 56});
    picTitle = new QLabel(window);
    picTitle->setObjectName(QStringLiteral("picTitle"));
    picTitle->setGeometry(24, 16, 560, 52);
    picPageNo = makeImage(window, QStringLiteral("picPageNo"), QStringLiteral("page-indicator"),
                          {334, 522}, {112, 30});
    // The indicator text is a child of its picture and fills it, so hiding picPageNo in showPage
    // also hides the text.
    lblPageNo = makeLabel(picPageNo, QStringLiteral("lblPageNo"), {}, picPageNo->rect());
    lblPageNo->setAlignment(Qt::AlignCenter);
    lblPageNo->setWordWrap(false);
    QFont indicator = lblPageNo->font();
    indicator.setBold(true);
    indicator.setPixelSize(12);
    lblPageNo->setFont(indicator);
    lblPageNo->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    becmdNavHelp = makeButton(window, QStringLiteral("becmdNavHelp_0"), QStringLiteral("nav-help"),
                              QStringLiteral("Help"), {128, 520, 100, 34}, QStringLiteral("40103"));
    becmdNavCancel =
        makeButton(window, QStringLiteral("becmdNavCancel_0"), QStringLiteral("nav-cancel"),
                   QStringLiteral("Cancel"), {20, 520, 100, 34}, QStringLiteral("40102"));
    becmdNavBack = makeButton(window, QStringLiteral("becmdNavBack_0"), QStringLiteral("nav-back"),
                              QStringLiteral("Back"), {552, 520, 100, 34}, QStringLiteral("40101"));
    becmdNavNext = makeButton(window, QStringLiteral("becmdNavNext_0"), QStringLiteral("nav-next"),
                              QStringLiteral("Next"), {660, 520, 100, 34}, QStringLiteral("40100"));

    // Pairs each button with its action so one loop can make all four connections.
    const std::pair<PopButton*, int> actions[] = {{becmdNavHelp, WizardHost::NavHelp},
                                                  {becmdNavCancel, WizardHost::NavCancel},
                                                  {becmdNavBack, WizardHost::NavBack},
                                                  {becmdNavNext, WizardHost::NavNext}};
    // The init-capture copies the structured binding into each lambda, which keeps its own action;
    // C++17 lambdas cannot capture structured bindings directly.
    for (const auto& [button, action] : actions)
        QObject::connect(button, &PopButton::Click, window,
                         [navigate, action = action] { navigate(action); });
}

// page indexes imgResTitle without a check, so it must be 0 to 14. An empty indicator hides the
// indicator picture and leaves it with empty text.
void NavigationBar::showPage(int page, const QString& indicator) {
    picPageNo->setVisible(!indicator.isEmpty());
    lblPageNo->setText(indicator);
    if (imgResTitle[page].isNull())
        picTitle->clear();
    else
        picTitle->setPixmap(imgResTitle[page]);
}

void NavigationBar::showHelp(bool shown) {
    // The Help button is disabled as well as hidden, so it cannot be reached while hidden.
    becmdNavHelp->setEnabled(shown);
    becmdNavHelp->setVisible(shown);
}

void NavigationBar::apply(const PageFlow::NavState& nav) {
    becmdNavBack->setVisible(true);
    becmdNavNext->setVisible(true);
    becmdNavBack->setVisible(nav.backVisible);
    becmdNavBack->setEnabled(nav.backEnabled);
    becmdNavNext->setVisible(nav.nextVisible);
    becmdNavNext->setEnabled(nav.nextEnabled);
}

void NavigationBar::raise() {
    // Each raise lifts a control above its siblings, so later entries end up in front of earlier
    // ones. lblPageNo is lifted only among picPageNo's children, because picPageNo is its parent.
    for (QWidget* control :
         std::initializer_list<QWidget*>{imgBar, lblPageNo, becmdNavBack, becmdNavNext,
                                         becmdNavHelp, becmdNavCancel, picTitle, picPageNo})
        control->raise();
}

} // namespace stoupe
