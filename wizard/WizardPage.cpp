#include "wizard/WizardPage.h"

#include "wizard/Looks.h"

namespace stoupe {

namespace {
// Page Tags; a colon, a number and a space name the page's picture.
const char* const PageTags[Page::Count] = {
    "zub_fp_why",           ":1002 zub_overview",   "zub_do_dont",      "zub_process_guide",
    "zub_personal_details", "zub_physical_details", "zub_fp_why",       "zub_fp_front",
    "zub_fp_profile",       "zub_fp_profile2",      "zub_gen_heads",    "zub_gen_hair",
    "zub_gen_spectacles",   "zub_gen_submit",       "zub_warranty_data"};
} // namespace

WizardPage::WizardPage(Page::Number number, WizardHost& host, QWidget* parent)
    : PageWidget(number, parent), m_host(host) {
    setGeometry(0, 0, DesignWidth, DesignHeight);
    setTag(this, QString::fromLatin1(PageTags[number]));
    connect(this, &PageWidget::backgroundClicked, this, [this] { focusHome(); });
}

} // namespace stoupe
