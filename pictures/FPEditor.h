#pragma once

#include "pictures/EditorPhoto.h"
#include "pictures/FPEditorModel.h"
#include "pictures/clsPicAndDCs.h"

#include <QImage>
#include <QWidget>

#include <memory>

class QScrollBar;

namespace stoupe {

class FPEditorPicture;

// The feature-point editor: shows the photograph scaled to fit, and lets the
// user place the points in order by clicking, pick up and drag placed ones
// with the left button, zoom in whole steps and pan a zoomed photograph with
// the right button. The rules live in FPEditorModel; this widget paints and
// forwards the mouse and keys.
//
// Keys: the arrows move the point last placed or picked by one photograph
// pixel (with Shift by ten), Backspace takes back the point placed last, + and
// - zoom. The wheel zooms about the pointer, one step per notch.
class FPEditor : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool EditMode READ EditMode WRITE setEditMode)
    Q_PROPERTY(bool ScrollBars READ ScrollBars WRITE setScrollBars)
public:
    explicit FPEditor(QWidget* parent = nullptr);
    ~FPEditor() override;

    // The Picture property: the photograph as pixels (a null picture removes
    // it). Raises MaskControls.
    void setPicture(const QImage& picture);
    // The photograph as something that may decode itself at reduced scales
    // (nullptr removes it). Raises MaskControls.
    void setPhoto(std::shared_ptr<EditorPhoto> photo);
    // The picture given to setPicture; null without one or when the
    // photograph was given by setPhoto.
    QImage Picture() const { return m_sourcePicture; }
    bool HasPicture() const { return m_photo != nullptr; }
    const EditorPhoto* photo() const { return m_photo.get(); }
    std::shared_ptr<const EditorPhoto> sharedPhoto() const { return m_photo; }
    // The detail (decoded pixels per full-size photograph pixel) that the
    // current zoom needs on this screen.
    double neededDetail() const;
    // The device pixels a photograph fills at zoom 1 (the control's size).
    QSize fitPixels() const;

    bool EditMode() const { return m_model.EditMode(); }
    void setEditMode(bool value) { m_model.setEditMode(value); } // FPEditorError 387 at design time
    bool ScrollBars() const { return m_model.ScrollBars(); }
    void setScrollBars(bool value) { m_model.setScrollBars(value); }
    // While set, the design-time setters throw.
    void setDesignTime(bool designTime) { m_model.setDesignTime(designTime); }
    int Count() const { return m_model.Count(); }
    int CountDisplayed() const { return m_model.CountDisplayed(); }
    bool Failed() const { return m_model.Failed(); }

    int ZoomDelta(int iZommDelta) { return m_model.ZoomDelta(iZommDelta); }
    VisualFeaturePoint* GetPoint(int nPoint) { return m_model.GetPoint(nPoint); }
    void AddPoint(const VisualFeaturePoint& point) { m_model.AddPoint(point); }
    void ModifyPoint(const VisualFeaturePoint& point) { m_model.ModifyPoint(point); }
    void ResetPoints() { m_model.ResetPoints(); }
    void ClearPoints() { m_model.ClearPoints(); }
    void CentrePlaces() { m_model.CentrePlaces(); }
    void Start() { m_model.Start(); }
    // Every suggested point placed at once; Backspace or ResetPoints takes
    // them back (FPEditorModel::placeSuggested).
    void placeSuggested(const QVector<VisualFeaturePoint>& points) {
        m_model.placeSuggested(points);
    }

    // While busy the editor says so over the photograph with `text` and
    // takes neither mouse nor keys.
    void setBusy(bool busy, const QString& text = {});
    bool busy() const { return m_busy; }

    const FPEditorModel& model() const { return m_model; }
    // The picture box that shows the photograph and takes the mouse.
    QWidget* picPic() const;
    // The stretched view the picture box paints from.
    const QImage& viewPicture() const { return m_view; }
    bool editCursorShown() const { return m_editCursor; }

signals:
    void RClickDrag(bool bDragging);
    void CurrentPoint(int nVFP, bool bDontDraw);
    void MaskControls(int iMask);
    void Errored(int nError);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class FPEditorPicture;
    void paintPicture(QPainter& painter, const QRect& area);
    void paintBusy(QPainter& painter, const QRect& box);
    void restretch();
    void showPhoto(std::shared_ptr<EditorPhoto> photo, const QImage& source);
    static QImage sightPicture(double ratio);

    FPEditorModel m_model;
    std::shared_ptr<EditorPhoto> m_photo;
    QImage m_sourcePicture;
    QImage m_view;
    clsPicAndDCs m_marker;
    FPEditorPicture* m_picPic = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QScrollBar* m_hScroll = nullptr;
    bool m_editCursor = true;
    bool m_busy = false;
    QString m_busyText;
};

} // namespace stoupe
