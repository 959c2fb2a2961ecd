/*
 * Pure arithmetic for scrolling a grid: each step moves the container 30 pixels, clamped to the
 * range from -range to 0.
 */
#include "wizard/GridScroll.h"

#include <algorithm>

namespace stoupe {

int GridScroll::stepped(int top, int range, qint16 code) {
    if (code != Up && code != Down)
        return top;
    // Example: with range 100 and top -90, Down gives -120, which is clamped to -100.
    const int moved = top + (code == Up ? Step : -Step);
    return std::clamp(moved, -std::max(0, range), 0);
}

int GridScroll::showing(int top, int viewHeight, int slotTop, int slotHeight) {
    if (-top > slotTop)
        return -slotTop;
    if (slotTop + slotHeight > viewHeight - top)
        return -(slotTop + slotHeight - viewHeight);
    return top;
}

} // namespace stoupe
