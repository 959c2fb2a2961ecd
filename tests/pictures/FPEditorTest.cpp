/*
 * Exercises the editor widget end to end by sending real mouse, key and wheel events to it and to
 * its picture box. The tests check the points it places in full-size photograph pixels, the
 * signals it emits, the detail it decodes and the cursors it shows. The fixture gives each test a
 * shown 400x300 editor in edit mode with three unplaced points. showJpeg then hands it a JPEG of a
 * test pattern.
 */
#include "pictures/FPEditor.h"

#include "pictures/PictureFixtures.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using stoupe::EditorPhoto;
using stoupe::FPEditor;
using stoupe::FPEditorError;
using stoupe::VisualFeaturePoint;
namespace test = stoupe::test;

namespace {

// Gives the event the same point locally and mapped to global, and delivers it at once, so its
// effect is visible on return.
void send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The press carries the button as held and the release carries no buttons, as a real click does.
void click(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    send(target, QEvent::MouseButtonPress, at, button, button);
    send(target, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

struct EditorFixture : ::testing::Test {
    FPEditor editor;
    void SetUp() override {
        editor.resize(400, 300);
        editor.setEditMode(true);
        for (int i = 1; i <= 3; ++i) {
            VisualFeaturePoint point;
            point.uidID = 13300 + i;
            editor.AddPoint(point);
        }
        editor.show();
        // An unexposed window would not paint, so the test stops here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    }
    void showJpeg(QSize size) {
        int32_t status = -1;
        auto photo = EditorPhoto::fromJPEG(
            test::encodeJpeg(test::patternPicture(size.width(), size.height()), 85), 0.1, status);
        ASSERT_NE(photo, nullptr);
        editor.setPhoto(photo);
    }
    // What the picture box actually painted, markers included.
    QImage shown() { return editor.picPic()->grab().toImage(); }
};

TEST_F(EditorFixture, ShowsAReducedDecodeAndPlacesPointsInFullSizePixels) {
    QSignalSpy current(&editor, &FPEditor::CurrentPoint);
    QSignalSpy masks(&editor, &FPEditor::MaskControls);
    EXPECT_FALSE(editor.Failed());
    showJpeg({3200, 1600}); // 2:1 in 4:3: the picture box is shrunk and centred
    EXPECT_EQ(masks.takeFirst().at(0).toInt(), 1);
    // The box height is 400 * 1600 / 3200 = 200, centred with (300 - 200) / 2 = 50 above it.
    EXPECT_EQ(editor.picPic()->geometry(), QRect(0, 50, 400, 200));
    EXPECT_LT(editor.photo()->scale(), 0.2); // 1/8: 400 pixels across
    EXPECT_EQ(current.takeLast().at(0).toInt(), 1);

    click(editor.picPic(), {100, 100});
    const VisualFeaturePoint* point = editor.GetPoint(1);
    EXPECT_TRUE(point->bVisible);
    // (100, 100) on the box times the 3200/400 = 8 reduction gives (800, 800).
    EXPECT_EQ(QPointF(point->posx, point->posY), QPointF(800, 800));
    EXPECT_EQ(current.takeLast().at(0).toInt(), 2);

    // The marker's white centre over the photograph, its black background clear.
    const QImage picture = shown();
    EXPECT_EQ(picture.pixel(100, 100), qRgb(255, 255, 255));
    const QImage plain = editor.viewPicture();
    // Two pixels off the centre, the painted box matches the picture without markers.
    EXPECT_EQ(picture.pixel(102, 102), plain.pixel(102, 102));

    click(editor.picPic(), {399, 199}); // the far corner: the full-size corner
    point = editor.GetPoint(2);
    // One decoded pixel covers 8 full-size ones, hence the tolerance. The position never goes past
    // the last column.
    EXPECT_NEAR(point->posx, 3199, 8.0);
    EXPECT_NEAR(point->posY, 1599, 8.0);
    EXPECT_LE(point->posx, 3199);
}

TEST_F(EditorFixture, ZoomDecodesMoreOnlyWhenNeededAndKeysAndWheelWork) {
    showJpeg({3200, 2400});
    const double first = editor.photo()->scale();
    QSignalSpy masks(&editor, &FPEditor::MaskControls);
    QTest::keyClick(&editor, Qt::Key_Plus);
    QTest::keyClick(&editor, Qt::Key_Plus);
    EXPECT_EQ(editor.model().zoom(), 3);
    EXPECT_GT(editor.photo()->scale(), first);
    // At zoom 3 the decode must give at least the detail the editor asks for, less one pixel.
    EXPECT_GE(editor.photo()->scale() * 3200 * 3 / 3, editor.neededDetail() * 3200 - 1);
    EXPECT_EQ(masks.takeLast().at(0).toInt(), 3);
    const double zoomed = editor.photo()->scale();
    QTest::keyClick(&editor, Qt::Key_Minus);
    EXPECT_EQ(editor.photo()->scale(), zoomed); // no new decode on the way out
    QTest::keyClick(&editor, Qt::Key_Minus);
    QTest::keyClick(&editor, Qt::Key_Minus); // at 1 already: nothing
    EXPECT_EQ(editor.model().zoom(), 1);

    QWheelEvent wheel(QPointF(100, 100), editor.mapToGlobal(QPointF(100, 100)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&editor, &wheel);
    // One wheel notch of 120 is one zoom step.
    EXPECT_EQ(editor.model().zoom(), 2);

    click(editor.picPic(), {200, 150});
    const QPointF before(editor.GetPoint(1)->posx, editor.GetPoint(1)->posY);
    QTest::keyClick(&editor, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&editor, Qt::Key_Down);
    // Shift+Right nudges by 10 photograph pixels and a plain arrow by 1.
    EXPECT_EQ(QPointF(editor.GetPoint(1)->posx, editor.GetPoint(1)->posY), before + QPointF(10, 1));
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_FALSE(editor.GetPoint(1)->bVisible);
    EXPECT_EQ(editor.CountDisplayed(), 0);
}

TEST_F(EditorFixture, DragPanAndCursors) {
    showJpeg({1600, 1200});
    click(editor.picPic(), {40, 30});
    send(editor.picPic(), QEvent::MouseButtonPress, {40, 30}, Qt::LeftButton, Qt::LeftButton);
    send(editor.picPic(), QEvent::MouseMove, {140, 130}, Qt::NoButton, Qt::LeftButton);
    send(editor.picPic(), QEvent::MouseButtonRelease, {140, 130}, Qt::LeftButton, Qt::NoButton);
    // Each screen pixel is 1600/400 = 4 photograph pixels. The 100-pixel drag therefore moves
    // point 1 from (160, 120) by 400 each way.
    EXPECT_EQ(QPointF(editor.GetPoint(1)->posx, editor.GetPoint(1)->posY), QPointF(560, 520));
    EXPECT_EQ(editor.CountDisplayed(), 1);

    QSignalSpy drags(&editor, &FPEditor::RClickDrag);
    click(editor.picPic(), {200, 150}, Qt::RightButton); // zoom 1: no panning
    EXPECT_EQ(drags.count(), 0);
    EXPECT_EQ(editor.picPic()->cursor().shape(), Qt::CrossCursor);

    editor.ZoomDelta(1);
    const QPointF start = editor.model().viewOrigin();
    send(editor.picPic(), QEvent::MouseButtonPress, {200, 150}, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(editor.picPic()->cursor().shape(), Qt::OpenHandCursor);
    send(editor.picPic(), QEvent::MouseMove, {180, 140}, Qt::NoButton, Qt::RightButton);
    // At zoom 2 the scale is 0.5, so the (-20, -10) screen move pans the view by (40, 20).
    EXPECT_EQ(editor.model().viewOrigin(), start + QPointF(40, 20));
    send(editor.picPic(), QEvent::MouseButtonRelease, {180, 140}, Qt::RightButton, Qt::NoButton);
    // One signal marks the start of the drag and one its end.
    ASSERT_EQ(drags.count(), 2);
    EXPECT_TRUE(drags.at(0).at(0).toBool());
    EXPECT_FALSE(drags.at(1).at(0).toBool());
    EXPECT_EQ(editor.picPic()->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(editor.CountDisplayed(), 1); // panning placed nothing
}

TEST_F(EditorFixture, NoPhotographIsAGreyBoxAndDesignTimeSettersRaise) {
    // With no photograph the box is painted plain grey and clicks place nothing.
    EXPECT_EQ(shown().pixel(10, 10), qRgb(240, 240, 240));
    click(editor.picPic(), {10, 10});
    EXPECT_EQ(editor.CountDisplayed(), 0);
    editor.setPicture(test::patternPicture(300, 200));
    EXPECT_TRUE(editor.HasPicture());
    EXPECT_EQ(editor.Picture().size(), QSize(300, 200));
    editor.setPicture(QImage());
    EXPECT_FALSE(editor.HasPicture());
    editor.setDesignTime(true);
    EXPECT_THROW(editor.setEditMode(false), FPEditorError);
}

} // namespace
