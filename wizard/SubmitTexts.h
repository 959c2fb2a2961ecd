#pragma once

// The submit page's words for the upload conversation's codes.

#include <QString>
#include <cstdint>

namespace stoupe {

// The progress bar's text for an activity; empty for none.
QString ActivityText(int32_t ea);
// The red problem label's text for a submit problem; empty for none.
QString ProblemText(int32_t ens);

struct SubmitMessageText {
    bool shown = false; // false: no message for this code
    QString title;
    QString text;
    bool offerHelp = false;
};
SubmitMessageText MessageText(int32_t em);

} // namespace stoupe
