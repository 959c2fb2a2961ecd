/*
 * Turns load and save result codes into the heading and text shown to the user. Each text function
 * switches on ZAVResult codes and falls back to "Undetermined error" for any code it does not
 * list. Only the save text can carry an extra numeric detail.
 */
#include "acquisition/ZAVMessages.h"

#include "acquisition/ZAVResult.h"

namespace stoupe {

QString LoadErrorHeading() {
    return QStringLiteral("Unable to load file");
}

QString LoadErrorText(int32_t code) {
    // Each listed code has its own wording, so the user can tell every listed load failure apart.
    switch (code) {
    case ZAVResult::FileMissing:
        return QStringLiteral("File does not exist");
    case ZAVResult::NotOpened:
        return QStringLiteral("File could not be opened - in use perhaps");
    case ZAVResult::HeaderUnreadable:
        return QStringLiteral("File seems to be incomplete");
    case ZAVResult::WrongSignature:
        return QStringLiteral("File is not recognised");
    case ZAVResult::NotReadWhole:
        return QStringLiteral("File can not be fully read");
    case ZAVResult::WrongVersion:
        return QStringLiteral("File is the wrong version for this program");
    case ZAVResult::WordSumNotZero:
        return QStringLiteral("File seems to be corrupt");
    case ZAVResult::BlockUnreadable:
        return QStringLiteral("File contents can not be fully read");
    case ZAVResult::BlockUndecodable:
        return QStringLiteral("File data can not be decoded");
    case ZAVResult::FrontPointsWithoutPicture:
        return QStringLiteral("File has front point data, but no picture");
    case ZAVResult::LeftPointsWithoutPicture:
        return QStringLiteral("File has left point data, but no picture");
    case ZAVResult::RightPointsWithoutPicture:
        return QStringLiteral("File has right point data, but no picture");
    default:
        return QStringLiteral("Undetermined error");
    }
}

QString SaveErrorHeading() {
    return QStringLiteral("Unable to save file");
}

QString SaveErrorText(int32_t code, int32_t detail) {
    // The text is built first and the detail appended afterwards, so every save code, including
    // the fallback, can carry a detail.
    QString text;
    switch (code) {
    case ZAVResult::NotCreated:
        text = QStringLiteral("Cannot create file");
        break;
    case ZAVResult::NotWritten:
    // These two codes share one text, so only the detail can tell them apart for the user.
    case ZAVResult::PhotographNotAdded:
        text = QStringLiteral("File error whilst processing data (disk full?)");
        break;
    case ZAVResult::PointDataNotFound:
        text = QStringLiteral("Internal Error: Point data not found");
        break;
    case ZAVResult::NotReopened:
        text = QStringLiteral("Cannot reopen file just written");
        break;
    case ZAVResult::NotReplaced:
        text = QStringLiteral("Cannot rewrite file just written");
        break;
    case ZAVResult::NotReread:
        text = QStringLiteral("Cannot reread file just written");
        break;
    case ZAVResult::OutOfMemory:
        text = QStringLiteral("Cannot allocate memory for data");
        break;
    default:
        text = QStringLiteral("Undetermined error");
        break;
    }
    // A detail of 0 adds nothing. The first arg fills %1 with a space or nothing, then the second
    // fills %2: a detail of -5 gives "\n (-5)" with no space before the minus sign.
    if (detail != 0)
        text += QStringLiteral("\n (%1%2)")
                    .arg(detail >= 0 ? QStringLiteral(" ") : QString())
                    .arg(detail);
    // Returns the text alone when detail is 0, otherwise with the bracketed detail on a new line.
    return text;
}

} // namespace stoupe
