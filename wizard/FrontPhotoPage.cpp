/*
 * The front photo page creates three hidden male and three hidden female example slots, tagged
 * 6020 to 6025, and points the shared state's gender at this page's own lookup. On forward entry
 * it copies the example for the chosen gender into its own box (view 0) and into the profile
 * page's box (view 2 for a right profile, otherwise 1). The gender comes from the
 * PersonalDetailsPage sibling, and the profile page is also found among the siblings.
 */
#include "wizard/FrontPhotoPage.h"

#include "app/ProgramState.h"
#include "controls/ucPrettyControl.h"
#include "wizard/ChoiceSlots.h"
#include "wizard/Looks.h"
#include "wizard/PersonalDetailsPage.h"
#include "wizard/ProfilePhotoPage.h"

#include <QLabel>

namespace stoupe {

FrontPhotoPage::FrontPhotoPage(WizardHost& host, QWidget* parent)
    : PhotoPage(number, 0, host, parent) {
    // Kept out of sight: the photo pages copy them into their example boxes.
    for (int i = 0; i < 3; ++i) {
        imgMale[i] = makeSlot(this, QStringLiteral("imgMale_%1").arg(i), {24, 90, 240, 320});
        setTag(imgMale[i], QString::number(6020 + i));
        imgMale[i]->hide();
        imgFemale[i] = makeSlot(this, QStringLiteral("imgFemale_%1").arg(i), {24, 90, 240, 320});
        setTag(imgFemale[i], QString::number(6023 + i));
        imgFemale[i]->hide();
    }
    // The lambda asks the page on each call, so the shared gender follows later changes to the
    // list.
    m_shared.gender = [this] { return gender(); };
    setShared(&m_shared);
}

ProfilePhotoPage* FrontPhotoPage::profilePage() const {
    // Sibling pages are direct children of the same parent; with no parent or no such page the
    // result is null.
    return parentWidget() != nullptr
               ? parentWidget()->findChild<ProfilePhotoPage*>(QString(), Qt::FindDirectChildrenOnly)
               : nullptr;
}

// The personal details page's gender: 1 male (also while none is chosen), 2
// female. A list of three items starts with an entry that names no gender.
int FrontPhotoPage::gender() const {
    const PersonalDetailsPage* personal =
        parentWidget() != nullptr
            ? parentWidget()->findChild<PersonalDetailsPage*>(QString(), Qt::FindDirectChildrenOnly)
            : nullptr;
    if (personal == nullptr || personal->pcmbGender == nullptr)
        return 1;
    const ucPrettyControl* list = personal->pcmbGender;
    const int index = list->ListIndex();
    // Example: with three items, index 2 gives 2 (female) and index 0 gives 0, which falls back to
    // 1; with two items, index 0 gives 1 and index 1 gives 2.
    const int a = list->ListCount() == 3 ? index : index + 1;
    return index >= 0 && a > 0 ? a : 1;
}

QImage FrontPhotoPage::example(bool female, int view) const {
    // view must be 0 to 2: front, left profile or right profile.
    const QLabel* image = female ? imgFemale[view] : imgMale[view];
    return image->pixmap().toImage();
}

void FrontPhotoPage::setExamplePictures() {
    // Every gender other than 1 uses the female examples.
    const bool female = gender() != 1;
    setExample(example(female, 0));
    if (ProfilePhotoPage* profile = profilePage())
        profile->setExample(example(female, programState().Points.RightProfile ? 2 : 1));
}

void FrontPhotoPage::enter(Direction direction) {
    if (direction == Direction::Forward)
        setExamplePictures();
}

} // namespace stoupe
