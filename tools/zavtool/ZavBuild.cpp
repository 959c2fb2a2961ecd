/*
 * Builds an acquisition file from a JSON description: every part is checked in turn, and the first
 * bad part throws a DescriptionError that buildZavFile catches and returns as text, leaving status
 * at 1. Only after the whole description passes are the two photographs attached and the file
 * written through WriteZAVFile. The PictureFile objects and their PictureFilePhotograph holders
 * are locals of buildZavFile, so they stay alive until the write has returned.
 */
#include "ZavBuild.h"

#include "acquisition/ZAVLayout.h"
#include "acquisition/ZAVMessages.h"
#include "acquisition/ZAVSave.h"
#include "pictures/PictureFile.h"
#include "wizard/PictureFilePhotograph.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>
#include <optional>

namespace stoupe {

namespace {

// A description that cannot be built; the text says why.
struct DescriptionError {
    QString text;
};

// A JSON number that is a whole number within [low, high].
template <class T> T wholeNumber(const QJsonValue& value, const QString& what) {
    // A value that is not a number reads as NaN, but the isDouble test below refuses it first. The
    // other tests refuse fractions and values outside the type's range: for qint16, 2.5 and 40000
    // fail, while -32768 passes.
    const double number = value.toDouble(std::nan(""));
    if (!value.isDouble() || std::trunc(number) != number ||
        number < double(std::numeric_limits<T>::min()) ||
        number > double(std::numeric_limits<T>::max()))
        throw DescriptionError{QStringLiteral("%1: not a whole number within %2..%3")
                                   .arg(what)
                                   .arg(std::numeric_limits<T>::min())
                                   .arg(std::numeric_limits<T>::max())};
    return T(number);
}

void setField(ZAVRecord& record, const QString& name, const QJsonValue& value) {
    // The allowed range is by offset in the record: from crHeadRGB to uidSpectacles inclusive.
    // Anything before that (the header) or after it is refused.
    const ZAVField* field = findZAVField(name.toStdString());
    if (!field)
        throw DescriptionError{QStringLiteral("fields: no record field is named %1").arg(name)};
    // The header and everything after uidSpectacles belong to the writer.
    const int first = findZAVField("crHeadRGB")->offset;
    const int last = findZAVField("uidSpectacles")->offset;
    if (field->offset < first || field->offset > last)
        throw DescriptionError{QStringLiteral("fields: %1 is written by the writer").arg(name)};
    const QString what = QStringLiteral("fields: ") + name;
    // Numbers go through wholeNumber, texts must be JSON strings. A field of any other member type
    // is left as it was.
    if (auto m = std::get_if<qint16 ZAVRecord::*>(&field->member)) {
        record.** m = wholeNumber<qint16>(value, what);
    } else if (auto m = std::get_if<qint32 ZAVRecord::*>(&field->member)) {
        record.** m = wholeNumber<qint32>(value, what);
    } else if (auto m = std::get_if<QString ZAVRecord::*>(&field->member)) {
        if (!value.isString())
            throw DescriptionError{what + QStringLiteral(": not a string")};
        record.** m = value.toString();
    }
}

EditorPoints points(const QJsonValue& value, const QString& view) {
    const QString what = QStringLiteral("points: ") + view;
    // A missing or null list gives a view with no points.
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isArray())
        throw DescriptionError{what + QStringLiteral(": not a list")};
    EditorPoints result;
    for (const QJsonValue& entry : value.toArray()) {
        const QJsonArray fields = entry.toArray();
        // The entry must be a four-element list with numeric x and y; uidID and nTag are checked
        // as whole numbers below. Every point built here is marked visible.
        if (!entry.isArray() || fields.size() != 4 || !fields[1].isDouble() ||
            !fields[2].isDouble())
            throw DescriptionError{what + QStringLiteral(": each point is [uidID, x, y, nTag]")};
        VisualFeaturePoint point;
        point.uidID = wholeNumber<qint32>(fields[0], what + QStringLiteral(" uidID"));
        point.posx = float(fields[1].toDouble());
        point.posY = float(fields[2].toDouble());
        point.nTag = wholeNumber<qint16>(fields[3], what + QStringLiteral(" nTag"));
        point.bVisible = true;
        result.append(point);
    }
    return result;
}

// Reads the photograph of a view, when the description names one.
void readPhotograph(const QJsonValue& value, const QString& view, const QDir& folder,
                    PictureFile& picture) {
    if (value.isUndefined() || value.isNull())
        return;
    if (!value.isString())
        throw DescriptionError{view + QStringLiteral(": not a file name or null")};
    // Whether the read failed is judged by the picture being empty, not by the status; the status
    // is only shown in the error. A relative name is resolved inside the description's folder, and
    // an absolute one is used as given.
    const int32_t status = picture.ReadJPEG(folder.filePath(value.toString()));
    if (picture.Empty_())
        throw DescriptionError{QStringLiteral("%1: %2 is not a readable JPEG (status %3)")
                                   .arg(view, value.toString())
                                   .arg(status)};
}

} // namespace

ZavBuildResult buildZavFile(const QByteArray& descriptionJson, const QString& descriptionFolder,
                            const QString& out) {
    ZavBuildResult result;
    PictureFile front, profile;
    const PictureFilePhotograph frontHolder(front), profileHolder(profile);
    ZAVAcquisition acquisition;
    try {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(descriptionJson, &parseError);
        if (!document.isObject())
            throw DescriptionError{QStringLiteral("not a JSON object: ") +
                                   parseError.errorString()};
        const QJsonObject description = document.object();
        // Any key outside the five known ones rejects the whole description, so a misspelt key
        // cannot be silently ignored.
        for (const QString& key : description.keys()) {
            static const QStringList known{"fields", "front", "profile", "rightProfile", "points"};
            if (!known.contains(key))
                throw DescriptionError{QStringLiteral("unknown key %1").arg(key)};
        }
        if (!description.value("fields").isUndefined() && !description.value("fields").isObject())
            throw DescriptionError{QStringLiteral("fields: not an object")};
        const QJsonObject fields = description.value("fields").toObject();
        for (auto it = fields.begin(); it != fields.end(); ++it)
            setField(acquisition.record, it.key(), it.value());

        const QJsonValue right = description.value("rightProfile");
        if (!right.isUndefined() && !right.isBool())
            throw DescriptionError{QStringLiteral("rightProfile: not true or false")};
        // An absent rightProfile reads as true.
        acquisition.RightProfile = right.toBool(true);

        const QJsonValue pointLists = description.value("points");
        if (!pointLists.isUndefined() && !pointLists.isObject())
            throw DescriptionError{QStringLiteral("points: not an object")};
        for (const QString& key : pointLists.toObject().keys()) {
            if (key != "front" && key != "profile")
                throw DescriptionError{QStringLiteral("points: unknown view %1").arg(key)};
        }
        // When "points" is absent, indexing the undefined value gives undefined, so both views get
        // empty lists.
        acquisition.front.points = points(pointLists["front"], QStringLiteral("front"));
        acquisition.profile.points = points(pointLists["profile"], QStringLiteral("profile"));

        readPhotograph(description.value("front"), QStringLiteral("front"), descriptionFolder,
                       front);
        readPhotograph(description.value("profile"), QStringLiteral("profile"), descriptionFolder,
                       profile);
    } catch (const DescriptionError& error) {
        result.descriptionError = error.text;
        return result;
    }
    // The holders are attached only once every check has passed, just before the write.
    acquisition.front.photograph = &frontHolder;
    acquisition.profile.photograph = &profileHolder;

    int32_t detail = 0;
    const int32_t code = WriteZAVFile(out, acquisition, true, ZAVWriteMode::Save, detail);
    if (code == ZAVResult::Ok) {
        result.status = 0;
        return result;
    }
    // Produces "CODE heading/text", as zavtool check prints a load failure. Newlines in the text
    // become spaces so the result stays on one line, and status stays 1.
    result.saveFailure =
        QStringLiteral("%1 %2/%3")
            .arg(code)
            .arg(SaveErrorHeading(), SaveErrorText(code, detail).replace('\n', ' '));
    return result;
}

} // namespace stoupe
