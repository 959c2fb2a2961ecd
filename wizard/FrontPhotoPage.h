#pragma once

#include "wizard/PhotoPage.h"

#include <array>

class QLabel;

namespace stoupe {

class ProfilePhotoPage;

// Page 7: the front photograph and its points. It also holds the hidden
// example pictures the resource libraries fill (male, female; front, left
// and right profile) and what both photo pages share for the run.
class FrontPhotoPage : public PhotoPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::FrontPhoto;
    FrontPhotoPage(WizardHost& host, QWidget* parent);

    std::array<QLabel*, 3> imgMale;
    std::array<QLabel*, 3> imgFemale;

    // Entering going forward: the examples for the chosen gender beside both
    // editors, and the editors that hold a photograph started.
    void enter(Direction direction) override;
    // The example pictures for the chosen gender on both pages.
    void setExamplePictures();
    PhotoPagesShared& sharedState() { return m_shared; }
    ProfilePhotoPage* profilePage() const;

private:
    QImage example(bool female, int view) const;
    int gender() const;

    PhotoPagesShared m_shared;
};

} // namespace stoupe
