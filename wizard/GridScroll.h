#pragma once

#include <QtGlobal>

namespace stoupe {

// Scrolling of the hair and spectacles grids: a container taller than its
// view slides up and down by 30 pixels a step, between -range and 0, where
// range = container height - view height.
struct GridScroll {
    static constexpr int Step = 30;
    // Scroll codes of the grids' buttons and refreshes.
    enum Code : qint16 { Up = 0, Down = 1, Refresh = -1, ShowChosen = -2 };

    // The container's top after a step up (0) or down (1).
    static int stepped(int top, int range, qint16 code);
    // The container's top that brings a chosen slot (slotTop, slotHeight in
    // the container) fully into a view of viewHeight; top when it is in view.
    static int showing(int top, int viewHeight, int slotTop, int slotHeight);
    static bool upEnabled(int top) { return top != 0; }
    static bool downEnabled(int top, int range) { return top != -range; }
};

} // namespace stoupe
