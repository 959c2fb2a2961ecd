#pragma once

#include <QStringList>

namespace stoupe {

class PrettyListModel;

// The measure lists of the physical details page, as the rules see them: the
// lists' models, whose selections the page's controls show.
struct MeasureLists {
    PrettyListModel& build;
    PrettyListModel& feetCms; // feet (inches) or centimetres (metric) of the height
    PrettyListModel& inches;  // inches of the height; unused in metric
    PrettyListModel& chest;
    PrettyListModel& waist;
    PrettyListModel& leg;
    PrettyListModel& hip;
};

// Rebuilds the measure lists for the unit system and converts what was
// chosen. Conversions round down to a whole list item (81 cm gives 31 in, and
// 31 in gives 78 cm); the height goes through whole inches, rounded to the
// nearest (ties to even), so 5 ft 8 in gives 172 cm and 172 cm gives 5 ft 8 in.
void LoadMeasures(const MeasureLists& lists, bool imperial);

// The default build and measures for a gender (1 male): 5 ft 8 in, waist 32,
// chest 36, leg 32, hip 38 inches for a male; 5 ft 6 in and waist 28
// otherwise; in centimetres the same times 2.54, rounded down.
void DefaultMeasures(const MeasureLists& lists, int gender, bool imperial);

// The gender code read from the gender list: a three-item list opens with a
// leading entry that names no gender. 1 male, 2 female; 0 only when nothing
// is chosen and zeroOK.
qint16 Gender(const PrettyListModel& genderList, bool zeroOK);
// Whether the user has chosen an entry that names a gender (not the leading
// "Please choose" entry of a three-item list, and not nothing).
bool GenderChosen(const PrettyListModel& genderList);

// The twelve items of the month list from the comma-separated names: from the
// first missing or empty name on, months show their numbers.
QStringList MonthItems(const QString& monthNames);

} // namespace stoupe
