#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace stoupe {

// What a file dialog of the wizard shows: open or save, its title, its
// filters (the 1-based filterIndex chosen), the first name and the extension
// a save adds to a name without one.
struct FileRequest {
    bool save = false;
    QString title;
    QStringList filters;
    int filterIndex = 1;
    QString fileName; // a name holding "*" only chooses the folder
    QString defaultSuffix;
};

// The name the user chose, or empty when he cancelled. Tests put their own
// chooser in the dialog's place.
using FileChooser = std::function<QString(QWidget* parent, const FileRequest&)>;
QString runFileDialog(QWidget* parent, const FileRequest& request);

} // namespace stoupe
