#pragma once

#include "wizard/PageNumbers.h"
#include "wizard/PageWidget.h"

#include <QList>

class QCheckBox;

namespace stoupe {

class WizardHost;

// A wizard page: a picStep picture box owning its controls. The window asks
// each page for its Next gate and tells it when it is entered.
class WizardPage : public PageWidget {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 780;
    static constexpr int DesignHeight = 565;

    WizardPage(Page::Number number, WizardHost& host, QWidget* parent);

    Page::Number number() const { return Page::Number(index()); }

    // The page's completeness rule for Next; a page without one lets Next through.
    virtual bool isComplete() const { return true; }
    // Entry work, while the page is being put in place (before the page
    // number and the navigation bar follow).
    virtual void enter(Direction direction) { Q_UNUSED(direction); }
    // Once the page change is complete and the page is shown.
    virtual void shown(Direction direction) { Q_UNUSED(direction); }
    // Where the focus goes on a click on the bare background (and back from
    // the legal notices).
    virtual void focusHome() {}
    // Debug controls, hidden and disabled at load.
    virtual QList<QCheckBox*> debugControls() const { return {}; }
    // The user pressed Next while the page's gate kept it closed.
    virtual void nextRefused() {}
    // The window is unloading: stop the page's timers.
    virtual void unloading() {}

protected:
    WizardHost& host() const { return m_host; }

private:
    WizardHost& m_host;
};

} // namespace stoupe
