/*
 * Fills a wizard window from resource libraries in passes: core pictures and texts go to controls
 * whose Tag holds a resource number, choice texts go to lists, colour lists or reference points,
 * and choice pictures go to head, hair and spectacles slots, no-choice pictures or the swatch map.
 * The BindingTarget supplies the controls and receives everything, SlotCounters track the next
 * free slot of each set, and the caller's swatch map is filled during the picture pass, then
 * handed to the colour controls.
 */
#include "resources/ResourceBinding.h"

#include "pictures/featurepoints/SharedPointState.h"
#include "resources/ExternalResources.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>

#include <optional>

namespace stoupe {

namespace {

QString tagOf(const QWidget* control) {
    return control->property("Tag").toString();
}

// A Tag that is a whole 32-bit number.
std::optional<qint32> tagNumber(const QString& tag) {
    // Surrounding spaces are ignored: " 12 " gives 12, while "12a" or an empty Tag gives nothing.
    bool ok = false;
    const qint32 number = tag.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

// Labels and images are both label widgets; the name's kind prefix tells them
// apart.
bool isImage(const QWidget* control) {
    return qobject_cast<const QLabel*>(control) && control->objectName().startsWith(u"img");
}

bool isLabel(const QWidget* control) {
    return qobject_cast<const QLabel*>(control) && control->objectName().startsWith(u"lbl");
}

// The number of a page Tag ":1002 zub_overview".
std::optional<qint32> pageNumber(const QString& tag) {
    // The appended space makes sure indexOf finds one, so ":1002 zub_overview" and ":1002" both
    // yield "1002"; a Tag without the leading colon yields nothing.
    const QString padded = tag + u' ';
    if (!padded.startsWith(u':'))
        return std::nullopt;
    return tagNumber(padded.mid(1, padded.indexOf(u' ') - 1));
}

void setPicture(QLabel* image, const QImage& picture) {
    // A null picture clears the label, so a later hasPicture check sees no picture.
    if (picture.isNull())
        image->clear();
    else
        image->setPixmap(QPixmap::fromImage(picture));
}

} // namespace

bool hasPicture(const QLabel* image) {
    return !image->pixmap().isNull();
}

ResourceBinding::ResourceBinding(BindingTarget& target, const Folders& folders,
                                 SharedPointState& points, SwatchMap& swatches)
    : m_target(target), m_folders(folders), m_points(points), m_swatches(swatches) {}

// Stops at the first failing pass; swatches are placed only after every pass has succeeded.
bool ResourceBinding::LoadResources(ImagingComponent* imaging) {
    if (bindCore(imaging) != 0)
        return false;
    if (!bindChoiceTexts())
        return false;
    // Reset so that a repeated LoadResources fills every slot set again from its first slot.
    m_counters = {};
    if (!bindChoicePictures(imaging))
        return false;
    placeSwatches();
    // The caller's map is emptied once the colour controls hold the swatches.
    m_swatches.clear();
    return true;
}

int ResourceBinding::bindCore(ImagingComponent* imaging) {
    const QDir language(m_folders.LanguageFolder);
    const QList<QWidget*> controls = m_target.controls();
    {
        // Scoped so that the picture library object is destroyed before the text library object is
        // created.
        ExternalResources pictures;
        if (!pictures.ResOpen(language.filePath(QLatin1String(GraphicalCore)), imaging))
            return 1;
        for (QWidget* control : controls) {
            const QString tag = tagOf(control);
            if (tag.isEmpty())
                continue;
            if (m_target.isPage(control)) {
                if (const auto number = pageNumber(tag)) {
                    const QImage picture = pictures.LoadPicture(*number);
                    if (!picture.isNull())
                        m_target.setPagePicture(control, QPixmap::fromImage(picture));
                }
            } else if (isImage(control)) {
                auto* image = static_cast<QLabel*>(control);
                if (const auto number = tagNumber(tag))
                    setPicture(image, pictures.LoadPicture(*number));
                // An image whose Tag is not a number keeps any picture it already had, and fails
                // here only when it has none.
                if (!hasPicture(image))
                    return 3;
            }
        }
    }

    ExternalResources texts;
    if (!texts.ResOpen(language.filePath(QLatin1String(TextCore))))
        return 1;
    // Second pass over the same controls: labels take texts, picture buttons take tooltips, and
    // other controls are left alone.
    for (QWidget* control : controls) {
        const auto number = tagNumber(tagOf(control));
        if (!number)
            continue;
        if (isLabel(control))
            static_cast<QLabel*>(control)->setText(texts.LoadText(*number));
        else if (m_target.isPictureButton(control))
            control->setToolTip(texts.LoadText(*number));
    }
    m_target.LoadSimpleStuff(texts.LoadText(MonthNamesText));
    return 0;
}

bool ResourceBinding::bindChoiceTexts() {
    ExternalResources texts;
    if (!texts.ResOpen(QDir(m_folders.LanguageFolder).filePath(QLatin1String(TextChoices))))
        return false;
    qint32 luid = 0;
    for (;;) {
        // EnumerateString sets luid to the next number; a value of zero or below ends the loop,
        // and only the library's end marker counts as success.
        const QString text = texts.EnumerateString(luid);
        if (luid <= 0)
            return luid == ExternalResources::EnumerationEnd;
        AllocateString(luid, text);
    }
}

bool ResourceBinding::bindChoicePictures(ImagingComponent* imaging) {
    ExternalResources pictures;
    // Falls back to the neutral folder when the language folder's choice picture library does not
    // open.
    if (!pictures.ResOpen(QDir(m_folders.LanguageFolder).filePath(QLatin1String(GraphicalChoices)),
                          imaging) &&
        !pictures.ResOpen(QDir(m_folders.NeutralFolder).filePath(QLatin1String(GraphicalChoices)),
                          imaging))
        return false;
    qint32 luid = 0;
    for (;;) {
        const QImage picture = pictures.EnumeratePics(luid);
        if (luid <= 0)
            return luid == ExternalResources::EnumerationEnd;
        AllocateGraphic(luid, picture);
    }
}

void ResourceBinding::placeSwatches() {
    using Colours = BindingTarget::ColourControl;
    // Each control takes the collection and returns what is left for the next one, hair before
    // spectacles.
    m_swatches = m_target.loadSwatches(Colours::Hair, m_swatches);
    m_swatches = m_target.loadSwatches(Colours::Spectacles, m_swatches);
    m_target.fitColourControls();
}

void ResourceBinding::AllocateString(qint32 luid, const QString& strValue) {
    using List = BindingTarget::ChoiceList;
    struct ListRange {
        qint32 first;
        qint32 last;
        List list;
    };
    // The ranges are inclusive: 41000 adds a Build choice and also sets the list's index data,
    // while 41001 only adds one.
    static constexpr ListRange lists[] = {{40000, 40499, List::Country},
                                          {41000, 41499, List::Build},
                                          {41500, 41999, List::UseFor},
                                          {42000, 42499, List::ShopFor},
                                          {42500, 42599, List::Gender}};
    for (const ListRange& range : lists) {
        if (luid < range.first || luid > range.last)
            continue;
        m_target.addChoice(range.list, strValue, luid);
        if (luid == range.first)
            m_target.setChoiceIndexData(range.list, luid);
        return;
    }
    // Every number outside the five list ranges, other than 13102 and 13103, is added as a
    // reference point.
    if (luid == 13102)
        m_target.setColourList(BindingTarget::ColourControl::Hair, strValue);
    else if (luid == 13103)
        m_target.setColourList(BindingTarget::ColourControl::Spectacles, strValue);
    else
        m_points.appendReferencePoint(luid, strValue);
}

void ResourceBinding::AllocateGraphic(qint32 luid, const QImage& pic) {
    using Set = BindingTarget::SlotSet;
    using None = BindingTarget::NoChoice;
    enum class Kind { Slot, NoChoice, Swatch };
    // A slot range fills the next free slot of its set with the picture and
    // the choice's number (less the twin offset) as Tag; pictures beyond the
    // last slot are dropped.
    struct GraphicRange {
        qint32 first;
        qint32 last;
        Kind kind;
        Set set;
        None none;
        qint32 tagOffset;
        qint16 SlotCounters::*counter;
    };
    // The first containing range wins, and the ranges do not overlap. The twin offset gives a
    // female slot its male twin's Tag: 2605 fills a HairF slot tagged 105, and 11105 fills a
    // SpectaclesF slot tagged 9105. Numbers in no range are dropped.
    static constexpr GraphicRange ranges[] = {
        {5100, 9099, Kind::Slot, Set::Heads, {}, 0, &SlotCounters::heads},
        {100, 100, Kind::NoChoice, {}, None::Hair, 0, nullptr},
        {101, 2599, Kind::Slot, Set::Hair, {}, 0, &SlotCounters::hair},
        {2600, 2600, Kind::NoChoice, {}, None::HairF, 0, nullptr},
        {2601, 5099, Kind::Slot, Set::HairF, {}, 2500, &SlotCounters::hairF},
        {9100, 9100, Kind::NoChoice, {}, None::Spectacles, 0, nullptr},
        {9101, 11099, Kind::Slot, Set::Spectacles, {}, 0, &SlotCounters::specs},
        {11100, 11100, Kind::NoChoice, {}, None::SpectaclesF, 0, nullptr},
        {11101, 13099, Kind::Slot, Set::SpectaclesF, {}, 2000, &SlotCounters::specsF},
        {13100, 13299, Kind::Swatch, {}, {}, 0, nullptr},
    };
    for (const GraphicRange& range : ranges) {
        if (luid < range.first || luid > range.last)
            continue;
        switch (range.kind) {
        case Kind::Slot: {
            // The member pointer picks this set's own counter from m_counters.
            qint16& counter = m_counters.*range.counter;
            const QList<QLabel*> set = m_target.slotSet(range.set);
            if (counter >= set.size())
                return;
            QLabel* slot = set[counter];
            setPicture(slot, pic);
            slot->setProperty("Tag", QString::number(luid - range.tagOffset));
            ++counter;
            return;
        }
        case Kind::NoChoice:
            setPicture(m_target.noChoicePicture(range.none), pic);
            return;
        case Kind::Swatch:
            // Keyed by a space followed by the number, e.g. " 13150" for 13150.
            m_swatches.insert(u' ' + QString::number(luid), pic);
            return;
        }
    }
}

// Errors are 1 for unequal sizes, 3 when only one twin has a picture and 4 for differing Tags;
// only the first disagreement is reported.
bool CheckChoicePairs(const QList<QLabel*>& first, const QList<QLabel*>& second,
                      const QString& name, const MessageShower& showMessage) {
    if (first.size() != second.size()) {
        showMessage(
            QStringLiteral("Program Error"),
            QStringLiteral("Internal Error: Inconsistency in %1 Allocation (error 1).").arg(name));
        return true;
    }
    for (qsizetype i = 0; i < first.size(); ++i) {
        int error = 0;
        if (hasPicture(first[i]) != hasPicture(second[i]))
            error = 3;
        else if (tagOf(first[i]) != tagOf(second[i]))
            error = 4;
        if (error != 0) {
            showMessage(
                QStringLiteral("Missing or Invalid Resource File"),
                QStringLiteral(
                    "Inconsistency in Resource files (%1 setup error %2). Try reinstalling.")
                    .arg(name)
                    .arg(error));
            return true;
        }
    }
    return false;
}

} // namespace stoupe
