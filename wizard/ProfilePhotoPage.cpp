/*
 * Builds the profile photograph page on the shared photo page base, adding a Flip button and a
 * fixed prompt, and ties it to the front photograph page found among its siblings. Flipping
 * toggles the program-wide profile side, reloads that side's point set, resets the editor's points
 * and has the front page refresh its example pictures. When a file is loaded, the page copies the
 * front page's control placement so both pages line up.
 */
#include "wizard/ProfilePhotoPage.h"

#include "app/ProgramState.h"
#include "controls/PopButton.h"
#include "pictures/FPEditor.h"
#include "wizard/FrontPhotoPage.h"
#include "wizard/Looks.h"

#include <QLabel>

namespace stoupe {

ProfilePhotoPage::ProfilePhotoPage(WizardHost& host, QWidget* parent)
    : PhotoPage(number, 1, host, parent) {
    becmdFlipImage =
        makeButton(this, QStringLiteral("becmdFlipImage"), QStringLiteral("flip"),
                   QStringLiteral("Flip"), {670, 462, 90, 34}, QStringLiteral("40113"));
    lblPointPrompt3 = makeLabel(this, QStringLiteral("lblPointPrompt_3"),
                                QStringLiteral("Your photo must face the same way as the example. "
                                               "If it doesn't, click on the Flip icon."),
                                {340, 458, 320, 38});
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(9);
    font.setBold(true);
    lblPointPrompt3->setFont(font);
    lblPointPrompt3->setAlignment(Qt::AlignCenter);
    connect(becmdFlipImage, &PopButton::Click, this, [this] { Flip(); });
    // The shared state is attached only when a front page already exists under the same parent;
    // otherwise setShared is never called.
    if (FrontPhotoPage* front = frontPage())
        setShared(&front->sharedState());
}

FrontPhotoPage* ProfilePhotoPage::frontPage() const {
    // Searches the parent's direct children only; with no parent or no such sibling the result is
    // null, and callers then skip the front page.
    return parentWidget() != nullptr
               ? parentWidget()->findChild<FrontPhotoPage*>(QString(), Qt::FindDirectChildrenOnly)
               : nullptr;
}

void ProfilePhotoPage::Flip() {
    SharedPointState& points = programState().Points;
    points.RightProfile = !points.RightProfile;
    LoadPoints(points.RightProfile ? SharedPointState::RightProfileSet
                                   : SharedPointState::LeftProfileSet);
    fpeAll->ResetPoints();
    if (FrontPhotoPage* front = frontPage())
        front->setExamplePictures();
}

void ProfilePhotoPage::copyPlacementFrom(const PhotoPage& front) {
    for (auto [mine, theirs] :
         {std::pair{becmdChooseFile, front.becmdChooseFile},
          std::pair{becmdResetPoints, front.becmdResetPoints},
          std::pair{becmdZoomIn, front.becmdZoomIn}, std::pair{becmdZoomOut, front.becmdZoomOut}}) {
        mine->move(theirs->pos());
        mine->setUpPicture(theirs->UpPicture());
    }
    lblPointPrompt->setGeometry(front.lblPointPrompt->geometry());
    picPhoto->setGeometry(front.picPhoto->geometry());
    fpeAll->setGeometry(front.fpeAll->geometry());
}

} // namespace stoupe
