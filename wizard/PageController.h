#pragma once

#include "wizard/PageFlow.h"

namespace stoupe {

// The page controller's state: the page shown, whether the heads page is left
// out and whether the warranty was accepted for the submission under way.
// Anyone may read it; it changes only through the operations below.
class PageController {
public:
    Page::Number CurrentPage() const { return m_current; }
    bool SkipHeadsPage() const { return m_skipHeads; }
    bool WarrantyAccepted() const { return m_warrantyAccepted; }

    // The page actually shown for a requested one, from the page being left.
    PageFlow::Target resolve(int requested, Direction direction) const {
        return PageFlow::resolve(requested, direction, m_current, m_skipHeads);
    }
    // The page change is complete: the page is the one shown.
    void SetPage(Page::Number page) { m_current = page; }
    // Set at load: the heads page has no head to offer.
    void setSkipHeadsPage(bool skip) { m_skipHeads = skip; }
    // A new submission starts unaccepted; Accept and Reject decide it.
    void startSubmission() { m_warrantyAccepted = false; }
    void decideWarranty(bool accepted) { m_warrantyAccepted = accepted; }

private:
    Page::Number m_current = Page::Welcome;
    bool m_skipHeads = false;
    bool m_warrantyAccepted = false;
};

} // namespace stoupe
