/*
 * Tests PrettyListModel's list rules without any widget, then ucPrettyControl shown in a real
 * window. The model tests cover numeric ranges, default and favourite items, the separator row,
 * value searches, key stepping and first-letter search, each driven by a table of cases checked
 * one row at a time. The widget tests use a fixture that shows its window before every test, and
 * they check that the text box, combo box and arrow keep in step with the choice and that each
 * choice raises Change.
 */
#include "controls/ucPrettyControl.h"
#include "controls/PrettyListModel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace stoupe;

namespace {

// Collects every row's text in row order, separator and favourite copies included, so a whole list
// can be compared in one expectation.
QStringList texts(const PrettyListModel& list) {
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i)
        out << list.List(i);
    return out;
}

// The row count is the span plus one in either direction: 0..11 gives 12 rows and 2001 down to
// 1900 gives 102. The "!Fav" item added first is thrown away, so no favourites, default or choice
// remain.
TEST(PrettyListModel, SetLimitsFillsConsecutiveNumbers) {
    const struct {
        qint16 top, bottom;
        int count;
        const char *first, *last;
    } cases[] = {{1, 31, 31, "1", "31"},
                 {0, 11, 12, "0", "11"},
                 {2001, 1900, 102, "2001", "1900"},
                 {5, 5, 1, "5", "5"}};
    for (const auto& c : cases) {
        PrettyListModel list;
        list.AddItemAndData("!Fav", 1);
        list.SetLimits(c.top, c.bottom);
        EXPECT_EQ(list.ListCount(), c.count);
        EXPECT_EQ(list.List(0), c.first);
        EXPECT_EQ(list.List(c.count - 1), c.last);
        EXPECT_EQ(list.TopCount(), -1);
        EXPECT_EQ(list.DefaultIndex(), -1);
        EXPECT_EQ(list.ListIndex(), -1);
    }
}

// Item i reads 50 + i. The value 172.72 lands on 172 at index 122, 49 is below every item so
// nothing is chosen, 300 clamps to 250 at index 200, and 50.99 truncates to 50 at index 0.
TEST(PrettyListModel, SetIndexPicksTheLargestItemNotAboveTheValue) {
    PrettyListModel list;
    list.SetLimits(50, 250);
    const struct {
        float value;
        int index;
    } cases[] = {{172.72f, 122}, {49, -1}, {300, 200}, {50, 0}, {50.99f, 0}};
    for (const auto& c : cases) {
        list.SetIndex(c.value);
        EXPECT_EQ(list.ListIndex(), c.index) << c.value;
    }
    list.SetIndex(172.72f);
    // The shown text is the chosen item's own text, not the value passed in.
    EXPECT_EQ(list.ShownText(), "172");
}

TEST(PrettyListModel, DefaultItemIsSelectedAndFallenBackTo) {
    PrettyListModel list;
    list.AddItemAndData("A", 1);
    // A leading "*" marks the default and is stripped from the text, and adding a default also
    // chooses it.
    list.AddItemAndData("*B", 2);
    EXPECT_EQ(texts(list), QStringList({"A", "B"}));
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.DefaultIndex(), 1);
    EXPECT_EQ(list.ShownText(), "B");
    list.setListIndex(0);
    // No item is at or below -1, so with a default present the choice falls back to it instead of
    // becoming -1 as in the previous test.
    list.SetIndex(-1); // every text reads as 0
    EXPECT_EQ(list.ListIndex(), 1);
    list.setListIndex(0);
    // An exact data search that finds nothing falls back to the default in the same way.
    list.SetIndexData(99, true);
    EXPECT_EQ(list.ListIndex(), 1);
    // Indices outside the rows, on either side, read as data 0.
    EXPECT_EQ(list.ItemData(-1), 0);
    EXPECT_EQ(list.ItemData(2), 0);
    EXPECT_EQ(list.ItemData(1), 2);
}

TEST(PrettyListModel, FavouritesSitAboveASeparator) {
    PrettyListModel list;
    list.AddItemAndData("!United", 40010);
    list.AddItemAndData("Other", 40020);
    // A leading "!" copies the item above a separator row and also keeps it in the full list
    // below, so "United" appears twice and both copies carry 40010.
    EXPECT_EQ(texts(list), QStringList({"United", "---------", "United", "Other"}));
    EXPECT_EQ(list.TopCount(), 1);
    EXPECT_EQ(list.ItemData(0), 40010);
    EXPECT_EQ(list.ItemData(2), 40010);

    const struct {
        qint32 value;
        bool exact;
        int index;
    } cases[] = {{40010, false, 0}, {40015, false, 2},  {40015, true, -1},
                 {40020, true, 3},  {40000, false, -1}, {50000, false, 3}};
    // An exact hit can land on the favourite copy at 0, while the nearest-below search for 40015
    // lands on the full-list copy at 2. 40000 is below everything and, with no default, chooses
    // nothing. 50000 takes the last row.
    for (const auto& c : cases) {
        list.SetIndexData(c.value, c.exact);
        EXPECT_EQ(list.ListIndex(), c.index) << c.value << " " << c.exact;
    }

    PrettyListModel two;
    two.AddItemAndData("!First", 1);
    // "*!" makes an item both default and favourite, and the default is then its copy at index 1
    // among the favourites.
    two.AddItemAndData("*!Second", 2);
    two.AddItemAndData("Third", 3);
    EXPECT_EQ(texts(two),
              QStringList({"First", "Second", "---------", "First", "Second", "Third"}));
    EXPECT_EQ(two.TopCount(), 2);
    EXPECT_EQ(two.DefaultIndex(), 1);
    EXPECT_EQ(two.ListIndex(), 1);
}

TEST(PrettyListModel, DataSearchWithoutFavouritesReachesItemZero) {
    PrettyListModel list;
    for (qint32 d : {10, 20, 30})
        list.AddItemAndData(QString::number(d), d);
    // Data 10 sits at row 0, so the search must include index zero and not stop above it. Then 25
    // falls to 20 at index 1.
    list.SetIndexData(10, true);
    EXPECT_EQ(list.ListIndex(), 0);
    list.SetIndexData(25);
    EXPECT_EQ(list.ListIndex(), 1);
}

TEST(PrettyListModel, TheDefaultFollowsItsItemWhenFavouritesArriveLater) {
    PrettyListModel list;
    list.AddItemAndData("*Other", 5);
    list.AddItemAndData("!United", 40010);
    // Rows shift when the favourite and separator are inserted above "Other", and the default
    // index moves with its item.
    EXPECT_EQ(list.List(list.DefaultIndex()), "Other");
    // Data 1 matches nothing exactly, so the choice falls back to the default that moved.
    list.SetIndexData(1, true);
    EXPECT_EQ(list.ShownText(), "Other");
}

TEST(PrettyListModel, ChoosingTheSeparatorBringsBackThePreviousChoice) {
    PrettyListModel list;
    list.AddItemAndData("!United", 1);
    list.AddItemAndData("Other", 2);
    int changes = 0;
    PrettyListModel::Listener listener;
    listener.chosen = [&] { ++changes; };
    list.setListener(listener);

    // Row 3 is "Other" and row 1 is the separator. Choosing the separator restores row 3, and the
    // listener counts two calls over both choices.
    list.choose(3);
    list.choose(1);
    EXPECT_EQ(list.ListIndex(), 3);
    EXPECT_EQ(list.ShownText(), "Other");
    EXPECT_EQ(changes, 2); // the separator itself is no change

    PrettyListModel fresh;
    fresh.AddItemAndData("!United", 1);
    fresh.AddItemAndData("Other", 2);
    // Removing row 3 leaves the favourite, the separator and "United". Choosing 0 and then
    // removing it leaves the separator at row 0, with no earlier choice left to restore.
    fresh.RemoveItem(3);
    fresh.choose(0);
    fresh.RemoveItem(0); // the last choice is gone
    fresh.choose(0);     // now the separator
    EXPECT_EQ(fresh.ListIndex(), -1);
}

TEST(PrettyListModel, UpAndDownStepByOneFiveOrAll) {
    const struct {
        int from, direction;
        bool shift, ctrl;
        int to;
    } cases[] = {{3, 1, true, false, 8},   {3, -1, false, true, 0}, {3, 1, true, true, 9},
                 {8, 1, true, false, 9},   {1, -1, true, false, 0}, {3, 1, false, false, 4},
                 {-1, 1, false, false, 0}, {0, -1, false, false, 0}};
    // Shift steps five and Ctrl goes to the end, winning over Shift, and both clamp to 0..9. From
    // 8, five down stops at 9. From -1, one down reaches 0. Up from 0 stays at 0.
    for (const auto& c : cases) {
        PrettyListModel list;
        list.SetLimits(0, 9);
        list.setListIndex(c.from);
        list.step(c.direction, c.shift, c.ctrl);
        EXPECT_EQ(list.ListIndex(), c.to) << c.from << " " << c.direction;
    }
}

// Favourites 0 and 1, the separator at 2, the full list 3..5: the keys pass
// over the separator in their own direction.
TEST(PrettyListModel, UpAndDownStepOverTheSeparator) {
    const struct {
        int from, direction;
        bool shift;
        int to;
    } cases[] = {{1, 1, false, 3},  {3, -1, false, 1}, {0, 1, true, 5},
                 {4, -1, false, 3}, {5, -1, true, 0},  {-1, 1, false, 0}};
    // From 1, one down skips the separator at 2 and reaches 3. Shift from 0 adds five and lands on
    // 5. Shift up from 5 subtracts five and lands on 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " by " << c.direction);
        PrettyListModel list;
        list.AddItemAndData("!United", 1);
        list.AddItemAndData("!Zealand", 3);
        list.AddItemAndData("Other", 2);
        // Checks the layout the cases assume before any step is taken.
        ASSERT_EQ(list.List(2), PrettyListModel::SeparatorText);
        list.setListIndex(c.from);
        list.step(c.direction, c.shift, false);
        EXPECT_EQ(list.ListIndex(), c.to);
    }
}

// SetLimits discards the chosen default, and the listener hears of that once.
TEST(PrettyListModel, SetLimitsRaisesChangeWhenItClearsTheChoice) {
    PrettyListModel list;
    list.AddItemAndData("*Only", 1);
    int changes = 0;
    PrettyListModel::Listener listener;
    listener.chosen = [&] { ++changes; };
    list.setListener(listener);
    list.SetLimits(1, 31);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.ShownText(), QString());
}

TEST(PrettyListModel, FirstLetterSearchWrapsRound) {
    PrettyListModel list;
    for (const char* fruit : {"Apple", "Banana", "Berry", "Cherry"})
        list.AddItem(fruit);
    list.setListIndex(1);
    const struct {
        QChar letter;
        int index;
    } typed[] = {{'b', 2}, {'b', 1}, {'B', 2}, {'c', 3}, {'a', 0}, {'z', 0}, {'a', 0}};
    for (const auto& t : typed) {
        list.findByFirstLetter(t.letter);
        EXPECT_EQ(list.ListIndex(), t.index) << QString(t.letter).toStdString();
    }
    PrettyListModel empty;
    empty.findByFirstLetter('a');
    EXPECT_EQ(empty.ListIndex(), -1);
}

class PrettyControl : public ::testing::Test {
protected:
    // The window must be exposed before keys and mouse presses can reach the control's children.
    void SetUp() override {
        window.resize(300, 100);
        control.move(10, 10);
        control.resize(150, 40);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
    // Declared after window, so the parent already exists when the control is built and outlives
    // it on destruction.
    ucPrettyControl control{&window};
};

TEST_F(PrettyControl, KeepsItsPartsInPlace) {
    // The height passed to resize is overridden by InnerHeight.
    EXPECT_EQ(control.height(), ucPrettyControl::InnerHeight);
    EXPECT_TRUE(control.textBox()->isReadOnly());
    EXPECT_FALSE(control.textBox()->hasFrame());
    EXPECT_EQ(control.textBox()->width(), 150);
    EXPECT_EQ(control.comboBox()->width(), 150);
    const QWidget* frame = control.arrow()->parentWidget();
    // The arrow's frame hugs the right edge, one pixel in from the right and from the top.
    EXPECT_EQ(frame->x(), 150 - frame->width() - 1);
    EXPECT_EQ(frame->y(), 1);
}

TEST_F(PrettyControl, ClicksAndKeysChooseItemsAndRaiseChange) {
    QSignalSpy change(&control, &ucPrettyControl::Change);
    control.AddItemAndData("!United", 40010);
    for (const char* country : {"Austria", "Belgium", "Brazil", "Canada"})
        control.AddItemAndData(country, 40000 + country[0]);
    // The 7 rows are the "United" favourite, the separator, "United" again and the four countries,
    // so row 4 is "Belgium".
    EXPECT_EQ(control.comboBox()->count(), 7);
    EXPECT_EQ(control.comboBox()->itemText(1), "---------");

    control.setListIndex(4);
    EXPECT_EQ(control.textBox()->text(), "Belgium");
    EXPECT_EQ(control.comboBox()->currentIndex(), 4);
    EXPECT_EQ(change.count(), 1);

    // "B" from Belgium moves to Brazil, and Shift+Down's five steps from 5 clamp at Canada (6).
    // Ctrl+Up then goes to row 0, giving four changes counted so far.
    QTest::keyClick(control.textBox(), Qt::Key_B);
    EXPECT_EQ(control.textBox()->text(), "Brazil");
    QTest::keyClick(control.textBox(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(control.textBox()->text(), "Canada");
    QTest::keyClick(control.textBox(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(control.textBox()->text(), "United");
    EXPECT_EQ(control.ListIndex(), 0);
    EXPECT_EQ(change.count(), 4);

    // A choice made in the opened list is a click on it; the separator is none.
    emit control.comboBox()->activated(6);
    EXPECT_EQ(control.textBox()->text(), "Canada");
    // These two activations raise two more Change signals even though the choice ends on Canada,
    // where it started, and the restored text is left unselected.
    emit control.comboBox()->activated(1);
    EXPECT_EQ(control.ListIndex(), 6);
    EXPECT_EQ(control.comboBox()->currentIndex(), 6);
    EXPECT_EQ(control.textBox()->text(), "Canada");
    EXPECT_EQ(change.count(), 6);
    EXPECT_EQ(control.textBox()->selectedText(), "");
}

TEST_F(PrettyControl, TheArrowOpensTheList) {
    control.SetLimits(1, 3);
    QTest::mousePress(control.arrow(), Qt::LeftButton);
    EXPECT_TRUE(control.comboBox()->view()->isVisible());
    // The popup is closed so it does not stay open past this test.
    control.comboBox()->hidePopup();
}

TEST_F(PrettyControl, SetLimitsEmptiesTheTextAndTheList) {
    control.AddItemAndData("*Only", 1);
    EXPECT_EQ(control.textBox()->text(), "Only");
    control.SetLimits(1, 31);
    EXPECT_EQ(control.textBox()->text(), "");
    EXPECT_EQ(control.comboBox()->count(), 31);
    EXPECT_EQ(control.comboBox()->currentIndex(), -1);
    // 12.9 truncates to the item "12", and the text box follows the model.
    control.SetIndex(12.9f);
    EXPECT_EQ(control.textBox()->text(), "12");
}

} // namespace
