/*
 * Drives the editor model without any widget. A Recorder gives the model a listener whose
 * callbacks write each notification down as a short text event and keep each repaint rectangle.
 * The tests then feed it sizes, pictures, mouse presses and zoom steps, and check the fitted
 * geometry, the point positions and the exact event sequence. Points are numbered from 1. Screen
 * coordinates are those of the picture box and photograph coordinates are full-size pixels, so
 * most expected values come from dividing by the scale. take() both reads and empties the event
 * list, so a test calls it just before the step whose events it wants to check.
 */
#include "pictures/FPEditorModel.h"

#include <gtest/gtest.h>

#include <QString>
#include <QVector>

#include <ostream>
#include <utility>

using stoupe::FPEditorError;
using stoupe::FPEditorModel;
using stoupe::VisualFeaturePoint;

// Failing comparisons print the events as text.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Shorthands for the button values passed to mouseDown, mouseMove and mouseUp.
constexpr int L = FPEditorModel::LeftButton;
constexpr int R = FPEditorModel::RightButton;

// An editor model with its events written down as text, e.g. "CP 1 0".
struct Recorder {
    FPEditorModel model;
    QStringList events;
    // Every rectangle handed to repaintArea, in call order.
    QVector<QRect> repainted;
    // The answer repaintArea gives. Setting it false makes each drag move report ER 1, as the
    // dragging test shows.
    bool clipWorks = true;

    // Edit mode is switched on before the points are added. The points get uidID 13301 upward and
    // nTag 1 upward, so tests can find them by either. No picture is set, so a bare Recorder
    // ignores clicks.
    explicit Recorder(QSize inner = {200, 150}, int points = 3) {
        FPEditorModel::Listener listener;
        listener.RClickDrag = [this](bool d) { events << QString("RD %1").arg(d); };
        listener.CurrentPoint = [this](int n, bool dd) {
            events << QString("CP %1 %2").arg(n).arg(dd);
        };
        listener.MaskControls = [this](int m) { events << QString("MC %1").arg(m); };
        listener.Errored = [this](int e) { events << QString("ER %1").arg(e); };
        listener.repaintArea = [this](const QRect& r) {
            repainted << r;
            return clipWorks;
        };
        model.setListener(listener);
        model.setInnerSize(inner);
        model.setEditMode(true);
        for (int i = 1; i <= points; ++i) {
            VisualFeaturePoint point;
            point.uidID = 13300 + i;
            point.nTag = qint16(i);
            model.AddPoint(point);
        }
    }
    // Returns everything recorded since the last call and leaves the list empty, so a check sees
    // only the events of the steps after that call.
    QStringList take() { return std::exchange(events, {}); }
    // A press and a release at one spot, with no move between. The press may pick an already
    // placed point, and the release places the pending one.
    void click(double x, double y, int buttons = L) {
        model.mouseDown(buttons, x, y);
        model.mouseUp(buttons, x, y);
    }
    // Position of a point, numbered from 1, in photograph pixels. The pointer is used without a
    // check, so the number must be one that GetPoint finds.
    QPointF at(int number) const {
        const VisualFeaturePoint* p = model.GetPoint(number);
        return {p->posx, p->posY};
    }
};

TEST(FPEditorModel, FitsThePhotographInTheControlsProportions) {
    struct Row {
        QSize photo, inner;
        QSizeF fit;
        QRect picPic;
        QSizeF visible;
    };
    // The picture box keeps the photograph's proportions and is centred in the control. For
    // 6000x4000 in 451x451, the height is 451*4000/6000 = 300.67, rounded to 301, and the top is
    // (451-301)/2 = 75. fitSize grows the photograph's shorter side until its proportions match
    // the control's, here to 6000x6000.
    const Row rows[] = {
        {{200, 100}, {100, 100}, {200, 200}, {0, 25, 100, 50}, {200, 100}}, // 2:1, square control
        {{100, 200}, {100, 100}, {200, 200}, {25, 0, 50, 100}, {100, 200}}, // 1:2, square control
        {{400, 300}, {200, 150}, {400, 300}, {0, 0, 200, 150}, {400, 300}}, // same proportions
        {{6000, 4000}, {451, 451}, {6000, 6000}, {0, 75, 451, 301}, {6000, 4000}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString("%1x%2 in %3x%4")
                         .arg(row.photo.width())
                         .arg(row.photo.height())
                         .arg(row.inner.width())
                         .arg(row.inner.height())
                         .toStdString());
        Recorder r(row.inner);
        r.model.setPicture(row.photo);
        EXPECT_EQ(r.model.fitSize(), row.fit);
        EXPECT_EQ(r.model.picPicRect(), row.picPic);
        EXPECT_EQ(r.model.visibleSize(), row.visible);
        // At zoom 1 the scale is box pixels per photograph pixel, e.g. 100/200 = 0.5 in the first
        // row.
        EXPECT_DOUBLE_EQ(r.model.scaleX(), row.picPic.width() / row.visible.width());
        EXPECT_EQ(r.model.zoom(), 1);
    }
}

TEST(FPEditorModel, ZoomStepsAndTheirMasks) {
    struct Row {
        int delta;
        int returned;
        QStringList events;
    };
    // Each row gives a delta added to the running zoom, the mask ZoomDelta must return and the MC
    // events that must follow. The mask is 1 at zoom 1, 2 at zoom 5 and 3 in between. MC is raised
    // only when the mask changes, so the steps to zoom 3 and 4 stay silent. Going from 1 to 5 in
    // one call gives a single MC 2, with no MC 3 on the way.
    const Row rows[] = {
        {0, 1, {}}, {1, 3, {"MC 3"}}, {1, 3, {}},        {1, 3, {}},       {1, 2, {}},
        {0, 2, {}}, {-3, 3, {}},      {-1, 1, {"MC 1"}}, {4, 2, {"MC 2"}}, {-4, 1, {"MC 1"}},
    };
    Recorder r;
    r.model.setPicture({400, 300});
    r.take();
    double zoom = 1;
    for (const Row& row : rows) {
        zoom += row.delta;
        SCOPED_TRACE(QString("delta %1 to zoom %2").arg(row.delta).arg(zoom).toStdString());
        EXPECT_EQ(r.model.ZoomDelta(row.delta), row.returned);
        EXPECT_EQ(r.model.zoom(), zoom);
        QStringList masks;
        // Only MC events are compared, because zoom steps may raise others.
        for (const QString& e : r.take())
            if (e.startsWith("MC"))
                masks << e;
        EXPECT_EQ(masks, row.events);
    }
    Recorder empty;
    EXPECT_EQ(empty.model.ZoomDelta(0), 0); // no photograph: no zoom either way
}

TEST(FPEditorModel, ZoomingKeepsTheMiddleAndCentresOnTheFocusPoint) {
    Recorder r({200, 150});
    r.model.setPicture({800, 600});
    r.model.ZoomDelta(1); // view 400x300 about the middle
    // At zoom 2 the view shows 400x300 of the 800x600 photograph, so starting it at (200, 150)
    // centres it.
    EXPECT_EQ(r.model.viewOrigin(), QPointF(200, 150));
    EXPECT_EQ(r.model.sourceRect(), QRect(200, 150, 400, 300));
    r.model.ZoomDelta(-1);

    r.click(37.5, 25); // at zoom 1 the scale is 0.25: photograph (150, 100)
    EXPECT_EQ(r.at(1), QPointF(150, 100));
    r.model.ZoomDelta(3); // zoom 4: the middle view (300..500) would lose the point
    // Zoom 4 shows 200x150 photograph pixels at scale 1. Centring on (150, 100) therefore starts
    // the view at (150 - 100, 100 - 75) = (50, 25).
    EXPECT_EQ(r.model.viewOrigin(), QPointF(50, 25));
    EXPECT_EQ(r.model.toScreen(150, 100), QPoint(100, 75)); // the point in the middle

    Recorder edge({200, 150});
    edge.model.setPicture({800, 600});
    // At scale 0.25 this lands on photograph (796, 596).
    edge.click(199, 149);
    edge.model.ZoomDelta(3); // centring would run past the edges: pulled back
    // Centring would start the view at (696, 521). It is held to 800 - 200 = 600 and 600 - 150 =
    // 450, so the view stays on the photograph.
    EXPECT_EQ(edge.model.viewOrigin(), QPointF(600, 450));
}

TEST(FPEditorModel, HitTestTakesTheNearestWithinTheMarkerAndTheEarlierOnTies) {
    Recorder r({200, 150}, 0);
    r.model.setPicture({400, 300}); // scale 0.5: hit radius 21 photograph pixels
    // 21 photograph pixels at scale 0.5 are 10.5 screen pixels.
    EXPECT_DOUBLE_EQ(r.model.hitRadiusSquared(), 21.0 * 21.0);
    for (const QPointF& p : {QPointF(100, 100), QPointF(120, 100), QPointF(300, 200)}) {
        VisualFeaturePoint point;
        point.posx = float(p.x());
        point.posY = float(p.y());
        point.bVisible = true;
        r.model.AddPoint(point);
    }
    struct Row {
        QPointF photo;
        int hit;
    };
    // The points sit at (100, 100), (120, 100) and (300, 200). A distance of exactly 21 from point
    // 1 still hits, so the radius is inclusive, while 21.5 misses. (111, 100) is 11 from point 1
    // and 9 from point 2, so point 2 wins.
    const Row rows[] = {
        {{110, 100}, 1}, // tie between 1 and 2: the earlier
        {{111, 100}, 2}, {{100, 121}, 1}, {{100, 121.5}, 0}, {{300, 179}, 3}, {{200, 200}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString("at %1,%2").arg(row.photo.x()).arg(row.photo.y()).toStdString());
        EXPECT_EQ(r.model.HitTest(row.photo.x(), row.photo.y()), row.hit);
    }

    // Whatever the marker's size on the screen, hits stop below 40500.
    Recorder far({100, 100}, 1);
    // The scale is 100/40000 = 0.0025, so the marker covers thousands of photograph pixels and the
    // squared radius is far above 1e6.
    far.model.setPicture({40000, 40000});
    far.click(50, 50);
    EXPECT_GT(far.model.hitRadiusSquared(), 1e6);
    // 201 squared is 40401, below the cap. 202 squared is 40804, above it, so the second lookup
    // finds nothing.
    EXPECT_EQ(far.model.HitTest(far.at(1).x() + 201, far.at(1).y()), 1);
    EXPECT_EQ(far.model.HitTest(far.at(1).x() + 202, far.at(1).y()), 0);
}

TEST(FPEditorModel, ClicksPlaceThePointsInOrderAndPickPlacedOnes) {
    Recorder r;
    r.model.setPicture({400, 300});
    // Setting a photograph announces point 1 as pending and raises the zoom-1 mask.
    EXPECT_EQ(r.take(), QStringList({"CP 1 0", "MC 1"}));
    r.model.mouseDown(L, 10, 10);
    // A press on an empty spot only repeats the pending point. The release then places it and
    // announces the next one.
    EXPECT_EQ(r.take(), QStringList({"CP 1 0"}));
    r.model.mouseUp(L, 10, 10);
    EXPECT_EQ(r.take(), QStringList({"CP 2 0"}));
    EXPECT_EQ(r.model.CountDisplayed(), 1);
    // Screen (10, 10) at scale 0.5 is photograph (20, 20).
    EXPECT_EQ(r.at(1), QPointF(20, 20));

    // Within half the marker of point 1: picked, although 2 is pending.
    r.model.mouseDown(L, 15, 10);
    // Screen (15, 10) is photograph (30, 20). That is 10 from point 1, inside its 21-pixel radius.
    EXPECT_EQ(r.take(), QStringList({"CP 1 0"}));
    r.model.mouseMove(L, 40, 30);
    r.model.mouseUp(L, 40, 30);
    // The drag moves point 1 to (40, 30) / 0.5 = (80, 60). After the release point 2 is pending
    // again and nothing new is placed.
    EXPECT_EQ(r.at(1), QPointF(80, 60));
    EXPECT_EQ(r.take(), QStringList({"CP 2 0"}));
    EXPECT_EQ(r.model.CountDisplayed(), 1);

    r.click(100, 10);
    r.click(150, 100);
    // Each click announces on the press the point it will place, and on the release the next one.
    // 0 after point 3 means none is left pending.
    EXPECT_EQ(r.take(), QStringList({"CP 2 0", "CP 3 0", "CP 3 0", "CP 0 0"}));
    EXPECT_EQ(r.model.CountDisplayed(), 3);
    r.click(190, 140); // all placed: an empty spot does nothing but say so
    EXPECT_EQ(r.take(), QStringList({"CP 0 0"}));
    EXPECT_EQ(r.model.CountDisplayed(), 3);

    Recorder none;
    none.click(10, 10); // no photograph: clicks are ignored
    EXPECT_TRUE(none.take().isEmpty());
    // Nothing was placed, so point 1 keeps its unplaced state.
    EXPECT_FALSE(none.model.GetPoint(1)->bVisible);
}

TEST(FPEditorModel, DraggingKeepsThePointInTheViewAndRepaintsOnlyAroundIt) {
    Recorder r({200, 150});
    r.model.setPicture({800, 600});
    r.model.ZoomDelta(1); // view (200,150) 400x300, scale 0.5
    r.click(100, 75);     // photograph (400, 300)
    // The second press lands on the placed point and picks it for dragging.
    r.model.mouseDown(L, 100, 75);
    // Cleared so that only the repaints of the move are counted.
    r.repainted.clear();
    r.model.mouseMove(L, 110, 80);
    // A move of 10 by 5 screen pixels is 20 by 10 photograph pixels at scale 0.5.
    EXPECT_EQ(r.at(1), QPointF(420, 310));
    // The old and new marker places, each reaching half the marker plus 2.
    ASSERT_EQ(r.repainted.size(), 1);
    // 12 pixels around the old centre (100, 75) and around the new one (110, 80), joined into one
    // rectangle.
    EXPECT_EQ(r.repainted[0], QRect(QPoint(100 - 12, 75 - 12), QPoint(110 + 12, 80 + 12)));

    r.model.mouseMove(L, -50, 400); // outside the picture box: held at the view's edge
    // The screen position is held to the box edges, x 0 and y 150. These map to the view's left
    // edge, 200 + 0, and its bottom edge, 150 + 150 * 2 = 450.
    EXPECT_EQ(r.at(1), QPointF(200, 450));
    r.clipWorks = false;
    r.take();
    r.model.mouseMove(L, 20, 20);
    r.model.mouseMove(L, 30, 20);
    // With repaintArea answering false, the point still moves but each move also reports error 1.
    EXPECT_EQ(r.take(), QStringList({"ER 1", "ER 1"})); // every move of the drag
    // Screen (30, 20) maps to photograph (200 + 60, 150 + 40).
    EXPECT_EQ(r.at(1), QPointF(260, 190));
}

TEST(FPEditorModel, RightButtonPansAZoomedPhotographPastTheThreshold) {
    Recorder r({200, 150});
    r.model.setPicture({800, 600});
    r.model.mouseDown(R, 50, 50); // zoom 1: nothing to pan
    EXPECT_TRUE(r.model.EditMode());
    EXPECT_FALSE(r.model.panning());
    r.model.mouseUp(R, 50, 50);

    r.model.ZoomDelta(1);
    r.take();
    const QPointF start = r.model.viewOrigin(); // (200, 150), scale 0.5
    r.model.mouseDown(R, 50, 50);
    // A press in a zoomed view starts the right-button drag and leaves edit mode until the
    // release.
    EXPECT_EQ(r.take(), QStringList({"RD 1"}));
    EXPECT_FALSE(r.model.EditMode());
    struct Row {
        QPointF mouse;
        QPointF view;
    };
    // Moves are measured from the press at (50, 50). Once an axis passes the threshold, the view
    // moves against the mouse by distance over scale: 3 / 0.5 = 6 and -5 / 0.5 = -10. The
    // photograph therefore follows the pointer.
    const Row rows[] = {
        {{51, 50}, start},                  // one screen pixel: nothing moves
        {{51, 51.05}, start},               // still below 1.1 in both
        {{53, 50}, start + QPointF(-6, 0)}, // 3 pixels: the photograph follows the mouse
        {{53, 45}, start + QPointF(-6, 10)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString("mouse %1,%2").arg(row.mouse.x()).arg(row.mouse.y()).toStdString());
        r.model.mouseMove(R, row.mouse.x(), row.mouse.y());
        EXPECT_EQ(r.model.viewOrigin(), row.view);
    }
    r.model.mouseUp(R, 53, 45);
    // The release ends the drag and turns edit mode back on.
    EXPECT_EQ(r.take(), QStringList({"RD 0"}));
    EXPECT_TRUE(r.model.EditMode());
    EXPECT_FALSE(r.model.panning());
}

TEST(FPEditorModel, PointsAreClampedIntoThePhotograph) {
    struct Row {
        QPointF given;
        bool placed;
        QPointF kept;
    };
    // Placed points are held in 0..399 and 0..299. Only values at or past the width or height are
    // pulled back, so 399.9 and 299.5 stay as given. An unplaced point keeps its position
    // untouched.
    const Row rows[] = {
        {{-5, 10}, true, {0, 10}},        {{400, 299.5}, true, {399, 299.5}},
        {{410, 300}, true, {399, 299}},   {{-1, -1}, false, {-1, -1}},
        {{399.9f, 0}, true, {399.9f, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString("%1,%2").arg(row.given.x()).arg(row.given.y()).toStdString());
        Recorder r({200, 150}, 0);
        r.model.setPicture({400, 300});
        VisualFeaturePoint point;
        point.posx = float(row.given.x());
        point.posY = float(row.given.y());
        point.bVisible = row.placed;
        r.model.AddPoint(point);
        // Both sides go through float, as the stored position does, so 399.9 compares equal.
        EXPECT_EQ(r.at(1), QPointF(float(row.kept.x()), float(row.kept.y())));
    }

    // A click on the last pixel of the picture box stays on the photograph.
    Recorder edge({451, 451}, 1);
    edge.model.setPicture({6000, 4000});
    const QRect box = edge.model.picPicRect();
    // Half a screen pixel inside the box's far corner.
    edge.click(box.width() - 0.5, box.height() - 0.5);
    EXPECT_LE(edge.at(1).x(), 5999);
    // One screen pixel spans 1/scaleX = 6000/451, about 13.3 photograph pixels. The point
    // therefore lies within one screen pixel of the last column.
    EXPECT_GT(edge.at(1).x(), 5999 - 1 / edge.model.scaleX());
    EXPECT_LE(edge.at(1).y(), 3999);
    EXPECT_GT(edge.at(1).y(), 3999 - 1 / edge.model.scaleY());
}

TEST(FPEditorModel, ModifyResetAndClearFollowTheirRules) {
    Recorder r;
    r.model.setPicture({400, 300});
    r.click(10, 10);
    r.take();
    VisualFeaturePoint point;
    point.uidID = 99; // not in the list: nothing
    point.bVisible = true;
    r.model.ModifyPoint(point);
    EXPECT_TRUE(r.take().isEmpty());

    point.uidID = 13303;
    point.nTag = 7;
    point.posx = 500; // clamped to 399
    point.posY = 30;
    r.model.ModifyPoint(point);
    // Point 3 becomes placed with the new tag and a position held inside the photograph. The
    // change is reported as CP 3 1.
    EXPECT_EQ(r.take(), QStringList({"CP 3 1"}));
    EXPECT_EQ(r.model.CountDisplayed(), 2);
    EXPECT_EQ(r.at(3), QPointF(399, 30));
    EXPECT_EQ(r.model.GetPoint(3)->nTag, 7);
    point.bVisible = false;
    // Unplacing through ModifyPoint lowers the count but raises no event.
    r.model.ModifyPoint(point);
    EXPECT_EQ(r.model.CountDisplayed(), 1);
    EXPECT_TRUE(r.take().isEmpty());

    r.model.ResetPoints(); // positions are kept
    // Reset announces -1, then point 1 as the new pending one. Placed points become unplaced but
    // keep their positions.
    EXPECT_EQ(r.take(), QStringList({"CP -1 0", "CP 1 0"}));
    EXPECT_EQ(r.model.CountDisplayed(), 0);
    EXPECT_EQ(r.at(1), QPointF(20, 20));
    EXPECT_FALSE(r.model.GetPoint(1)->bVisible);
    // Numbers run from 1 to Count, so 0 and 4 find nothing.
    EXPECT_EQ(r.model.GetPoint(0), nullptr);
    EXPECT_EQ(r.model.GetPoint(4), nullptr);

    r.model.setPicture({});
    r.take();
    r.model.ClearPoints();
    // Clearing the list with no photograph announces -2.
    EXPECT_EQ(r.take(), QStringList({"CP -2 1"}));
    EXPECT_EQ(r.model.Count(), 0);
}

TEST(FPEditorModel, DesignTimeSettersRaise387) {
    Recorder r;
    // In design time these setters throw error 387 and leave their values unchanged.
    r.model.setDesignTime(true);
    try {
        r.model.setEditMode(false);
        FAIL() << "no error";
    } catch (const FPEditorError& error) {
        EXPECT_EQ(error.number, 387);
    }
    EXPECT_THROW(r.model.setScrollBars(false), FPEditorError);
    EXPECT_TRUE(r.model.EditMode());
    EXPECT_TRUE(r.model.ScrollBars());
}

TEST(FPEditorModel, KeysNudgeTakeBackAndZoomWithinTheLimits) {
    Recorder r;
    r.model.setPicture({400, 300});
    r.click(10, 10);
    r.click(50, 50);
    // Nudges move the last placed point, number 2 at (100, 100), by whole photograph pixels.
    r.model.nudgeFocusPoint(1, -10);
    EXPECT_EQ(r.at(2), QPointF(101, 90));
    r.model.nudgeFocusPoint(-500, 0);
    // x is held at 0, as for any placed point.
    EXPECT_EQ(r.at(2), QPointF(0, 90));
    r.take();

    r.model.takeBackLastPlaced(); // point 2 is announced again
    EXPECT_EQ(r.take(), QStringList({"CP 2 0"}));
    EXPECT_EQ(r.model.CountDisplayed(), 1);
    // pendingNumber is the point the next click places.
    EXPECT_EQ(r.model.pendingNumber(), 2);
    r.model.takeBackLastPlaced();
    r.model.takeBackLastPlaced(); // nothing left to take back
    EXPECT_EQ(r.model.CountDisplayed(), 0);
    // The extra take-back changes nothing once nothing is placed. Point 1 is pending again.
    EXPECT_EQ(r.model.pendingNumber(), 1);
    r.click(30, 30);
    // The click places the pending point 1 at 30 / 0.5 = 60.
    EXPECT_EQ(r.at(1), QPointF(60, 60));

    // Six steps are more than the room between 1 and MaxZoom, so the zoom stops at each end.
    for (int i = 0; i < 6; ++i)
        r.model.zoomStep(1);
    EXPECT_EQ(r.model.zoom(), FPEditorModel::MaxZoom);
    for (int i = 0; i < 6; ++i)
        r.model.zoomStep(-1);
    EXPECT_EQ(r.model.zoom(), 1);

    // The wheel keeps the photograph point under the pointer.
    const QPointF under = r.model.toPhoto(150, 40);
    r.model.zoomAbout(1, 150, 40);
    EXPECT_EQ(r.model.zoom(), 2);
    const QPointF after = r.model.toPhoto(150, 40);
    // A photograph pixel either way is allowed.
    EXPECT_NEAR(after.x(), under.x(), 1.0);
    EXPECT_NEAR(after.y(), under.y(), 1.0);
}

// Suggested points arrive as one change; Backspace or Reset Points takes the
// whole suggestion back to the points as they were, placed or not, and the
// placing by hand goes on from there as before.
TEST(FPEditorModel, SuggestedPointsArePlacedAtOnceAndTakenBackInOneStep) {
    // These points carry the Recorder's uidIDs and tags. Point 3's y of 900 lies below the
    // 300-pixel photograph.
    const QVector<VisualFeaturePoint> suggested = [] {
        QVector<VisualFeaturePoint> points;
        for (int i = 1; i <= 3; ++i) {
            VisualFeaturePoint point;
            point.uidID = 13300 + i;
            point.nTag = qint16(i);
            point.posx = 100.f * i;
            point.posY = i == 3 ? 900.f : 50.f; // below the photograph: kept inside
            points.append(point);
        }
        return points;
    }();
    // Before the suggestion, placedByHand clicks at x 10, 50 and 90 place points at photograph x
    // 20, 100 and 180. announcedAfterStepBack lists -1, then each point placed before, then the
    // pending one.
    const struct Row {
        const char* name;
        int placedByHand;
        bool backspace; // else Reset Points
        QStringList announcedAfterStepBack;
    } rows[] = {
        {"none placed, Backspace", 0, true, {"CP -1 0", "CP 1 0"}},
        {"one placed, Reset Points", 1, false, {"CP -1 0", "CP 1 1", "CP 2 0"}},
        {"two placed, Backspace", 2, true, {"CP -1 0", "CP 1 1", "CP 2 1", "CP 3 0"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Recorder r;
        r.model.setPicture({400, 300});
        for (int i = 0; i < row.placedByHand; ++i)
            r.click(10 + 40 * i, 20);
        // Snapshot of all three points before the suggestion, compared after the step back.
        QVector<VisualFeaturePoint> before;
        for (int n = 1; n <= 3; ++n)
            before.append(*r.model.GetPoint(n));
        r.take();

        r.model.placeSuggested(suggested);
        // All three are announced as placed, then 0 since none is left pending.
        EXPECT_EQ(r.take(), QStringList({"CP 1 1", "CP 2 1", "CP 3 1", "CP 0 0"}));
        EXPECT_EQ(r.model.CountDisplayed(), 3);
        EXPECT_TRUE(r.model.suggestionPlaced());
        EXPECT_EQ(r.at(1), QPointF(100, 50));
        // y 900 is held at 299.
        EXPECT_EQ(r.at(3), QPointF(300, 299));

        // A drag after the suggestion is part of what the step back undoes.
        r.model.mouseDown(L, 50, 25);
        r.model.mouseMove(L, 60, 30);
        r.model.mouseUp(L, 60, 30);
        r.take();
        if (row.backspace)
            r.model.takeBackLastPlaced();
        else
            r.model.ResetPoints();
        EXPECT_EQ(r.take(), row.announcedAfterStepBack);
        EXPECT_FALSE(r.model.suggestionPlaced());
        // Count, positions and placed flags are those from before the suggestion, hand-placed
        // points included.
        EXPECT_EQ(r.model.CountDisplayed(), row.placedByHand);
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(n);
            const VisualFeaturePoint* point = r.model.GetPoint(n);
            EXPECT_EQ(point->bVisible, before[n - 1].bVisible);
            EXPECT_EQ(point->posx, before[n - 1].posx);
            EXPECT_EQ(point->posY, before[n - 1].posY);
        }
        // Placing by hand takes up where it was: Backspace takes back the
        // point placed last by hand, Reset Points unplaces all.
        if (row.placedByHand > 0) {
            r.model.takeBackLastPlaced();
            EXPECT_EQ(r.model.CountDisplayed(), row.placedByHand - 1);
            // Taking back the last hand-placed point makes it the pending one again.
            EXPECT_EQ(r.model.pendingNumber(), row.placedByHand);
        }
    }

    Recorder r; // a new photograph forgets the suggestion
    r.model.setPicture({400, 300});
    r.model.placeSuggested(suggested);
    r.model.setPicture({400, 300});
    // setPicture drops the suggestion. The ResetPoints that follows is therefore the ordinary one
    // and leaves nothing placed.
    EXPECT_FALSE(r.model.suggestionPlaced());
    r.model.ResetPoints();
    EXPECT_EQ(r.model.CountDisplayed(), 0);

    Recorder empty; // nothing without a photograph
    empty.model.placeSuggested(suggested);
    EXPECT_TRUE(empty.take().isEmpty());
    EXPECT_EQ(empty.model.CountDisplayed(), 0);
}

} // namespace
