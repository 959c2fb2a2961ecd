#pragma once

#include "wizard/WizardPage.h"

#include <QTimer>

#include <array>

class QLabel;

namespace stoupe {

// Page 2: the do and don't example pictures. The don't picture shows the tip
// of the example photograph under the mouse.
class DoDontPage : public WizardPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::DoDont;
    DoDontPage(WizardHost& host, QWidget* parent);

    void enter(Direction direction) override;
    void unloading() override;

    // A mouse position over picture 0..4, in the picture's pixels.
    void tipMouseMove(int picture, const QPointF& position);
    int currentTip() const { return CurrentTip; }
    bool tipWatchActive() const { return tmrDontPicTipWatch.isActive(); }

    std::array<QLabel*, 5> img_3DoDont;
    // Hidden labels holding the five tips (resource texts).
    std::array<QLabel*, 5> lblDontPicTips;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tipWatchTick();

    int CurrentTip = -1;
    QTimer tmrDontPicTipWatch;
};

} // namespace stoupe
