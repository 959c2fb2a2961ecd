#pragma once

#include "wizard/PageFlow.h"

#include <QPixmap>

#include <array>
#include <functional>

class QLabel;
class QWidget;

namespace stoupe {

class PopButton;

// The navigation bar on the wizard window, above every page: Back, Next,
// Help and Cancel, the page indicator, the page title and the bar picture.
// Page 0's large Next button belongs to that page.
class NavigationBar {
public:
    // navigate receives the action (WizardHost::NavAction) of a pressed button.
    NavigationBar(QWidget* window, std::function<void(int)> navigate);

    // The page indicator's text (hidden when empty) and the page's title.
    void showPage(int page, const QString& indicator);
    void showHelp(bool shown);
    void apply(const PageFlow::NavState& nav);
    // In front of the pages, in the order of the load sequence.
    void raise();

    PopButton* becmdNavBack;
    PopButton* becmdNavNext;
    PopButton* becmdNavHelp;
    PopButton* becmdNavCancel;
    QLabel* picPageNo;
    QLabel* lblPageNo;
    QLabel* picTitle;
    QLabel* imgBar;
    std::array<QPixmap, Page::Count> imgResTitle;
};

} // namespace stoupe
