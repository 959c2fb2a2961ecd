#pragma once

#include "wizard/WizardPage.h"

#include <array>

class QLabel;

namespace stoupe {

// Page 7: the front photograph and its points. Today it holds the hidden
// example pictures the resource libraries fill (male, female; front, left
// and right profile); the photo controls and the point editor arrive with
// the page's own behaviour.
class FrontPhotoPage : public WizardPage {
    Q_OBJECT
public:
    static constexpr Page::Number number = Page::FrontPhoto;
    FrontPhotoPage(WizardHost& host, QWidget* parent);

    std::array<QLabel*, 3> imgMale;
    std::array<QLabel*, 3> imgFemale;
};

} // namespace stoupe
