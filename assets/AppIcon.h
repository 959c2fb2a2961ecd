#pragma once

#include <QIcon>
#include <QImage>

// The program's icon (assets/desktop/vellamor-stoupe.svg, compiled in). The
// windows show it as their window icon; the build renders the PNG copies that
// are installed for the desktop from the same SVG through renderAppIcon, so
// both look alike.
namespace stoupe::ui {

// The icon at size x size pixels on a transparent background, or a null image
// for a size outside 1..1024.
QImage renderAppIcon(int size);

// The icon at the sizes a window manager asks for (16 to 256 pixels),
// each rendered on first use.
QIcon appIcon();

} // namespace stoupe::ui
