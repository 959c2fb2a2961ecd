#pragma once

#include "acquisition/ZAVResult.h"
#include "wizard/FileDialog.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>

namespace stoupe {

class PhotoPage;

class frmWiz;
struct ZAVAcquisition;
struct ZAVContents;

// The Save As and Load dialogs' request: title, filter, initial name.
using ZavFileRequest = FileRequest;
using ZavFileChooser = FileChooser;

// The acquisition file as the wizard uses it: Save As, Load, the upload
// image and the record that change tracking compares. A failed save leaves
// the previous file as it was; a failed load leaves every page, photograph
// and point as it was.
class AcquisitionFiles : public QObject {
    Q_OBJECT
public:
    static inline const QString Filter = QStringLiteral("Vellamor Aquisition Files (*.zav)");

    explicit AcquisitionFiles(frmWiz& wizard);

    // The click handlers of becmdSaveZAV and becmdLoadZAV.
    void SaveAs();
    void Load();

    int32_t WriteZAVFile(const QString& path, bool bStamp, ZAVWriteMode mode, int32_t& detail);
    int32_t LoadZAVFile(const QString& path);
    QByteArray BuildUploadImage(int32_t& result, int32_t& detail);
    // The pages as a fresh start leaves them: nothing entered, inches,
    // default measures, no choices, no photographs.
    void ResetSession();
    // The record in compare mode, for change tracking.
    QByteArray compareRecord();

    QString lastFileName() const { return m_lastFileName; }
    // Tests give their own dialogs.
    static void setFileChooser(ZavFileChooser chooser);

private:
    // Everything a write needs; the photograph wrappers live as long as it.
    struct Gathered;
    Gathered gather();
    std::array<PhotoPage*, 2> photoPages() const; // front, profile
    QString choose(bool save, const QString& title, const QString& stem);
    void apply(ZAVContents& contents);
    void clearPhotographs();
    void message(const QString& heading, const QString& text);

    frmWiz& m_wizard;
    QString m_lastFileName;
};

} // namespace stoupe
