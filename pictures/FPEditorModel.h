#pragma once

#include "pictures/featurepoints/ReferenceFeaturePoint.h"

#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>
#include <stdexcept>

namespace stoupe {

// Raised by the point editor's setters that may not be used at design time.
struct FPEditorError : std::runtime_error {
    // "Set not permitted": the property cannot be set at design time.
    static constexpr int SetNotPermitted = 387;
    FPEditorError(int number, QString description);
    int number;
    QString description;
};

// The feature-point editor without its widget: the photograph's fit in the
// control, the zoom in whole steps, the view and its screen transform, the
// ordered points with the placing, picking, dragging and panning rules, and
// the events the editor raises. Everything is in photograph pixels (of the
// full-size photograph) except where a name says "screen": those are the
// picture box's logical pixels, from its top left.
//
// The widget feeds in the control's size, the photograph's size and the mouse
// and keys; it listens for what to repaint and which cursor to show.
class FPEditorModel {
public:
    static constexpr double MaxZoom = 5;
    // Hits farther than this (squared, photograph pixels) never count, however
    // large the marker is on the screen.
    static constexpr double HitLimitSquared = 40500;
    // Pan moves shorter than this on the screen are ignored.
    static constexpr double PanThreshold = 1.1;

    // ZoomState bits.
    static constexpr int CanZoomIn = 1;
    static constexpr int CanZoomOut = 2;

    // CurrentPoint numbers below 1.
    static constexpr int NoPointPending = 0;
    static constexpr int ResetWithPhoto = -1;
    static constexpr int ResetWithoutPhoto = -2;

    // Errored numbers.
    static constexpr int ClipFailed = 1;

    enum Button { NoButton = 0, LeftButton = 1, RightButton = 2 };

    struct Listener {
        // The editor's events, in the order the host sees them declared.
        std::function<void(bool bDragging)> RClickDrag;
        std::function<void(int nVFP, bool bDontDraw)> CurrentPoint;
        std::function<void(int iMask)> MaskControls;
        std::function<void(int nError)> Errored;
        // For the widget: the picture box's place in the control changed.
        std::function<void(const QRect& picPic)> laidOut;
        // The view (source rectangle or scale) changed: the photograph must be
        // stretched again and everything repainted.
        std::function<void()> viewChanged;
        // Only this screen rectangle needs repainting; returns false when it
        // could not be used as a clip region.
        std::function<bool(const QRect& screen)> repaintArea;
        // The whole picture box needs repainting (markers changed).
        std::function<void()> redraw;
        // true: the editing cursor; false: the panning hand.
        std::function<void(bool editCursor)> cursor;
    };
    void setListener(Listener listener) { m_listener = std::move(listener); }

    // --- photograph and control size ---
    // The control's client size in pixels (its inner size).
    void setInnerSize(const QSize& size);
    QSize innerSize() const { return m_inner; }
    // Sets (or, with an empty size, removes) the photograph: the view goes back
    // to zoom 1 and the first unplaced point is announced. Raises no
    // MaskControls of its own; the Picture property does (see setPicture).
    void setPhotoSize(const QSize& photo);
    // The Picture property: the photograph set and MaskControls raised.
    void setPicture(const QSize& photo);
    bool hasPhoto() const { return !m_photo.isEmpty(); }
    QSize photoSize() const { return m_photo; }
    void setMarkerSize(const QSize& marker) { m_marker = marker; }
    QSize markerSize() const { return m_marker; }
    // HalfWidthPlusOne/HalfHeightPlusOne of the marker: half its size plus 2.
    int markerReachX() const;
    int markerReachY() const;

    // --- properties ---
    bool EditMode() const { return m_editMode; }
    // Throws FPEditorError 387 at design time.
    void setEditMode(bool value);
    bool ScrollBars() const { return m_scrollBars; }
    void setScrollBars(bool value);
    void setDesignTime(bool designTime) { m_designTime = designTime; }
    int Count() const { return int(m_points.size()); }
    int CountDisplayed() const { return m_countDisplayed; }
    bool Failed() const { return m_failed; }
    void markFailed() { m_failed = true; }

    // --- methods ---
    int ZoomDelta(int iZommDelta);
    int ZoomState() const;
    double zoom() const { return m_zoom; }
    // nullptr below 1 or above Count.
    VisualFeaturePoint* GetPoint(int nPoint);
    const VisualFeaturePoint* GetPoint(int nPoint) const;
    void AddPoint(VisualFeaturePoint point);
    void ModifyPoint(VisualFeaturePoint point);
    void ResetPoints();
    void ClearPoints();
    void CentrePlaces();
    void Start();

    // --- mouse and keys (screen positions in picture-box pixels) ---
    void mouseDown(int buttons, double x, double y);
    void mouseMove(int buttons, double x, double y);
    void mouseUp(int buttons, double x, double y);
    // One zoom step about a screen position (the mouse wheel); nothing at the
    // limits. MaskControls follows every change.
    void zoomAbout(int delta, double x, double y);
    // One zoom step about the middle (the + and - keys), within the limits.
    void zoomStep(int delta);
    // Moves the point last placed or picked by whole photograph pixels.
    void nudgeFocusPoint(int dx, int dy);
    // Takes back the point placed last: it is unplaced and announced again.
    // Right after suggested points were placed, takes the suggestion back.
    void takeBackLastPlaced();

    // Places every point that `suggested` names (by uidID) at once, where it
    // says, and announces them as placed, so the prompt reads as after placing
    // them all by hand. The points as they were before are kept for one step
    // back: Backspace (takeBackLastPlaced) or ResetPoints returns to them,
    // placed or not; a new photograph or point list forgets them. Nothing
    // happens without a photograph or while a point is held by the mouse.
    void placeSuggested(const QVector<VisualFeaturePoint>& suggested);
    // A suggestion is placed and may still be taken back.
    bool suggestionPlaced() const { return m_beforeSuggestion.has_value(); }

    // --- geometry, read by the widget and the tests ---
    QSizeF fitSize() const { return {m_fitWidth, m_fitHeight}; }
    QSizeF viewSize() const { return {m_viewWidth, m_viewHeight}; }
    QSizeF visibleSize() const { return {m_visibleWidth, m_visibleHeight}; }
    QPointF viewOrigin() const { return {m_viewLeft, m_viewTop}; }
    // The picture box in the control's pixels.
    QRect picPicRect() const { return m_picPic; }
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    double hitRadiusSquared() const { return m_hitRadiusSquared; }
    // The stretch: the part of the photograph (source origin and size, whole
    // photograph pixels) shown over the whole picture box.
    QRect sourceRect() const { return m_source; }
    QSize destinationSize() const { return m_destination; }
    // Screen position of a photograph position (rounded, halves to even), and back.
    QPoint toScreen(double photoX, double photoY) const;
    QPointF toPhoto(double screenX, double screenY) const;
    // Number of the point nearest to a photograph position within the hit
    // radius (the earlier on equal distances), or 0.
    int HitTest(double photoX, double photoY) const;
    int pendingNumber() const { return m_pending; }
    int currentNumber() const { return m_currentNumber; }
    int focusNumber() const { return m_focus; }
    bool panning() const { return m_panning; }
    // Only for a placed point: inside the photograph.
    void ClampPoint(VisualFeaturePoint& point) const;
    // The view's top left set directly, as the hidden scroll bars would.
    void scrollTo(double left, double top);

private:
    void setEditModeInternal(bool value);
    void applyEditMode(bool value, bool raise);
    void SetZoom(double zoom);
    void LayOutView();
    void ApplyView(bool centre);
    void Redraw();
    void PlaceNextPoint();
    void MovePoint(int number, double x, double y);
    void ReleaseCurrent(bool reset);
    void FindNextPoint();
    void raiseCurrentPoint(int number, bool dontDraw);
    void raiseMask();
    void restoreBeforeSuggestion();
    void announcePlacedPoints();

    // The points as they were before a suggestion was placed.
    struct PointsBefore {
        QVector<VisualFeaturePoint> points;
        QVector<int> placedOrder;
        int countDisplayed = 0;
    };

    Listener m_listener;
    std::optional<PointsBefore> m_beforeSuggestion;
    QVector<VisualFeaturePoint> m_points;
    QVector<int> m_placedOrder; // numbers in the order they were placed
    QSize m_inner{0, 0};
    QSize m_photo; // empty: no photograph
    QSize m_marker{21, 21};
    QRect m_picPic;
    int m_currentNumber = 0;
    int m_focus = 0;
    int m_pending = 0;
    int m_countDisplayed = 0;
    bool m_editMode = false;
    bool m_restore = true;
    bool m_scrollBars = true;
    bool m_failed = false;
    bool m_designTime = false;
    double m_zoom = 1;
    double m_fitWidth = 0, m_fitHeight = 0;
    double m_viewLeft = 0, m_viewTop = 0;
    double m_viewWidth = 0, m_viewHeight = 0;
    double m_visibleWidth = 0, m_visibleHeight = 0;
    double m_originX = 0, m_originY = 0, m_scaleX = 1, m_scaleY = 1;
    double m_hitRadiusSquared = 0;
    QRect m_source;
    QSize m_destination;
    double m_mouseX = 0, m_mouseY = 0;
    bool m_panning = false;
    double m_anchorX = 0, m_anchorY = 0;
    bool m_moveBusy = false;
};

} // namespace stoupe
