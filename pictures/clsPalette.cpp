/*
 * Lends a 256-colour indexed source's colour table to an indexed destination, and the destructor
 * gives the destination its own table back; any other source changes nothing.
 */
#include "pictures/clsPalette.h"

namespace stoupe {

clsPalette::~clsPalette() {
    if (m_destination != nullptr) {
        m_destination->setColorTable(m_replaced);
    }
}

bool clsPalette::TransferScreenPalette(const QImage* hDCSrc, QImage* hDCDest) {
    if (hDCSrc == nullptr || hDCSrc->format() != QImage::Format_Indexed8 ||
        hDCSrc->colorCount() != 256) {
        return true;
    }
    const QVector<QRgb> screen = hDCSrc->colorTable();
    if (screen.isEmpty() || hDCDest == nullptr || hDCDest->format() != QImage::Format_Indexed8) {
        return false;
    }
    // Saved before the overwrite so that the destructor can restore it.
    m_replaced = hDCDest->colorTable();
    hDCDest->setColorTable(screen);
    m_destination = hDCDest;
    return true;
}

} // namespace stoupe
