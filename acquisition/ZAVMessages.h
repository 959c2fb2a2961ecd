#pragma once

#include <QString>

#include <cstdint>

namespace stoupe {

// The headings and texts the user sees for the result codes of ZAVResult.h.
QString LoadErrorHeading(); // "Unable to load file"
QString LoadErrorText(int32_t code);
QString SaveErrorHeading(); // "Unable to save file"
// With a non-zero detail the text gains a line break and " (", the detail
// with a leading space when not negative, and ")": "...\n ( 1040)".
QString SaveErrorText(int32_t code, int32_t detail);

} // namespace stoupe
