#pragma once

// The wizard's photograph holders (PictureFile) as the acquisition file code
// sees them.

#include "acquisition/ZAVPhotograph.h"
#include "pictures/PictureFile.h"

#include <memory>

namespace stoupe {

class PictureFilePhotograph : public ZAVPhotograph {
public:
    // A holder of its own, for a reader to decode into.
    PictureFilePhotograph();
    // One of the wizard's holders, for the writer to read from.
    explicit PictureFilePhotograph(PictureFile& holder);

    bool Empty_() const override;
    // The holder's JPEG without re-encoding (so the JPEG it was read from
    // goes in byte for byte): PictureFile::AppendJPEG.
    int32_t AppendJPEG(QByteArray& file) const override;
    void ReadJPEGArray(const QByteArray& jpeg) override;

    PictureFile& picture() { return *m_holder; }
    // Hands over a holder of its own (null for a borrowed one), e.g. to put
    // a loaded photograph in the wizard's place.
    std::unique_ptr<PictureFile> take() { return std::move(m_owned); }

private:
    std::unique_ptr<PictureFile> m_owned;
    PictureFile* m_holder;
};

// Makes PictureFilePhotograph holders for ReadZAVFile.
ZAVPhotographFactory PictureFilePhotographs();

} // namespace stoupe
