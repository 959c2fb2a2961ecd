/*
 * Holds the photo pages' rules apart from their widgets. PhotoFiles classifies files by extension
 * and builds the file dialog's filters, filter index and starting name. PhotoPrompt keeps the
 * prompt text, its colour phase, one cross per landmark and the blink state. CurrentPoint sets
 * these from the editor's point events, tick advances the blink, and refresh switches between the
 * saved prompt and the panning hint.
 */
#include "wizard/PhotoPageRules.h"

#include <QDir>

namespace stoupe {

namespace PhotoFiles {

Kind kindOf(const QString& fileName) {
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    // A dot before the last slash belongs to a folder, so "/a.b/photo" has no extension; only '/'
    // counts as a separator.
    if (dot < 0 || dot < slash) {
        return Kind::Unsupported;
    }
    const QString extension = fileName.mid(dot + 1).toLower();
    if (extension == QLatin1String("bmp")) {
        return Kind::Bitmap;
    }
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg") ||
        extension == QLatin1String("jpe") || extension == QLatin1String("jfif")) {
        return Kind::Jpeg;
    }
    return Kind::Unsupported;
}

QStringList dialogFilters() {
    return {QStringLiteral("JPEG - JFIF (*.jpg *.jpeg *.jpe *.jfif *.JPG *.JPEG *.JPE *.JFIF)"),
            QStringLiteral("Windows Bitmap (*.bmp *.BMP)"), QStringLiteral("All Files (*)")};
}

int filterIndexFor(const QString& lastFileName) {
    // Only the ending is checked, so "x.BMP" and also "photobmp" give 2. A name of exactly "bmp"
    // is too short and gives 1.
    return lastFileName.size() > 3 &&
                   lastFileName.endsWith(QLatin1String("bmp"), Qt::CaseInsensitive)
               ? 2
               : 1;
}

QString initialName(const QString& lastFileName, bool firstDialog, const QString& documents) {
    // Once the first dialog has been shown, the last name is returned even when it is empty.
    if (!firstDialog || !lastFileName.isEmpty()) {
        return lastFileName;
    }
    if (documents.isEmpty()) {
        return QStringLiteral("*.jpg");
    }
    return QDir(documents).filePath(QStringLiteral("*.jpg"));
}

} // namespace PhotoFiles

void PhotoPrompt::newExample(int count) {
    m_crosses = QVector<Cross>(count, Cross::None);
}

void PhotoPrompt::draw(int index, Cross cross) {
    if (index >= 0 && index < m_crosses.size()) {
        m_crosses[index] = cross;
    }
}

void PhotoPrompt::StopBlink() {
    m_blinking = false;
    m_promptBlack = true;
}

// Numbers above zero are 1-based points. A reached point is flagged, and unless dontDraw is set
// its prompt is shown, the other crosses are redrawn white (reached) or black, and its own cross
// starts blinking with two prompt flashes. A number past the set changes nothing.
void PhotoPrompt::CurrentPoint(QVector<ReferenceFeaturePoint>& set, int number, bool dontDraw) {
    StopBlink();
    if (m_crosses.size() != set.size()) {
        m_crosses.resize(set.size());
    }
    if (number > 0) {
        if (number <= set.size()) {
            set[number - 1].bVisible = true;
            if (!dontDraw) {
                m_prompt = set[number - 1].strPrompt;
                for (int i = 0; i < set.size(); ++i) {
                    draw(i, set[i].bVisible ? Cross::White : Cross::Black);
                }
                draw(number - 1, Cross::White);
                m_blinking = true;
                m_blinkIndex = number - 1;
                m_phase = true;
                m_flashes = 2;
            }
        }
    } else {
        m_prompt.clear();
        bool leftUndrawn = false;
        for (int i = 0; i < set.size(); ++i) {
            if (number < 0) {
                set[i].bVisible = false;
            }
            if (number == -2) {
                m_prompt = LoadPhotograph;
            } else if (set[i].bVisible) {
                draw(i, Cross::White);
            } else if (!leftUndrawn) {
                leftUndrawn = true; // the first unreached point keeps its cross
            } else {
                draw(i, Cross::Black);
            }
        }
        if (number == -2) {
            m_prompt = LoadPhotograph; // also for an empty set
        } else if (!leftUndrawn) {
            m_prompt = MayDrag;
        }
    }
    // The prompt is saved so that refresh can restore it after panning.
    m_saved = m_prompt;
}

void PhotoPrompt::tick() {
    if (!m_blinking) {
        return;
    }
    // From the start of phase true with 2 flashes, ticks 1 to 4 give the prompt hidden, shown,
    // hidden, shown, and the count drops to 0. After that only the cross keeps blinking, until
    // StopBlink.
    m_phase = !m_phase;
    draw(m_blinkIndex, m_phase ? Cross::White : Cross::Black);
    if (m_flashes >= 1) {
        m_promptBlack = m_phase;
        if (m_phase) {
            --m_flashes;
        }
    }
}

void PhotoPrompt::refresh(bool editMode) {
    m_prompt = editMode ? m_saved : DragImage;
}

} // namespace stoupe
