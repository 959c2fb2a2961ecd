/*
 * Runs a modal Qt file dialog set up from a FileRequest and returns the single chosen path, or an
 * empty string when the user cancels or chooses nothing.
 */
#include "wizard/FileDialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace stoupe {

QString runFileDialog(QWidget* parent, const FileRequest& request) {
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(request.filters);
    // filterIndex is 1-based: with two filters, 2 selects the second, while 0 or 3 leaves the
    // dialog's own choice.
    if (request.filterIndex >= 1 && request.filterIndex <= request.filters.size())
        dialog.selectNameFilter(request.filters[request.filterIndex - 1]);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty()) {
        const QFileInfo name(request.fileName);
        if (name.isAbsolute())
            dialog.setDirectory(name.absolutePath());
        // A name holding "*", such as "*.txt", only sets the folder and never fills the name box.
        if (!name.fileName().contains(QLatin1Char('*')))
            dialog.selectFile(name.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace stoupe
