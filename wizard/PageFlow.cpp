/*
 * Page rules with no widgets. resolve maps a requested page to the page shown, and gate sets Back
 * and Next. infoCardFor and pageNumberText choose the card and the label for a page, and tipCell
 * maps a point on the tip strip to a cell.
 */
#include "wizard/PageFlow.h"

#include <cmath>

namespace stoupe {

PageFlow::Target PageFlow::resolve(int requested, Direction direction, int leaving,
                                   bool skipHeads) {
    Target target;
    int p = requested;
    // Page 3 is remapped first, by direction: forward to 4, backward to 2. It never reaches the
    // checks below.
    if (p == Page::ProcessGuide)
        p = direction == Direction::Forward ? Page::PersonalDetails : Page::DoDont;
    if (direction == Direction::Forward) {
        // Forward, 9 becomes 10 before the heads check, so a request for 9 with skipHeads set
        // lands on 11.
        if (p == Page::SecondProfile)
            p = Page::Heads;
        if (skipHeads && p == Page::Heads)
            p = Page::Hair;
    } else {
        target.stepBackUpload = leaving == Page::Submit;
        // Backward, the checks run in the reverse order: 10 with skipHeads set becomes 9 and then
        // 8.
        if (skipHeads && p == Page::Heads)
            p = Page::SecondProfile;
        if (p == Page::SecondProfile)
            p = Page::ProfilePhoto;
    }
    // Requests out of range are clamped to 0 or 14.
    if (p < 0)
        p = 0;
    if (p >= PageCount)
        p = PageCount - 1;
    target.page = Page::Number(p);
    return target;
}

int PageFlow::infoCardFor(int page, Direction direction) {
    if (direction != Direction::Forward)
        return 0;
    switch (page) {
    case Page::PersonalDetails:
        return 1;
    case Page::FrontPhoto:
        return 2;
    case Page::Hair:
        return 4;
    default:
        return 0;
    }
}

PageFlow::NavState PageFlow::gate(int page, bool nextRuleMet, bool ignoreValidation) {
    switch (page) {
    case Page::Welcome:
    case Page::Warranty:
        return {false, false, false, false};
    case Page::Overview:
        return {false, false, true, true};
    case Page::Submit:
        return {true, true, false, false};
    default:
        return {true, true, true, nextRuleMet || ignoreValidation};
    }
}

QString PageFlow::pageNumberText(int page, bool skipHeads) {
    if (page <= Page::DoDont || !Page::valid(page))
        return {};
    // Pages are numbered in the order the user meets them: the retired pages
    // take no number, nor does the heads page when it is left out, and the
    // warranty page that follows the submit page is the last.
    int number = 0;
    // Counts pages from 4 up to page, skipping 9, and skipping 10 when skipHeads is set. For
    // example, page 11 gives "7 of 10", or "6 of 9" with skipHeads.
    for (int p = Page::PersonalDetails; p <= page; ++p) {
        if (p == Page::SecondProfile || (skipHeads && p == Page::Heads))
            continue;
        ++number;
    }
    const int total = skipHeads ? 9 : 10;
    return QStringLiteral("%1 of %2").arg(number).arg(total);
}

int PageFlow::tipCell(double x, double y) {
    if (!(x >= 0 && x <= 375 && y >= 221 && y <= 298))
        return -1;
    // Cells are 74.8 wide with centres at 37.4 + 74.8·n, and rounding picks the nearest centre.
    // For example, x = 150 gives 1.505, which rounds to cell 2. x near 375 rounds to 5 and is
    // rejected.
    const double cell = std::nearbyint((x - 37.4) / 74.8);
    if (cell < 0 || cell > 4)
        return -1;
    return static_cast<int>(cell);
}

} // namespace stoupe
