#pragma once

#include "wizard/PhotoPage.h"

class QLabel;

namespace stoupe {

class FrontPhotoPage;

// Page 8: the profile photograph and its points, with the Flip button that
// switches between the left and the right profile.
class ProfilePhotoPage : public PhotoPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::ProfilePhoto;
    ProfilePhotoPage(WizardHost& host, QWidget* parent);

    PopButton* becmdFlipImage;
    // The fixed note about facing the same way as the example.
    QLabel* lblPointPrompt3;

    void Flip();
    // Load step 19: the photo controls take the places of the front page's.
    void copyPlacementFrom(const PhotoPage& front);

private:
    FrontPhotoPage* frontPage() const;
};

} // namespace stoupe
