#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>

namespace stoupe {

// A photograph holder as the file code sees it. The program's holders are
// PictureFile objects (bound in wizard/PictureFilePhotograph.h); the file
// code only needs these three things of them.
class ZAVPhotograph {
public:
    virtual ~ZAVPhotograph() = default;

    // True when no picture is held.
    virtual bool Empty_() const = 0;
    // Adds the photograph's JPEG at the end of `file`: the JPEG it was read
    // from when there is one, else a fresh encoding. 0, or the holder's own
    // non-zero write result (the file may then have grown by a part).
    virtual int32_t AppendJPEG(QByteArray& file) const = 0;
    // Decodes JPEG bytes taken out of a file; Empty_() tells whether they decoded.
    virtual void ReadJPEGArray(const QByteArray& jpeg) = 0;
};

// Makes a new, empty holder for each photograph a reader decodes.
using ZAVPhotographFactory = std::function<std::unique_ptr<ZAVPhotograph>()>;

} // namespace stoupe
