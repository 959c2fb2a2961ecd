#pragma once

// Decodes a JPEG's pixel rows with libjpeg into a picture allocated for its
// size, and judges whether the picture is whole.
//
// A JPEG loads when every pixel row was decoded from scan data that was
// there, whatever warnings the decoder gave on the way (extraneous bytes
// before a marker, a missing end marker after complete scans, damaged entropy
// codes). It is refused when the scan data ends early: the decoder ran out of
// entropy-coded bits (the rest of the picture would be grey), or the file
// ends before every scan the picture needs has been read (a progressive
// picture without its refinement scans, a sequential picture that gives its
// components in several scans). Arithmetic-coded data that ends with the file
// cannot be told from a whole picture and is refused.

#include <QByteArray>
#include <QImage>

#include <cstdint>

namespace stoupe {

// Progressive JPEGs with more scans than this are refused: absurd numbers of
// scans take minutes to decode.
inline constexpr int kMaxJPEGScans = 500;

// The picture's size from the JPEG's headers, read the same way the rows are
// (warnings on the way do not matter); false when there is no readable frame
// header.
bool ReadJPEGSize(const QByteArray& jpeg, int& width, int& height);

// The judgement of DecodeJPEGRows without decoding the pixels (the scans are
// read as coefficients): for work that rewrites a JPEG whole, such as the
// lossless turn, which would otherwise make a cut file look complete.
bool JPEGScansWhole(const QByteArray& jpeg);

// `image` is an RGB888 picture of the JPEG's size scaled by num/denom (each
// side rounded up; the decoder scales by n/8 for n from 1 to 16). Returns an
// ImagingStatus: Ok, CorruptJPEG or OutOfMemory. CMYK and YCCK pictures hold
// inverted ink values (Adobe's convention) and are turned into RGB.
int32_t DecodeJPEGRows(const QByteArray& jpeg, QImage& image, int num = 1, int denom = 1);

// One row of CMYK pixels with inverted ink values (Adobe's convention: 255 is
// no ink), four bytes a pixel, into RGB888.
void CMYKRowToRGB(const unsigned char* in, unsigned char* out, int width);

} // namespace stoupe
