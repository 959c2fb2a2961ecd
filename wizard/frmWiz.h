#pragma once

#include "wizard/ChangeTracker.h"
#include "wizard/PageController.h"
#include "wizard/PageSet.h"
#include "wizard/WindowDrag.h"
#include "wizard/WizardHooks.h"
#include "wizard/WizardHost.h"
#include "wizard/WizardPage.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

class QLabel;

namespace stoupe {

class AcquisitionFiles;
class BindingTarget;
class NavigationBar;
class PictureFile;
class PopButton;
class clsSomeErrors;

// The wizard window: fifteen pages, one shown at a time, under a navigation
// bar that stays in place. The window runs the page controller, quitting and
// completion; each page's own controls and behaviour live in its page class
// (WizardPage), which reaches the window through WizardHost.
class frmWiz : public QWidget, public WizardHost {
    Q_OBJECT
public:
    static constexpr int DesignWidth = WizardPage::DesignWidth;
    static constexpr int DesignHeight = WizardPage::DesignHeight;

    explicit frmWiz(QWidget* parent = nullptr, const PageMaker& makePage = makeStandardPage);
    ~frmWiz() override;

    // --- pages
    WizardPage& page(Page::Number number) const { return *m_pages[number]; }
    // A page by its class (each page class names its number).
    template <class P> P& page() const { return dynamic_cast<P&>(*m_pages[P::number]); }
    const NavigationBar& navigation() const { return *m_nav; }

    // --- page flow
    PageController& controller() override { return m_controller; }
    const PageController& controller() const { return m_controller; }
    void GoToPage(int page, Direction direction) override;
    void Navigate(int action) override;
    void UpdateNavigation() override;
    void ShowPageNumber(int page);
    void SetPage(int page);
    bool ShowInfoCard(int kind, bool force);

    // --- quitting and completion
    bool AskQuit();
    void QuitSoon();
    // The upload driver's "Resetting": opens the completion window 10 ms later.
    void StartReset() override;
    void setNavigationBusy(bool busy) override;
    // Closes the wizard window for good (the program then ends).
    void Unload();
    bool isUnloaded() const { return m_unloaded; }

    // --- shared with the pages
    PictureFile* pictureFile(int index) const override;
    // A loaded file's photograph takes the holder's place (0 front, 1 profile).
    void replacePictureFile(int index, std::unique_ptr<PictureFile> holder);
    AcquisitionFiles& files() { return *m_files; }
    ChangeTracker& changes() override { return m_changes; }
    WizardHooks& hooks() override { return m_hooks; }
    void OpenLegalNotices() override;
    void ShowHelp();

    // --- change tracking
    void MarkChanged() { m_changes.MarkChanged(); }
    void TakeSnapshot() { m_changes.TakeSnapshot(); }
    bool HasChanged() const { return m_changes.HasChanged(); }

    // --- load-sequence steps that belong to the window
    bool bLoaded = false;
    void hideDebugControls();
    BindingTarget& bindingTarget();
    // No hair and no spectacles chosen; the heads page is skipped when the
    // first head slot has no picture; both grids back at their start.
    void DefaultChoices();
    // The three photograph holders (0 front, 1 profile, 2 created and checked
    // but never loaded), owned for the whole run; false when one failed.
    bool createPictureFiles();
    void setUpPages();
    void setPageBackground(const QPixmap& picture);
    void parkFocusSentinels();
    void raiseNavigation();
    QList<PopButton*> pictureButtons() const;
    void setErrorHandler(clsSomeErrors* handler);
    void genderChanged(qint16 gender);

signals:
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void completionTick();

    std::array<WizardPage*, Page::Count> m_pages{};
    std::unique_ptr<NavigationBar> m_nav;
    // Hidden label holding the tooltip of the completion window's Restart buttons.
    QLabel* lblToolHolderRestart;
    std::unique_ptr<BindingTarget> m_binding;
    AcquisitionFiles* m_files = nullptr;
    std::array<std::unique_ptr<PictureFile>, 3> m_pictureFiles;
    PageController m_controller;
    ChangeTracker m_changes;
    WizardHooks m_hooks;
    QTimer tmrQuitFix;
    QTimer tmrReset;
    bool m_unloaded = false;
    WindowDrag m_drag;
};

} // namespace stoupe
