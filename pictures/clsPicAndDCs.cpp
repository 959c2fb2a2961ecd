/*
 * Keeps a private copy of a picture with its logical size and half sizes, optionally with every
 * pure-black pixel made transparent; BitBltTransparentCentered draws only that masked copy. Each
 * MakeMemDCFromPicture starts by discarding the previous copy.
 */
#include "pictures/clsPicAndDCs.h"

#include <QPainter>

#include <cmath>

namespace stoupe {

bool clsPicAndDCs::MakeMemDCFromPicture(const QImage& pPic, const QImage* screen, bool bMask) {
    cleanUp();
    if (pPic.isNull()) {
        return false;
    }
    // Sizes in the picture's logical pixels (a picture made for a 2x screen
    // carries its device pixel ratio).
    const double ratio = pPic.devicePixelRatio();
    m_width = int(std::lround(pPic.width() / ratio));
    m_height = int(std::lround(pPic.height() / ratio));
    // For example, width 5 gives 2.5, rounded to 2; width 7 gives 3.5, rounded to 4.
    m_halfWidth = int(std::nearbyint(m_width / 2.0)); // halves to even
    m_halfHeight = int(std::nearbyint(m_height / 2.0));
    m_halfWidthPlusOne = m_halfWidth + 1;
    m_halfHeightPlusOne = m_halfHeight + 1;

    // A deep copy, so the palette handed over below never alters the caller's picture.
    m_copy = pPic.copy();
    m_palette = std::make_unique<clsPalette>();
    if (m_copy.isNull() || !m_palette->TransferScreenPalette(screen, &m_copy)) {
        cleanUp();
        return false;
    }
    if (bMask) {
        QImage masked = m_copy.convertToFormat(QImage::Format_ARGB32);
        if (masked.isNull()) {
            cleanUp();
            return false;
        }
        for (int y = 0; y < masked.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
            for (int x = 0; x < masked.width(); ++x) {
                // Alpha is forced opaque first, so only the colour bits decide; pure black becomes
                // 0, which is fully transparent.
                const QRgb pixel = line[x] | 0xff000000u;
                line[x] = (pixel & 0x00ffffffu) == 0 ? 0u : pixel;
            }
        }
        masked.setDevicePixelRatio(ratio);
        m_copy = masked.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        m_masked = true;
    }
    m_pic = pPic;
    return true;
}

void clsPicAndDCs::BitBltTransparentCentered(QPainter& picDest, int iX, int iY) const {
    if (!m_masked) {
        return;
    }
    picDest.drawImage(QRect(iX - m_halfWidth, iY - m_halfHeight, m_width, m_height), m_copy);
}

void clsPicAndDCs::cleanUp() {
    // m_palette points at m_copy, so it must go while m_copy still exists.
    m_palette.reset(); // gives the copy its own palette back first
    m_copy = QImage();
    m_masked = false;
    m_pic = QImage();
}

} // namespace stoupe
