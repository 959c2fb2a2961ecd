/*
 * Maps each page number to its own page class, built as a child of parent with the shared host. It
 * has the shape of PageMaker. Every number gets a page object.
 */
#include "wizard/PageSet.h"

#include "wizard/DoDontPage.h"
#include "wizard/FeaturePointsPage.h"
#include "wizard/FrontPhotoPage.h"
#include "wizard/HairPage.h"
#include "wizard/HeadsPage.h"
#include "wizard/OverviewPage.h"
#include "wizard/PersonalDetailsPage.h"
#include "wizard/PhysicalDetailsPage.h"
#include "wizard/ProfilePhotoPage.h"
#include "wizard/SpectaclesPage.h"
#include "wizard/SubmitPage.h"
#include "wizard/WarrantyPage.h"
#include "wizard/WelcomePage.h"

namespace stoupe {

// Each call makes a new page, so calling it twice for one number gives two pages under parent.
WizardPage* makeStandardPage(Page::Number number, WizardHost& host, QWidget* parent) {
    switch (number) {
    case Page::Welcome:
        return new WelcomePage(host, parent);
    case Page::Overview:
        return new OverviewPage(host, parent);
    case Page::DoDont:
        return new DoDontPage(host, parent);
    case Page::PersonalDetails:
        return new PersonalDetailsPage(host, parent);
    case Page::PhysicalDetails:
        return new PhysicalDetailsPage(host, parent);
    case Page::FeaturePoints:
        return new FeaturePointsPage(host, parent);
    case Page::FrontPhoto:
        return new FrontPhotoPage(host, parent);
    case Page::ProfilePhoto:
        return new ProfilePhotoPage(host, parent);
    case Page::Heads:
        return new HeadsPage(host, parent);
    case Page::Hair:
        return new HairPage(host, parent);
    case Page::Spectacles:
        return new SpectaclesPage(host, parent);
    case Page::Submit:
        return new SubmitPage(host, parent);
    case Page::Warranty:
        return new WarrantyPage(host, parent);
    // The retired pages 3 and 9 break out of the switch and get a bare WizardPage. So does any
    // value outside the enum, so the function never returns null.
    case Page::ProcessGuide:
    case Page::SecondProfile:
        break;
    }
    return new WizardPage(number, host, parent);
}

} // namespace stoupe
