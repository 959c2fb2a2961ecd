/*
 * Holds the point editor's rules with no painting: the photograph's size; the fit, zoom and view
 * rectangle in photograph pixels; the picture box in control pixels; and the feature points with
 * their placing state. setInnerSize, setPicture and SetZoom size the view, LayOutView sizes and
 * centres the box, and ApplyView clamps the view, derives the scale, source rectangle and hit
 * radius, then raises viewChanged. Mouse calls map screen points to photograph points with toPhoto
 * and then place the pending point, pick up and drag a placed one, or pan. Points are numbered
 * from 1. m_pending is the next unplaced point, m_focus the last placed or picked, m_currentNumber
 * the one held by the mouse, and m_placedOrder and m_beforeSuggestion let placements be taken
 * back. Events go out through optional listener callbacks.
 */
#include "pictures/FPEditorModel.h"

#include <algorithm>
#include <cmath>

namespace stoupe {

namespace {

// For example, 10.5 gives 10 and 11.5 gives 12.
int roundToInt(double value) {
    return static_cast<int>(std::nearbyint(value)); // default rounding: halves to even
}

// A listener callback that was never set is skipped, so any subset of callbacks may be given.
template <typename F, typename... Args> void raise(const F& event, Args... args) {
    if (event) {
        event(args...);
    }
}

} // namespace

// The description becomes what() and is also kept as a QString alongside the number.
FPEditorError::FPEditorError(int number_, QString description_)
    : std::runtime_error(description_.toStdString()), number(number_),
      description(std::move(description_)) {}

// Half the marker, rounded, plus a two-pixel margin: a 21-pixel marker gives 10.5, which rounds to
// 10, plus 2 = 12.
int FPEditorModel::markerReachX() const {
    return roundToInt(m_marker.width() / 2.0) + 2;
}

int FPEditorModel::markerReachY() const {
    return roundToInt(m_marker.height() / 2.0) + 2;
}

void FPEditorModel::setInnerSize(const QSize& size) {
    // Both sides are at least 1 so the fit below never divides by zero.
    const QSize inner(std::max(size.width(), 1), std::max(size.height(), 1));
    if (inner == m_inner) {
        return;
    }
    m_inner = inner;
    if (!hasPhoto()) {
        // Without a photograph the fit, view and visible sizes all equal the control, and the box
        // fills it.
        m_fitWidth = m_viewWidth = m_visibleWidth = inner.width();
        m_fitHeight = m_viewHeight = m_visibleHeight = inner.height();
        m_picPic = QRect(QPoint(0, 0), inner);
        raise(m_listener.laidOut, m_picPic);
        ApplyView(false);
        return;
    }
    // A photograph keeps its zoom and the middle of its view when the control
    // changes size: the fit follows the control's new proportions.
    const double middleX = m_viewLeft + m_visibleWidth / 2;
    const double middleY = m_viewTop + m_visibleHeight / 2;
    const double W = m_photo.width(), H = m_photo.height();
    const double w = inner.width(), h = inner.height();
    // When the control is relatively taller than the photograph, the width fits and the fit height
    // grows to the control's proportions. Photo 4000×3000 in 800×800: 0.267 ≥ 0.2, so the fit is
    // 4000×4000, and LayOutView then gives a box 600 high showing all 3000 rows.
    if (h / H >= w / W) {
        m_fitWidth = W;
        m_fitHeight = W / w * h;
    } else {
        m_fitWidth = H / h * w;
        m_fitHeight = H;
    }
    m_viewWidth = m_fitWidth / m_zoom;
    m_viewHeight = m_fitHeight / m_zoom;
    LayOutView();
    m_viewLeft = middleX - m_visibleWidth / 2;
    m_viewTop = middleY - m_visibleHeight / 2;
    // The view is not re-centred on the focus point here.
    ApplyView(false);
}

void FPEditorModel::setPicture(const QSize& photo) {
    setPhotoSize(photo);
    raiseMask();
}

// m_zoom is set to 0 so that SetZoom(1) below takes the photograph as new: it raises no mask and
// does not touch edit mode. setPicture raises the mask afterwards.
void FPEditorModel::setPhotoSize(const QSize& photo) {
    // The control size is at least 1×1 so the fit can be computed before any setInnerSize.
    if (m_inner.isEmpty()) {
        m_inner = QSize(1, 1);
    }
    m_photo = photo.isEmpty() ? QSize() : photo;
    m_zoom = 0;
    m_picPic = QRect(QPoint(0, 0), m_inner);
    if (hasPhoto()) {
        const double W = m_photo.width(), H = m_photo.height();
        const double w = m_inner.width(), h = m_inner.height();
        if (h / H >= w / W) {
            m_fitWidth = W;
            m_fitHeight = W / w * h;
        } else {
            m_fitWidth = H / h * w;
            m_fitHeight = H;
        }
    } else {
        m_fitWidth = m_inner.width();
        m_fitHeight = m_inner.height();
    }
    m_viewWidth = m_visibleWidth = m_fitWidth;
    m_viewHeight = m_visibleHeight = m_fitHeight;
    m_panning = false;
    // The points themselves are kept. Their placing history and suggestion snapshot are dropped,
    // and ReleaseCurrent(false) picks the first unplaced point again, or none without a
    // photograph.
    m_placedOrder.clear();
    m_beforeSuggestion.reset();
    ReleaseCurrent(false);
    m_viewLeft = m_viewTop = 0;
    SetZoom(1);
}

void FPEditorModel::setEditMode(bool value) {
    // While design time is set, both public setters throw SetNotPermitted.
    if (m_designTime) {
        throw FPEditorError(FPEditorError::SetNotPermitted, QStringLiteral("Set not permitted"));
    }
    applyEditMode(value, false);
}

void FPEditorModel::setScrollBars(bool value) {
    if (m_designTime) {
        throw FPEditorError(FPEditorError::SetNotPermitted, QStringLiteral("Set not permitted"));
    }
    m_scrollBars = value;
    ApplyView(false);
}

void FPEditorModel::setEditModeInternal(bool value) {
    applyEditMode(value, true);
}

// The cursor shows editing whenever the zoom is 1, since panning needs a zoom. RClickDrag is
// raised only from internal changes and only on a real change, true when editing stops.
void FPEditorModel::applyEditMode(bool value, bool raiseDrag) {
    const bool changed = value != m_editMode;
    m_editMode = value;
    m_restore = !value;
    raise(m_listener.cursor, m_zoom == 1 || m_editMode);
    if (raiseDrag && changed) {
        raise(m_listener.RClickDrag, !value);
    }
}

int FPEditorModel::ZoomState() const {
    if (!hasPhoto()) {
        return 0;
    }
    // CanZoomIn below MaxZoom, CanZoomOut above 1; 0 without a photograph.
    return (m_zoom < MaxZoom ? CanZoomIn : 0) | (m_zoom > 1 ? CanZoomOut : 0);
}

// The delta is applied without the 1..MaxZoom check that zoomStep makes; a result at or below 0
// becomes 1 in SetZoom.
int FPEditorModel::ZoomDelta(int iZommDelta) {
    SetZoom(m_zoom + iZommDelta);
    return ZoomState();
}

void FPEditorModel::SetZoom(double zoom) {
    const double oldZoom = m_zoom;
    const double oldVisibleWidth = m_visibleWidth, oldVisibleHeight = m_visibleHeight;
    // A zoom of 0 or below has no view; callers keep to 1..MaxZoom, and this
    // keeps a stray call from dividing by zero.
    m_zoom = zoom > 0 ? zoom : 1;
    // An old zoom of 0 means a new photograph, so mode and mask handling are skipped. The mask is
    // raised here only when the zoom leaves or returns to 1; zoomStep and zoomAbout raise it
    // themselves.
    if (oldZoom != 0 && oldZoom != m_zoom) {
        if (oldZoom == 1 || m_zoom == 1) {
            raiseMask();
        }
        // Back at zoom 1 panning stops and edit mode is forced on, raising RClickDrag(false) if it
        // was off.
        if (m_zoom == 1) {
            m_panning = false;
            setEditModeInternal(true);
        } else if (!m_editMode) {
            // Zoomed while not editing, the mode is applied again to refresh the cursor.
            applyEditMode(false, false);
        }
    }
    m_viewWidth = m_fitWidth / m_zoom;
    m_viewHeight = m_fitHeight / m_zoom;
    LayOutView();
    // The origin moves by half the shrink so the middle stays. For example, visible width 4000 at
    // zoom 1 becomes 2000 at zoom 2, so the left edge moves 1000 to the right.
    m_viewLeft += (oldVisibleWidth - m_visibleWidth) / 2;
    m_viewTop += (oldVisibleHeight - m_visibleHeight) / 2;
    ApplyView(true);
}

// A view wider or taller than the photograph narrows the box in proportion, and the visible size
// becomes the photograph's; otherwise the box fills the control.
void FPEditorModel::LayOutView() {
    QRect box(QPoint(0, 0), m_inner);
    if (hasPhoto()) {
        const double W = m_photo.width(), H = m_photo.height();
        if (m_viewWidth > W) {
            box.setWidth(roundToInt(m_inner.width() * W / m_viewWidth));
            m_visibleWidth = W;
        } else {
            m_visibleWidth = m_viewWidth;
        }
        if (m_viewHeight > H) {
            box.setHeight(roundToInt(m_inner.height() * H / m_viewHeight));
            m_visibleHeight = H;
        } else {
            m_visibleHeight = m_viewHeight;
        }
        // The box is at least 1 pixel each way and centred in the control, with halves rounded to
        // even.
        box.setWidth(std::max(box.width(), 1));
        box.setHeight(std::max(box.height(), 1));
        box.moveTo(roundToInt((m_inner.width() - box.width()) / 2.0),
                   roundToInt((m_inner.height() - box.height()) / 2.0));
    }
    // laidOut is raised only when the box actually changes.
    if (box != m_picPic) {
        m_picPic = box;
        raise(m_listener.laidOut, m_picPic);
    }
}

void FPEditorModel::ApplyView(bool centre) {
    // The view never starts before the photograph's top-left corner.
    m_viewLeft = std::max(m_viewLeft, 0.0);
    m_viewTop = std::max(m_viewTop, 0.0);
    if (hasPhoto()) {
        // The view never runs past the right or bottom edge by more than 0.1
        // photograph pixels; a view pulled back is not centred again.
        if (m_photo.width() + 0.1 < m_viewLeft + m_visibleWidth) {
            m_viewLeft = std::max(m_photo.width() - m_visibleWidth, 0.0);
            centre = false;
        }
        if (m_photo.height() + 0.1 < m_viewTop + m_visibleHeight) {
            m_viewTop = std::max(m_photo.height() - m_visibleHeight, 0.0);
            centre = false;
        }
    }
    // Screen pixels per photograph pixel: an 800-wide box showing 4000 columns gives 0.2.
    const double sw = m_picPic.width(), sh = m_picPic.height();
    m_scaleX = sw / m_visibleWidth;
    m_scaleY = sh / m_visibleHeight;
    // Half the marker's width in photograph pixels: a 21-pixel marker at scale 0.2 gives 52.5,
    // kept squared for HitTest.
    const double radius = m_marker.width() / m_scaleX / 2;
    m_hitRadiusSquared = radius * radius;
    m_destination = QSize(int(sw), int(sh));
    // The drawn source is rounded to whole photograph pixels, and the origin for toScreen and
    // toPhoto is taken from that rounded rectangle so markers line up with the drawn pixels.
    m_source = QRect(roundToInt(m_viewLeft), roundToInt(m_viewTop), roundToInt(m_visibleWidth),
                     roundToInt(m_visibleHeight));
    m_originX = m_source.left();
    m_originY = m_source.top();
    // When zoomed and re-centring is allowed, a focus point outside the view brings the view to
    // it. CentrePlaces runs ApplyView itself, which raises viewChanged, so this call returns early
    // to avoid raising it twice.
    if (m_zoom != 1 && centre) {
        if (const VisualFeaturePoint* focus = GetPoint(m_focus)) {
            if (focus->posx < m_viewLeft || focus->posx > m_viewLeft + m_visibleWidth ||
                focus->posY < m_viewTop || focus->posY > m_viewTop + m_visibleHeight) {
                CentrePlaces();
                return;
            }
        }
    }
    raise(m_listener.viewChanged);
}

void FPEditorModel::Redraw() {
    raise(m_listener.redraw);
}

// Rounds to whole screen pixels; toPhoto below is its inverse without rounding.
QPoint FPEditorModel::toScreen(double photoX, double photoY) const {
    return {roundToInt((photoX - m_originX) * m_scaleX),
            roundToInt((photoY - m_originY) * m_scaleY)};
}

QPointF FPEditorModel::toPhoto(double screenX, double screenY) const {
    return {screenX / m_scaleX + m_originX, screenY / m_scaleY + m_originY};
}

// Returns the 1-based number of the nearest visible point within both the marker radius and
// HitLimitSquared, or 0 for none. On equal distances the earlier point is kept, because the
// comparison is strict.
int FPEditorModel::HitTest(double photoX, double photoY) const {
    int best = 0;
    double bestDistance = 0;
    for (int i = 0; i < m_points.size(); ++i) {
        const VisualFeaturePoint& point = m_points[i];
        if (!point.bVisible) {
            continue;
        }
        const double dx = point.posx - photoX, dy = point.posY - photoY;
        const double distance = dx * dx + dy * dy;
        if (distance <= m_hitRadiusSquared && distance < HitLimitSquared &&
            (best == 0 || distance < bestDistance)) {
            best = i + 1;
            bestDistance = distance;
        }
    }
    return best;
}

// Numbers run from 1; anything out of range gives nullptr.
VisualFeaturePoint* FPEditorModel::GetPoint(int nPoint) {
    return nPoint >= 1 && nPoint <= m_points.size() ? &m_points[nPoint - 1] : nullptr;
}

const VisualFeaturePoint* FPEditorModel::GetPoint(int nPoint) const {
    return nPoint >= 1 && nPoint <= m_points.size() ? &m_points[nPoint - 1] : nullptr;
}

// Any outside change to the points drops the suggestion snapshot, so take-back no longer restores
// it. A visible point is clamped into the photograph.
void FPEditorModel::AddPoint(VisualFeaturePoint point) {
    m_beforeSuggestion.reset();
    ClampPoint(point);
    m_points.append(point);
}

// The point is matched by uidID; an unknown id changes nothing. Only visibility, tag and position
// are copied, and the displayed count follows the change in visibility.
void FPEditorModel::ModifyPoint(VisualFeaturePoint point) {
    m_beforeSuggestion.reset();
    ClampPoint(point);
    const auto found = std::find_if(m_points.begin(), m_points.end(), [&](const auto& existing) {
        return existing.uidID == point.uidID;
    });
    if (found == m_points.end()) {
        return;
    }
    if (point.bVisible && !found->bVisible) {
        ++m_countDisplayed;
    } else if (!point.bVisible && found->bVisible) {
        --m_countDisplayed;
    }
    found->bVisible = point.bVisible;
    found->nTag = point.nTag;
    found->posx = point.posx;
    found->posY = point.posY;
    if (found->bVisible) {
        raiseCurrentPoint(int(found - m_points.begin()) + 1, true);
    }
}

void FPEditorModel::ResetPoints() {
    // After a suggestion, a reset restores the points from before it instead of hiding them all.
    if (m_beforeSuggestion) {
        restoreBeforeSuggestion();
        return;
    }
    m_countDisplayed = 0;
    for (VisualFeaturePoint& point : m_points) {
        point.bVisible = false;
    }
    m_placedOrder.clear();
    ReleaseCurrent(true);
    Redraw();
}

void FPEditorModel::ClearPoints() {
    // The snapshot is dropped first, so the ResetPoints call below resets rather than restores.
    m_beforeSuggestion.reset();
    m_points.clear();
    ResetPoints();
}

void FPEditorModel::CentrePlaces() {
    if (const VisualFeaturePoint* focus = GetPoint(m_focus)) {
        // The view is centred using the view size, not the visible size; ApplyView pulls it back
        // from the edges.
        m_viewLeft = focus->posx - m_viewWidth / 2;
        m_viewTop = focus->posY - m_viewHeight / 2;
        ApplyView(false);
    }
}

void FPEditorModel::Start() {
    if (hasPhoto()) {
        Redraw();
    }
    // Announces the first unplaced point, or NoPointPending.
    FindNextPoint();
}

void FPEditorModel::ClampPoint(VisualFeaturePoint& point) const {
    // A hidden point is left as it is. Others are moved onto the photograph: an x of 4000 in a
    // 4000-wide photograph becomes 3999, and negative values become 0.
    if (!point.bVisible) {
        return;
    }
    point.posx = std::max(point.posx, 0.0f);
    point.posY = std::max(point.posY, 0.0f);
    if (hasPhoto()) {
        if (point.posx >= m_photo.width()) {
            point.posx = float(m_photo.width() - 1);
        }
        if (point.posY >= m_photo.height()) {
            point.posY = float(m_photo.height() - 1);
        }
    }
}

void FPEditorModel::scrollTo(double left, double top) {
    m_viewLeft = left;
    m_viewTop = top;
    ApplyView(false);
}

void FPEditorModel::mouseDown(int buttons, double x, double y) {
    // A right press while zoomed switches to pan mode first (raising RClickDrag true), so the same
    // press starts panning in the last branch.
    if ((buttons & RightButton) && m_zoom > 1) {
        setEditModeInternal(false);
    }
    const QPointF photo = toPhoto(x, y);
    m_mouseX = photo.x();
    m_mouseY = photo.y();
    if (m_editMode && (buttons & LeftButton)) {
        if (!hasPhoto()) {
            return;
        }
        // A hit picks up the existing point and clears the pending one; mouseUp's ReleaseCurrent
        // then finds the pending point again. A miss places the pending point.
        m_currentNumber = HitTest(m_mouseX, m_mouseY);
        if (m_currentNumber != 0) {
            m_focus = m_currentNumber;
            m_pending = 0;
            raiseCurrentPoint(m_currentNumber, false);
        } else {
            PlaceNextPoint();
        }
    } else if (!m_editMode && m_zoom > 1) {
        m_panning = true;
        m_anchorX = m_mouseX;
        m_anchorY = m_mouseY;
    }
}

// With nothing pending (0) a click does nothing. The placed point becomes both held and focused,
// so it can be dragged until release, and it goes to the end of m_placedOrder for take-back.
void FPEditorModel::PlaceNextPoint() {
    VisualFeaturePoint* point = GetPoint(m_pending);
    if (point == nullptr) {
        return;
    }
    m_currentNumber = m_focus = m_pending;
    m_pending = 0;
    ++m_countDisplayed;
    point->posx = float(m_mouseX);
    point->posY = float(m_mouseY);
    point->bVisible = true;
    ClampPoint(*point);
    m_placedOrder.removeAll(m_currentNumber);
    m_placedOrder.append(m_currentNumber);
    Redraw();
    raiseCurrentPoint(m_currentNumber, false);
}

void FPEditorModel::mouseMove(int buttons, double x, double y) {
    // A call arriving while one is in progress, for example through a listener, is dropped.
    if (m_moveBusy) {
        return;
    }
    m_moveBusy = true;
    const QPointF photo = toPhoto(x, y);
    m_mouseX = photo.x();
    m_mouseY = photo.y();
    if (m_editMode) {
        if (m_currentNumber != 0 && (buttons & LeftButton)) {
            // A dragged point is kept inside the visible view.
            const double px = std::clamp(m_mouseX, m_viewLeft, m_viewLeft + m_visibleWidth);
            const double py = std::clamp(m_mouseY, m_viewTop, m_viewTop + m_visibleHeight);
            MovePoint(m_currentNumber, px, py);
        }
    } else {
        // A move with no button down ends a pan whose release was not seen.
        if (buttons == NoButton) {
            m_panning = false;
        }
        if (m_panning) {
            // The view moves by anchor minus pointer. After the move the same pointer maps back to
            // the anchor, so the grabbed spot follows the pointer. Each axis is compared with
            // PanThreshold in screen pixels, and the view moves only when one axis passes it.
            double dx = m_anchorX - m_mouseX, dy = m_anchorY - m_mouseY;
            if (std::abs(dx * m_scaleX) < PanThreshold) {
                dx = 0;
            }
            if (std::abs(dy * m_scaleY) < PanThreshold) {
                dy = 0;
            }
            if (std::abs(dx * m_scaleX) > PanThreshold || std::abs(dy * m_scaleY) > PanThreshold) {
                m_viewLeft += dx;
                m_viewTop += dy;
                ApplyView(false);
            }
        }
    }
    m_moveBusy = false;
}

void FPEditorModel::MovePoint(int number, double x, double y) {
    VisualFeaturePoint* point = GetPoint(number);
    if (point == nullptr) {
        return;
    }
    VisualFeaturePoint moved = *point;
    moved.posx = float(x);
    moved.posY = float(y);
    ClampPoint(moved);
    const QPoint before = toScreen(point->posx, point->posY);
    const QPoint after = toScreen(moved.posx, moved.posY);
    const int reachX = markerReachX(), reachY = markerReachY();
    // The repaint covers both the old and the new marker positions, each grown by the marker's
    // reach.
    const QRect area(
        QPoint(std::min(before.x(), after.x()) - reachX, std::min(before.y(), after.y()) - reachY),
        QPoint(std::max(before.x(), after.x()) + reachX, std::max(before.y(), after.y()) + reachY));
    *point = moved;
    // With no repaintArea listener the repaint counts as done.
    const bool clipped = m_listener.repaintArea ? m_listener.repaintArea(area) : true;
    if (!clipped) {
        raise(m_listener.Errored, ClipFailed);
        Redraw();
    }
}

// In edit mode, a release with nothing held and a release of a held point both lead to
// FindNextPoint. Outside edit mode a release ends the pan and switches editing back on, so pan
// mode lasts one drag.
void FPEditorModel::mouseUp(int /*buttons*/, double x, double y) {
    const QPointF photo = toPhoto(x, y);
    m_mouseX = photo.x();
    m_mouseY = photo.y();
    if (m_editMode) {
        if (m_currentNumber == 0) {
            FindNextPoint();
        } else {
            ReleaseCurrent(false);
        }
    } else {
        m_panning = false;
        setEditModeInternal(true);
    }
}

// A release keeps the focus. A reset announces ResetWithoutPhoto or ResetWithPhoto and then clears
// the focus.
void FPEditorModel::ReleaseCurrent(bool reset) {
    m_currentNumber = 0;
    if (!reset) {
        FindNextPoint();
        return;
    }
    if (!hasPhoto()) {
        raiseCurrentPoint(ResetWithoutPhoto, true);
    } else {
        raiseCurrentPoint(ResetWithPhoto, false);
        FindNextPoint();
    }
    m_focus = 0;
}

// The first hidden point becomes pending and is announced. When the displayed count claims a point
// is still hidden but none is found, the count is set to Count(). With nothing pending,
// NoPointPending is announced; without a photograph nothing is announced.
void FPEditorModel::FindNextPoint() {
    m_pending = 0;
    if (!hasPhoto()) {
        return;
    }
    if (m_countDisplayed < Count()) {
        for (int i = 0; i < m_points.size(); ++i) {
            if (!m_points[i].bVisible) {
                m_pending = i + 1;
                raiseCurrentPoint(m_pending, false);
                break;
            }
        }
        if (m_pending == 0) {
            m_countDisplayed = Count();
        }
    }
    if (m_pending == 0) {
        raiseCurrentPoint(NoPointPending, false);
    }
}

void FPEditorModel::raiseCurrentPoint(int number, bool dontDraw) {
    raise(m_listener.CurrentPoint, number, dontDraw);
}

void FPEditorModel::raiseMask() {
    raise(m_listener.MaskControls, ZoomState());
}

// A step that would leave 1..MaxZoom is ignored.
void FPEditorModel::zoomStep(int delta) {
    if (!hasPhoto()) {
        return;
    }
    const double zoom = m_zoom + delta;
    if (zoom < 1 || zoom > MaxZoom) {
        return;
    }
    SetZoom(zoom);
    raiseMask();
}

// For example, zoom 1 to 2 with an 800-wide box showing 4000 columns: the pointer at 400 is
// photograph column 2000. At the new scale of 0.4 the left edge becomes 2000 − 400 / 0.4 = 1000.
void FPEditorModel::zoomAbout(int delta, double x, double y) {
    if (!hasPhoto()) {
        return;
    }
    const double zoom = m_zoom + delta;
    if (zoom < 1 || zoom > MaxZoom) {
        return;
    }
    // The photograph point under the pointer stays under it; the picture box
    // may move inside the control when the zoom changes its size, so the
    // pointer is taken in the control's pixels.
    const QPointF photo = toPhoto(x, y);
    const double controlX = x + m_picPic.left(), controlY = y + m_picPic.top();
    SetZoom(zoom);
    // The pointer's offset is taken from the box as laid out after SetZoom, which may have moved
    // it.
    m_viewLeft = photo.x() - (controlX - m_picPic.left()) / m_scaleX;
    m_viewTop = photo.y() - (controlY - m_picPic.top()) / m_scaleY;
    ApplyView(false);
    raiseMask();
}

void FPEditorModel::nudgeFocusPoint(int dx, int dy) {
    // Only a visible focused point moves; MovePoint clamps it onto the photograph.
    VisualFeaturePoint* point = GetPoint(m_focus);
    if (point == nullptr || !point->bVisible || !hasPhoto()) {
        return;
    }
    MovePoint(m_focus, point->posx + dx, point->posY + dy);
    // Keep the moved point in sight when it leaves a zoomed view.
    if (m_zoom != 1 && (point->posx < m_viewLeft || point->posx > m_viewLeft + m_visibleWidth ||
                        point->posY < m_viewTop || point->posY > m_viewTop + m_visibleHeight)) {
        CentrePlaces();
    }
}

void FPEditorModel::takeBackLastPlaced() {
    // The restore below applies even when no point was placed by hand since the suggestion.
    if (!hasPhoto() || m_currentNumber != 0) {
        return; // not while a point is held by the mouse
    }
    if (m_beforeSuggestion) {
        restoreBeforeSuggestion();
        return;
    }
    // Entries whose point is already hidden are skipped. The first visible one is hidden and made
    // pending again, so the next click places it anew.
    while (!m_placedOrder.isEmpty()) {
        const int number = m_placedOrder.takeLast();
        VisualFeaturePoint* point = GetPoint(number);
        if (point == nullptr || !point->bVisible) {
            continue;
        }
        point->bVisible = false;
        --m_countDisplayed;
        if (m_focus == number) {
            m_focus = 0;
        }
        m_pending = number;
        Redraw();
        raiseCurrentPoint(number, false);
        return;
    }
}

// The snapshot is taken before any change but kept only when at least one suggested id matched;
// unknown ids are skipped. Matched points become visible, are clamped, and go to the end of the
// placed order.
void FPEditorModel::placeSuggested(const QVector<VisualFeaturePoint>& suggested) {
    if (!hasPhoto() || m_currentNumber != 0) {
        return;
    }
    PointsBefore before{m_points, m_placedOrder, m_countDisplayed};
    bool placedAny = false;
    for (VisualFeaturePoint point : suggested) {
        const auto found =
            std::find_if(m_points.begin(), m_points.end(),
                         [&](const auto& existing) { return existing.uidID == point.uidID; });
        if (found == m_points.end()) {
            continue;
        }
        point.bVisible = true;
        ClampPoint(point);
        if (!found->bVisible) {
            ++m_countDisplayed;
        }
        found->posx = point.posx;
        found->posY = point.posY;
        found->bVisible = true;
        const int number = int(found - m_points.begin()) + 1;
        m_placedOrder.removeAll(number);
        m_placedOrder.append(number);
        placedAny = true;
    }
    if (!placedAny) {
        return;
    }
    m_beforeSuggestion = std::move(before);
    m_focus = 0;
    Redraw();
    announcePlacedPoints();
}

void FPEditorModel::restoreBeforeSuggestion() {
    // The snapshot is consumed, so a second take-back works through m_placedOrder as usual.
    PointsBefore before = std::move(*m_beforeSuggestion);
    m_beforeSuggestion.reset();
    m_points = std::move(before.points);
    m_placedOrder = std::move(before.placedOrder);
    m_countDisplayed = before.countDisplayed;
    m_currentNumber = 0;
    m_focus = 0;
    Redraw();
    // As after a reset, with the points that were placed reached again.
    raiseCurrentPoint(ResetWithPhoto, false);
    announcePlacedPoints();
}

// Each placed point is reached, as a click would have made it; then the next
// unplaced point (or none) is announced.
void FPEditorModel::announcePlacedPoints() {
    // Each visible point is announced with dontDraw set, in number order.
    for (int number = 1; number <= m_points.size(); ++number) {
        if (m_points[number - 1].bVisible) {
            raiseCurrentPoint(number, true);
        }
    }
    FindNextPoint();
}

} // namespace stoupe
