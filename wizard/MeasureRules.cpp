/*
 * Rules for the measurement lists: switching between metric and imperial, the default measures,
 * reading the gender list and building the month names. A conversion first reads the selected
 * number, then sets the list's new limits, and only then selects the converted value. Height spans
 * two lists, feet and inches, in imperial but only the first list in metric.
 */
#include "wizard/MeasureRules.h"

#include "controls/LeadingNumber.h"
#include "controls/PrettyListModel.h"

#include <cmath>

namespace stoupe {

namespace {

constexpr double CmPerInch = 2.54;

// Metric ends of the lists; the imperial ends are these divided by 2.54.
struct Range {
    int low;
    int high;
};
constexpr Range HeightCm{50, 250};
constexpr Range WaistCm{20, 450};
constexpr Range ChestCm{20, 350};
constexpr Range LegCm{10, 200};
constexpr Range HipCm{20, 450};

qint16 nearest(double value) {
    // The value is rounded to the nearest whole number, with halves going to the even neighbour
    // under the default rounding mode.
    return qint16(std::nearbyint(value));
}

// The number of the selected item, or -1 when none is selected.
double selectedNumber(const PrettyListModel& list) {
    const int index = list.ListIndex();
    // The number is read from the front of the selected item's text.
    return index < 0 ? -1 : leadingNumber(list.List(index));
}

// f scales the limits; c converts the selected value.
void convertList(PrettyListModel& list, Range cm, double f, double c) {
    const double v = selectedNumber(list);
    // Example: waist in imperial gives 20 / 2.54 = 7.87, rounded to 8, and 450 / 2.54 = 177.2,
    // rounded to 177.
    list.SetLimits(nearest(f * cm.low), nearest(f * cm.high));
    // With nothing selected only the limits change.
    if (v != -1)
        list.SetIndex(float(v * c));
}

} // namespace

void LoadMeasures(const MeasureLists& lists, bool imperial) {
    const double f = imperial ? 1 / CmPerInch : 1;
    // Going to imperial divides the selection by 2.54; going back to metric multiplies it.
    const double c = imperial ? 1 / CmPerInch : CmPerInch;
    if (imperial) {
        const double v = selectedNumber(lists.feetCms);
        // The feet list runs from 50 / 2.54 / 12 = 1.64, rounded to 2, up to 250 / 2.54 / 12 =
        // 8.2, rounded to 8.
        lists.feetCms.SetLimits(nearest(f * HeightCm.low / 12), nearest(f * HeightCm.high / 12));
        if (v != -1) {
            // Example: 180 cm gives 70.87, rounded to 71 inches, which splits into 5 feet and 11
            // inches.
            const long t = std::lrint(v * c);
            lists.feetCms.SetIndex(float(t / 12));
            lists.inches.SetIndex(float(t % 12));
        }
    } else {
        const double feet = selectedNumber(lists.feetCms);
        const int inchIndex = lists.inches.ListIndex();
        // A height with no inches chosen counts 0 inches.
        const double inches = inchIndex < 0 ? 0 : leadingNumber(lists.inches.List(inchIndex));
        // Example: 5 feet 11 inches makes 71 inches, and 71 × 2.54 = 180.34 selects near 180 cm.
        const double v = feet * 12 + inches;
        lists.feetCms.SetLimits(qint16(HeightCm.low), qint16(HeightCm.high));
        if (v > 0)
            lists.feetCms.SetIndex(float(v * CmPerInch));
        // Metric height uses the first list only, so the inches list is cleared.
        lists.inches.choose(PrettyListModel::None);
    }
    convertList(lists.waist, WaistCm, f, c);
    convertList(lists.chest, ChestCm, f, c);
    convertList(lists.leg, LegCm, f, c);
    convertList(lists.hip, HipCm, f, c);
}

void DefaultMeasures(const MeasureLists& lists, int gender, bool imperial) {
    const bool male = gender == 1;
    const double k = imperial ? 1 : CmPerInch;
    lists.build.SetIndexData(0);
    // The default height is 5 feet 8 inches for men and 5 feet 6 for women; metric selects (60 +
    // 8) × 2.54 = 172.72.
    const int inches = male ? 8 : 6;
    if (imperial) {
        lists.feetCms.SetIndex(5);
        lists.inches.SetIndex(float(inches));
    } else {
        lists.feetCms.SetIndex(float((60 + inches) * CmPerInch));
    }
    lists.waist.SetIndex(float(k * (male ? 32 : 28)));
    lists.chest.SetIndex(float(k * 36));
    lists.leg.SetIndex(float(k * 32));
    lists.hip.SetIndex(float(k * 38));
}

qint16 Gender(const PrettyListModel& genderList, bool zeroOK) {
    const int selected = genderList.ListIndex();
    // With three items, the first entry names no gender, so the index is the gender itself; with
    // two items, the index is shifted up by one.
    const int a = genderList.ListCount() == 3 ? selected : selected + 1;
    // zeroOK lets an empty selection give 0 instead of the default 1.
    if (selected < 0 && zeroOK)
        return 0;
    return qint16(a > 0 ? a : 1);
}

bool GenderChosen(const PrettyListModel& genderList) {
    const int selected = genderList.ListIndex();
    if (selected < 0)
        return false;
    return !(genderList.ListCount() == 3 && selected == 0);
}

QStringList MonthItems(const QString& monthNames) {
    const QStringList names = monthNames.split(QLatin1Char(','));
    QStringList items;
    bool numbers = false;
    for (int month = 1; month <= 12; ++month) {
        const QString name = month > names.size() ? QString() : names[month - 1].trimmed();
        // Once a name is missing, that month and every later one use numbers: "A,B" gives A, B, 3
        // … 12.
        if (name.isEmpty())
            numbers = true;
        items << (numbers ? QString::number(month) : name);
    }
    return items;
}

} // namespace stoupe
