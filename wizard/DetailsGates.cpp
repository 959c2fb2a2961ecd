/*
 * Finds the first field of the personal or physical details page that still keeps Next closed,
 * checking in the page's fixed order and returning only the first failure. It then maps that field
 * to the hint text shown. The email must pass IsEmail; the date parts, gender, country and
 * measures are plain flags.
 */
#include "wizard/DetailsGates.h"

#include "transfer/UploadHelpers.h"

namespace stoupe {

PersonalField firstMissing(const PersonalEntry& entry) {
    if (entry.firstName.isEmpty())
        return PersonalField::FirstName;
    if (entry.lastName.isEmpty())
        return PersonalField::LastName;
    if (entry.nickName.isEmpty())
        return PersonalField::NickName;
    // A non-empty address can still fail here; hintFor then asks the user to check it rather than
    // enter it.
    if (!IsEmail(entry.email))
        return PersonalField::Email;
    if (!entry.day)
        return PersonalField::BirthDay;
    if (!entry.month)
        return PersonalField::BirthMonth;
    if (!entry.year)
        return PersonalField::BirthYear;
    if (!entry.gender)
        return PersonalField::Gender;
    if (!entry.country)
        return PersonalField::Country;
    return PersonalField::None;
}

QString hintFor(PersonalField field, const PersonalEntry& entry) {
    switch (field) {
    // None leaves the switch and returns an empty string.
    case PersonalField::None:
        break;
    case PersonalField::FirstName:
        return QStringLiteral("Please enter your first name");
    case PersonalField::LastName:
        return QStringLiteral("Please enter your last name");
    case PersonalField::NickName:
        return QStringLiteral("Please enter a nick name");
    case PersonalField::Email:
        return entry.email.isEmpty() ? QStringLiteral("Please enter your e-mail address")
                                     : QStringLiteral("Please check your e-mail address");
    case PersonalField::BirthDay:
    // All three date parts share one hint.
    case PersonalField::BirthMonth:
    case PersonalField::BirthYear:
        return QStringLiteral("Please choose your date of birth");
    case PersonalField::Gender:
        return QStringLiteral("Please choose your gender");
    case PersonalField::Country:
        return QStringLiteral("Please choose your country");
    }
    return {};
}

PhysicalField firstMissing(const PhysicalEntry& entry) {
    if (!entry.build)
        return PhysicalField::Build;
    if (!entry.height)
        return PhysicalField::Height;
    // Inches are required only for imperial entry. With imperial set, height set and inches unset,
    // the result is Inches; in metric, the height alone is enough.
    if (entry.imperial && !entry.inches)
        return PhysicalField::Inches;
    if (!entry.chest)
        return PhysicalField::Chest;
    if (!entry.waist)
        return PhysicalField::Waist;
    // A gender of 1 requires the leg and skips the hip. Any other value, 0 included, requires the
    // hip instead. For example, gender 2 with no leg but a hip gives None.
    if (entry.gender == 1 && !entry.leg)
        return PhysicalField::Leg;
    if (entry.gender != 1 && !entry.hip)
        return PhysicalField::Hip;
    return PhysicalField::None;
}

QString hintFor(PhysicalField field) {
    switch (field) {
    case PhysicalField::None:
        break;
    case PhysicalField::Build:
        return QStringLiteral("Please choose your build");
    case PhysicalField::Height:
    // The inches share the height's hint.
    case PhysicalField::Inches:
        return QStringLiteral("Please choose your height");
    case PhysicalField::Chest:
        return QStringLiteral("Please choose your chest size");
    case PhysicalField::Waist:
        return QStringLiteral("Please choose your waist size");
    case PhysicalField::Leg:
        return QStringLiteral("Please choose your inside leg");
    case PhysicalField::Hip:
        return QStringLiteral("Please choose your hip size");
    }
    return {};
}

} // namespace stoupe
