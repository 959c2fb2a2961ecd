/*
 * Adapts a PictureFile to the acquisition code's photograph interface. It either owns a fresh
 * holder for a reader to decode into, or borrows one of the wizard's holders for writing. Every
 * call forwards to the holder; a null holder reads as empty, appends nothing and ignores input.
 */
#include "wizard/PictureFilePhotograph.h"

#include "acquisition/ZAVReader.h"
#include "pictures/ImagingComponent.h"

namespace stoupe {

// A photograph the program writes is one it reads back from an acquisition.
static_assert(ZAVMaxBlockBytes == ImagingComponent::MaxJPEGBytes);

PictureFilePhotograph::PictureFilePhotograph()
    : m_owned(std::make_unique<PictureFile>()), m_holder(m_owned.get()) {}

PictureFilePhotograph::PictureFilePhotograph(PictureFile& holder) : m_holder(&holder) {}

bool PictureFilePhotograph::Empty_() const {
    return !m_holder || m_holder->Empty_();
}

int32_t PictureFilePhotograph::AppendJPEG(QByteArray& file) const {
    return m_holder ? m_holder->AppendJPEG(file) : PictureWrite::NothingHeld;
}

void PictureFilePhotograph::ReadJPEGArray(const QByteArray& jpeg) {
    if (m_holder)
        m_holder->ReadJPEGArray(jpeg);
}

ZAVPhotographFactory PictureFilePhotographs() {
    return [] { return std::make_unique<PictureFilePhotograph>(); };
}

} // namespace stoupe
