#pragma once

#include <QApplication>
#include <QString>

namespace stoupe {

// The user's documents folder, made when it is missing; empty when there is none.
QString documentsFolder();

// Keeps the hourglass up while a file is read or written.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace stoupe
