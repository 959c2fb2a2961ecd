#pragma once

#include <QImage>
#include <QVector>

namespace stoupe {

// Gives a memory picture the screen's palette when the display runs with a
// 256-colour palette. Qt's displays are true colour, where nothing is to be
// done; a palette-based source (an 8-bit picture with 256 colours) hands its
// colour table to an 8-bit destination, and the destination gets its own
// table back when this object goes.
class clsPalette {
public:
    clsPalette() = default;
    clsPalette(const clsPalette&) = delete;
    clsPalette& operator=(const clsPalette&) = delete;
    ~clsPalette();

    // True on a true-colour source (nothing changed) and when the palette was
    // handed over; false when a palette source delivered no colours or the
    // destination cannot take a palette.
    bool TransferScreenPalette(const QImage* hDCSrc, QImage* hDCDest);

private:
    QImage* m_destination = nullptr;
    QVector<QRgb> m_replaced;
};

} // namespace stoupe
