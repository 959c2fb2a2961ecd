/*
 * Builds the do-and-don't page: two example pictures, a caption strip, two corner badges and five
 * hidden labels that only lend their text as tips. Mouse moves over any picture pass through the
 * page's event filter into tipMouseMove, but only picture 1 maps a position to a tip cell via
 * PageFlow::tipCell and shows that cell's label text as its tooltip. While the pointer rests over
 * a cell, a 50 ms timer feeds the current cursor position back in, so the tip is updated even when
 * no mouse event arrives. The timer stops when the position leaves every cell or the page unloads.
 */
#include "wizard/DoDontPage.h"

#include "wizard/Looks.h"
#include "wizard/PageFlow.h"

#include <QCursor>
#include <QLabel>
#include <QMouseEvent>

namespace stoupe {

DoDontPage::DoDontPage(WizardHost& host, QWidget* parent) : WizardPage(number, host, parent) {
    img_3DoDont[0] = makeImage(this, QStringLiteral("img_3DoDont_0"), QStringLiteral("dodont-0"),
                               {12, 96}, {374, 297});
    img_3DoDont[1] = makeImage(this, QStringLiteral("img_3DoDont_1"), QStringLiteral("dodont-1"),
                               {394, 96}, {374, 297});
    img_3DoDont[2] = makeImage(this, QStringLiteral("img_3DoDont_2"), QStringLiteral("dodont-2"),
                               {20, 410}, {740, 40});
    // The do and don't badges sit on the small marks in the pictures' corners.
    const QSize badge(28, 28);
    img_3DoDont[3] = makeImage(this, QStringLiteral("img_3DoDont_3"), QStringLiteral("dodont-3"),
                               {26, 108}, badge);
    img_3DoDont[4] = makeImage(this, QStringLiteral("img_3DoDont_4"), QStringLiteral("dodont-4"),
                               {408, 108}, badge);
    // The badges are redrawn and resized to exactly 28 by 28, overriding whatever design size
    // makeImage chose.
    for (int i : {3, 4}) {
        img_3DoDont[i]->setPixmap(designPicture(QStringLiteral("dodont-%1").arg(i), badge));
        img_3DoDont[i]->resize(badge);
    }
    // Mouse tracking delivers moves without a pressed button, so hovering alone reaches the
    // filter.
    for (QLabel* picture : img_3DoDont) {
        picture->setMouseTracking(true);
        picture->installEventFilter(this);
    }
    for (int i = 0; i < 5; ++i) {
        lblDontPicTips[i] =
            makeLabel(this, QStringLiteral("lblDontPicTips_%1").arg(i), {}, {0, 0, 10, 10});
        // The tags 40200 to 40204 tie each hidden label to its tip text.
        setTag(lblDontPicTips[i], QString::number(40200 + i));
        lblDontPicTips[i]->hide();
    }
    connect(&tmrDontPicTipWatch, &QTimer::timeout, this, &DoDontPage::tipWatchTick);
}

void DoDontPage::enter(Direction) {
    img_3DoDont[1]->setToolTip({});
    // With CurrentTip back at -1, the first cell reached sets its tooltip, even when it is the
    // cell shown on the previous visit.
    CurrentTip = -1;
}

void DoDontPage::unloading() {
    tmrDontPicTipWatch.stop();
}

bool DoDontPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        for (int i = 0; i < 5; ++i) {
            if (watched == img_3DoDont[i])
                tipMouseMove(i, static_cast<QMouseEvent*>(event)->position());
        }
    }
    // The move is only observed; the base filter still decides whether the event goes on.
    return WizardPage::eventFilter(watched, event);
}

void DoDontPage::tipMouseMove(int picture, const QPointF& position) {
    if (picture < 0 || picture >= 5)
        return;
    QLabel* image = img_3DoDont[picture];
    // Only picture 1 has tip cells; every other picture yields -1, which clears its tooltip.
    const int cell = picture == 1 ? PageFlow::tipCell(position.x(), position.y()) : -1;
    if (cell == -1) {
        if (!image->toolTip().isEmpty())
            image->setToolTip({});
    } else if (cell != CurrentTip) {
        image->setToolTip(lblDontPicTips[cell]->text());
    }
    CurrentTip = cell;
    // The timer runs exactly while the pointer is over a cell: it starts at the first cell and
    // stops at -1.
    if (tmrDontPicTipWatch.isActive() && cell == -1)
        tmrDontPicTipWatch.stop();
    else if (!tmrDontPicTipWatch.isActive() && cell >= 0)
        tmrDontPicTipWatch.start(50);
}

void DoDontPage::tipWatchTick() {
    // The global cursor is mapped into picture 1's own coordinates, the same frame that mouse
    // events give.
    tipMouseMove(1, img_3DoDont[1]->mapFromGlobal(QCursor::pos()));
}

} // namespace stoupe
