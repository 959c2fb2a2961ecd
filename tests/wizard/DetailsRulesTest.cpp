/*
 * Tests the rules behind the details pages on bare PrettyListModel lists, with no widgets or
 * windows. The rules covered are unit conversion of height and body measures, defaults by gender
 * and units, gender codes, month item text, the first-missing-field gates and the wig grid's
 * scroll arithmetic. Measures binds seven lists into a MeasureLists and sets them up in inches as
 * the page starts, converting to centimetres when asked. Table-driven cases use SCOPED_TRACE so a
 * failure names its row.
 */
#include "controls/PrettyListModel.h"
#include "wizard/DetailsGates.h"
#include "wizard/GridScroll.h"
#include "wizard/MeasureRules.h"

#include <gtest/gtest.h>

namespace stoupe {
namespace {

QString shown(const PrettyListModel& list) {
    return list.ListIndex() < 0 ? QStringLiteral("-") : list.List(list.ListIndex());
}

// lists is declared after the seven models, so they are constructed before it is initialised from
// them.
struct Measures {
    PrettyListModel build, feetCms, inches, chest, waist, leg, hip;
    MeasureLists lists{build, feetCms, inches, chest, waist, leg, hip};

    // As the page is set up at load: inches 0..11, the lists in inches.
    explicit Measures(bool imperial = true) {
        build.AddItemAndData(QStringLiteral("Slim"), 41001);
        build.AddItemAndData(QStringLiteral("*Average"), 41002);
        inches.SetLimits(0, 11);
        // A metric setup is reached by loading the inch lists first and then converting, so the
        // centimetre lists always come from a prior inch state.
        LoadMeasures(lists, true);
        if (!imperial)
            LoadMeasures(lists, false);
    }
    QString height() const { return shown(feetCms) + QLatin1Char('/') + shown(inches); }
};

TEST(MeasureRules, HeightAndMeasuresConvertBetweenUnits) {
    const struct {
        const char* name;
        bool fromImperial;
        float height, inches, waist;
        const char* heightAfter;
        const char* waistAfter;
    } rows[] = {
        {"5 ft 8 in to cm", true, 5, 8, 32, "172/-", "81"},
        {"182 cm to ft", false, 182, -1, 81, "6/0", "31"},
        {"50 cm: no feet, 8 in", false, 50, -1, 450, "-/8", "177"},
        {"no height stays none", false, -1, -1, -1, "-/-", "-"},
        {"31 in waist gives 78 cm", true, 6, 0, 31, "182/-", "78"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Measures m(row.fromImperial);
        // A value of -1 in a row leaves that list unselected. SetIndex picks an item by its value;
        // for example, waist 30 shows "30" in the acquisition test.
        if (row.height >= 0)
            m.feetCms.SetIndex(row.height);
        if (row.inches >= 0)
            m.inches.SetIndex(row.inches);
        if (row.waist >= 0)
            m.waist.SetIndex(row.waist);
        // Each row is converted to the other unit. Examples: 182 cm / 2.54 = 71.65 rounds to 72
        // in, which is 6/0. 50 cm is 19.7, or 20 in, so 1 ft 8 in, and with no 1 in the feet list
        // the feet show "-". Waist 81 cm gives 31.9, taken down to 31. 6 ft 0 in is 182.88 cm,
        // shown as 182.
        LoadMeasures(m.lists, !row.fromImperial);
        EXPECT_EQ(m.height(), QString::fromLatin1(row.heightAfter));
        EXPECT_EQ(shown(m.waist), QString::fromLatin1(row.waistAfter));
    }
}

TEST(MeasureRules, RoundTripAndListEnds) {
    Measures m;
    m.feetCms.SetIndex(5);
    m.inches.SetIndex(8);
    LoadMeasures(m.lists, false);
    // 172 cm converts back as 67.7 in, rounded to 68, which is 5 ft 8 in, so the round trip
    // returns the start.
    LoadMeasures(m.lists, true);
    EXPECT_EQ(m.height(), QStringLiteral("5/8"));
    // Imperial ends are the metric ends over 2.54, rounded.
    EXPECT_EQ(m.feetCms.List(0), QStringLiteral("2"));
    EXPECT_EQ(m.feetCms.List(m.feetCms.ListCount() - 1), QStringLiteral("8"));
    EXPECT_EQ(m.waist.List(0), QStringLiteral("8"));
    EXPECT_EQ(m.waist.List(m.waist.ListCount() - 1), QStringLiteral("177"));
    EXPECT_EQ(m.leg.List(m.leg.ListCount() - 1), QStringLiteral("79"));
    LoadMeasures(m.lists, false);
    EXPECT_EQ(m.chest.List(0), QStringLiteral("20"));
    EXPECT_EQ(m.chest.List(m.chest.ListCount() - 1), QStringLiteral("350"));
    // In centimetres the inches list has no selection.
    EXPECT_EQ(m.inches.ListIndex(), PrettyListModel::None);
}

TEST(MeasureRules, DefaultsByGenderAndUnits) {
    const struct {
        int gender;
        bool imperial;
        const char* expected; // height, waist, chest, leg, hip
    } rows[] = {
        {1, true, "5/8 32 36 32 38"},
        {2, true, "5/6 28 36 32 38"},
        {1, false, "172/- 81 91 81 96"},
        {2, false, "167/- 71 91 81 96"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.gender << (row.imperial ? " in" : " cm"));
        Measures m(row.imperial);
        DefaultMeasures(m.lists, row.gender, row.imperial);
        const QString got =
            QStringList{m.height(), shown(m.waist), shown(m.chest), shown(m.leg), shown(m.hip)}
                .join(QLatin1Char(' '));
        EXPECT_EQ(got, QString::fromLatin1(row.expected));
        // The build item added as "*Average" is selected as the default and shown without its
        // star.
        EXPECT_EQ(shown(m.build), QStringLiteral("Average")); // the list's default
    }
}

TEST(MeasureRules, GenderCodeAndWhetherOneWasChosen) {
    const struct {
        int items;
        int selected;
        int zeroOk, strict;
        bool chosen;
    } rows[] = {
        {3, -1, 0, 1, false}, {3, 0, 1, 1, false}, {3, 1, 1, 1, true}, {3, 2, 2, 2, true},
        {2, -1, 0, 1, false}, {2, 0, 1, 1, true},  {2, 1, 2, 2, true}, {4, 3, 4, 4, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.items << " items, selected " << row.selected);
        PrettyListModel list;
        for (int i = 0; i < row.items; ++i)
            list.AddItemAndData(QStringLiteral("g%1").arg(i), 42500 + i);
        list.choose(row.selected);
        EXPECT_EQ(Gender(list, true), row.zeroOk);
        EXPECT_EQ(Gender(list, false), row.strict);
        EXPECT_EQ(GenderChosen(list), row.chosen);
    }
}

TEST(MeasureRules, MonthNamesWithGapsShowNumbers) {
    // Names after the fifth are missing, so months 6 to 12 show their numbers.
    EXPECT_EQ(
        MonthItems(QStringLiteral("Jan,Feb,Mar,Apr,May")),
        (QStringList{"Jan", "Feb", "Mar", "Apr", "May", "6", "7", "8", "9", "10", "11", "12"}));
    // An empty name is replaced by its month number.
    EXPECT_EQ(MonthItems(QStringLiteral("Jan,,Mar")).mid(0, 3), (QStringList{"Jan", "2", "3"}));
    EXPECT_EQ(MonthItems(QString()).first(), QStringLiteral("1"));
}

TEST(DetailsGates, PersonalDetailsNameTheFirstMissingField) {
    PersonalEntry entry{QStringLiteral("Ann"),
                        QStringLiteral("Lee"),
                        QStringLiteral("Annie"),
                        QStringLiteral("a@b.cd"),
                        true,
                        true,
                        true,
                        true,
                        true};
    EXPECT_EQ(firstMissing(entry), PersonalField::None);
    entry.email = QStringLiteral("a@bcd");
    // "a@bcd" has no dot after the @.
    EXPECT_EQ(firstMissing(entry), PersonalField::Email);
    EXPECT_EQ(hintFor(PersonalField::Email, entry),
              QStringLiteral("Please check your e-mail address"));
    entry.gender = false;
    entry.lastName.clear();
    // With both the last name and the gender missing, the last name is reported, since it is
    // checked earlier.
    EXPECT_EQ(firstMissing(entry), PersonalField::LastName);
    entry.lastName = QStringLiteral("Lee");
    entry.email = QStringLiteral("a@b.cd");
    EXPECT_EQ(firstMissing(entry), PersonalField::Gender);
}

TEST(DetailsGates, PhysicalDetailsCountTheGendersMeasureAndInchesOnlyInInches) {
    PhysicalEntry entry{true, true, false, true, true, true, false, 1, false};
    // The inches are false here, but in metric they are not checked.
    EXPECT_EQ(firstMissing(entry), PhysicalField::None); // metric: inches do not count
    entry.imperial = true;
    EXPECT_EQ(firstMissing(entry), PhysicalField::Inches);
    entry.inches = true;
    entry.gender = 2;
    // With gender 2 the hip is required and the leg is not.
    EXPECT_EQ(firstMissing(entry), PhysicalField::Hip); // the leg does not count for her
    entry.hip = true;
    entry.leg = false;
    EXPECT_EQ(firstMissing(entry), PhysicalField::None);
}

TEST(GridScroll, SevenStepsDownReachTheEndAndShowingAChosenSlot) {
    // The scroll range is the content height of 470 less the view height of 262, which is 208.
    const int range = 470 - 262;
    int top = 0;
    QList<int> tops;
    for (int i = 0; i < 7; ++i)
        tops << (top = GridScroll::stepped(top, range, GridScroll::Down));
    EXPECT_EQ(tops, (QList<int>{-30, -60, -90, -120, -150, -180, -208}));
    EXPECT_FALSE(GridScroll::downEnabled(top, range));
    EXPECT_TRUE(GridScroll::upEnabled(top));
    // Up from -10 stops at 0, and Refresh keeps the position as it is.
    EXPECT_EQ(GridScroll::stepped(-10, range, GridScroll::Up), 0);
    EXPECT_EQ(GridScroll::stepped(-10, range, GridScroll::Refresh), -10);
    // A bottom-row hair slot (top 360, height 110) from the start: its bottom meets the view's.
    EXPECT_EQ(GridScroll::showing(0, 262, 360, 110), -(470 - 262));
    EXPECT_EQ(GridScroll::showing(-208, 262, 0, 110), 0);    // above the view
    // At top -30 the view shows content 30 to 292, and the slot at 120 to 230 fits, so nothing
    // moves.
    EXPECT_EQ(GridScroll::showing(-30, 262, 120, 110), -30); // already in view
}

} // namespace
} // namespace stoupe
