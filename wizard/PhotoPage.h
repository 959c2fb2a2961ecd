#pragma once

#include "facefind/LandmarkSuggestion.h"
#include "wizard/FileDialog.h"
#include "wizard/PhotoPageRules.h"
#include "wizard/WizardPage.h"

#include <QFutureWatcher>
#include <QImage>
#include <QTimer>

#include <functional>
#include <memory>

class QLabel;

namespace stoupe {

class EditorPhoto;
class FPEditor;
class PopButton;
class ExampleBox;

// What the two photo pages share for the run: whether the first file dialog
// was shown, whether the clipping warning was shown, and where the gender
// comes from (1 male, also while none is chosen; 2 female).
struct PhotoPagesShared {
    bool firstDialogShown = false;
    bool clipWarningShown = false;
    std::function<int()> gender;
};

// What Choose File asks of the file dialog.
using PhotoFileRequest = FileRequest;
using PhotoFileChooser = FileChooser;

// A photo page: the user's photograph in a point editor on the right; on the
// left the example head of the user's gender with a cross at each landmark,
// the prompt naming the landmark to place next, and the buttons to choose a
// file, zoom and reset the points. Index 0 is the front page, 1 the profile
// page.
class PhotoPage : public WizardPage {
    Q_OBJECT
public:
    PhotoPage(Page::Number number, int index, WizardHost& host, QWidget* parent);
    ~PhotoPage() override;

    int photoIndex() const { return m_index; }

    FPEditor* fpeAll;
    ExampleBox* picPhoto;
    QLabel* lblPointPrompt;
    PopButton* becmdChooseFile;
    PopButton* becmdResetPoints;
    PopButton* becmdZoomIn;
    PopButton* becmdZoomOut;
    // Looks for the face on the photograph and places every point of the
    // page where the example head's points fall on it.
    PopButton* becmdPlacePoints;
    QTimer tmrBlink;

    // Load step 18 for this page's editor: false when the editor could not
    // start (the caller reports it).
    bool setUpEditor();
    // A fresh point list from the editor's reference set, all unplaced.
    void LoadPoints(int referenceSet);
    // No photograph, and the points of the editor's reference set.
    void NulPhoto();
    // Shows the example picture (null: none) and starts the editor when it
    // holds a photograph.
    void setExample(const QImage& example);

    void ChooseFile();
    void ZoomIn() { zoom(1); }
    void ZoomOut() { zoom(-1); }
    void ResetPoints();
    // Starts the search for the face in a worker thread; the editor shows
    // that it is busy until the points (or a message) arrive.
    void PlacePointsForMe();
    // The search started by PlacePointsForMe is still running.
    bool placingPoints() const { return m_suggestion.isRunning(); }

    bool isComplete() const override;
    void unloading() override;

    static void setFileChooser(PhotoFileChooser chooser);
    void setShared(PhotoPagesShared* shared) { m_shared = shared; }
    const PhotoPrompt& prompt() const { return m_prompt; }
    QString lastFileName() const { return m_lastFileName; }
    // The reference set of this page's editor now.
    int referenceSet() const;
    // The example head the points are drawn from: 0 the male, 1 the female.
    int exampleGender() const;

protected:
    PhotoPagesShared* shared() const { return m_shared; }
    void alert(const QString& title, const QString& text);

private:
    void zoom(int delta);
    void setZoomButtons(int mask);
    void onCurrentPoint(int number, bool dontDraw);
    void refreshPrompt();
    void showPrompt();
    void blinkTick();
    void onErrored(int number);
    bool readPhotograph(const QString& fileName);
    void suggestionArrived();

    int m_index;
    QFutureWatcher<PointSuggestion> m_suggestion;
    // What the running search was started for: a result for another
    // photograph or point set is dropped.
    std::weak_ptr<const EditorPhoto> m_suggestedFor;
    int m_suggestedSet = -1;
    PhotoPagesShared* m_shared = nullptr;
    PhotoPrompt m_prompt;
    QString m_lastFileName;
};

// The example head with its crosses: the picture at its own size, each
// landmark's cross drawn over it as the prompt says.
class ExampleBox : public QWidget {
public:
    explicit ExampleBox(QWidget* parent);
    void setExample(const QImage& example);
    const QImage& example() const { return m_example; }
    // Landmark positions on the example (pixels) and what is drawn at each.
    void setCrosses(QVector<QPointF> positions, QVector<PhotoPrompt::Cross> crosses);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_example;
    QVector<QPointF> m_positions;
    QVector<PhotoPrompt::Cross> m_crosses;
};

} // namespace stoupe
