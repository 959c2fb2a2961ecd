#pragma once

#include <QString>

namespace stoupe {

// The Next rules of the personal and physical details pages, and the short
// hint that names the first field still keeping Next closed.

enum class PersonalField {
    None,
    FirstName,
    LastName,
    NickName,
    Email,
    BirthDay,
    BirthMonth,
    BirthYear,
    Gender,
    Country
};

struct PersonalEntry {
    QString firstName;
    QString lastName;
    QString nickName;
    QString email;
    bool day = false;
    bool month = false;
    bool year = false;
    bool gender = false; // an entry that names a gender
    bool country = false;
};

// The first field, in the page's order, that keeps Next closed; None when
// the page is complete.
PersonalField firstMissing(const PersonalEntry& entry);
QString hintFor(PersonalField field, const PersonalEntry& entry);

enum class PhysicalField { None, Build, Height, Inches, Chest, Waist, Leg, Hip };

struct PhysicalEntry {
    bool build = false;
    bool height = false; // feet or centimetres
    bool inches = false;
    bool chest = false;
    bool waist = false;
    bool leg = false;
    bool hip = false;
    int gender = 1;       // the leg counts for a male (1), the hip otherwise
    bool imperial = true; // the inches of the height count only in inches
};

PhysicalField firstMissing(const PhysicalEntry& entry);
QString hintFor(PhysicalField field);

} // namespace stoupe
