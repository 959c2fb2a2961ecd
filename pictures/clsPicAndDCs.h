#pragma once

#include "pictures/clsPalette.h"

#include <QImage>

#include <memory>

class QPainter;

namespace stoupe {

// A picture copied into memory of its own, so that the point editor can
// stretch it onto the screen, and stamp it centred with its pure-black pixels
// transparent (the mask).
class clsPicAndDCs {
public:
    // Copies the picture; with bMask also makes the mask, in which every pure
    // black pixel (0, 0, 0) is transparent and every other pixel opaque (a
    // near-black pixel stays opaque). `screen` stands for the window whose
    // palette the copy takes on a palette display (nullptr: a true-colour
    // screen). False, with nothing kept, for a null picture.
    bool MakeMemDCFromPicture(const QImage& pPic, const QImage* screen, bool bMask);

    // Draws the masked copy centred on (iX, iY): its top left at
    // (iX - half width, iY - half height). Needs the mask.
    void BitBltTransparentCentered(QPainter& picDest, int iX, int iY) const;

    float Width() const { return float(m_width); }
    float Height() const { return float(m_height); }
    int halfWidth() const { return m_halfWidth; }
    int halfHeight() const { return m_halfHeight; }
    // Half the size plus two: how far from the centre a stamped copy reaches,
    // with a pixel to spare for rounding.
    int HalfWidthPlusOne() const { return m_halfWidthPlusOne + 1; }
    int HalfHeightPlusOne() const { return m_halfHeightPlusOne + 1; }
    const QImage& Pic() const { return m_pic; }
    // The copy (with the mask in its alpha channel when one was asked for).
    const QImage& DCBitmap() const { return m_copy; }
    bool hasMask() const { return m_masked; }

private:
    void cleanUp();

    int m_width = 0, m_height = 0;
    int m_halfWidth = 0, m_halfHeight = 0;
    int m_halfWidthPlusOne = 0, m_halfHeightPlusOne = 0;
    QImage m_pic;
    QImage m_copy;
    bool m_masked = false;
    std::unique_ptr<clsPalette> m_palette;
};

} // namespace stoupe
