#include "wizard/PictureFilePhotograph.h"

#include "acquisition/ZAVReader.h"
#include "app/TempFile.h"
#include "pictures/ImagingComponent.h"

#include <QFile>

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
    if (!m_holder)
        return PictureWrite::NothingHeld;
    const QString path = MakeTempFile(QStringLiteral("jp"), QStringLiteral("orv"));
    if (path.isEmpty())
        return PictureWrite::NoTempName;
    int32_t result = m_holder->WriteJPEG(path, false, false);
    if (result == PictureWrite::Written) {
        QFile jpeg(path);
        if (jpeg.open(QIODevice::ReadOnly))
            file.append(jpeg.readAll());
        if (jpeg.error() != QFileDevice::NoError)
            result = PictureWrite::ReadFailed;
    }
    QFile::remove(path);
    return result;
}

void PictureFilePhotograph::ReadJPEGArray(const QByteArray& jpeg) {
    if (m_holder)
        m_holder->ReadJPEGArray(jpeg);
}

ZAVPhotographFactory PictureFilePhotographs() {
    return [] { return std::make_unique<PictureFilePhotograph>(); };
}

} // namespace stoupe
