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
// `detail`: what the conversation's FailureDetail() says of a failed secure
// connection (messages 26 and 27).
SubmitMessageText MessageText(int32_t em, const QString& detail = {});

} // namespace stoupe
