// Vellamor Stoupe: prepares the photographs and details from which the
// online service builds a head, and submits them.
#include "app/Folders.h"
#include "app/Messages.h"
#include "app/ProgramState.h"
#include "app/StartUp.h"
#include "assets/AppIcon.h"
#include "update/Help.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv); // the program takes no arguments of its own
    QApplication::setApplicationName(QStringLiteral("Vellamor Stoupe"));
    // Every window (wizard, splash, small windows, file dialogs) shows the
    // program's icon; the desktop entry of that name describes the program.
    QApplication::setWindowIcon(stoupe::ui::appIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("vellamor-stoupe"));
    // Help opens the help document in the user's PDF reader.
    stoupe::setShowHelpHandler([language = stoupe::Folders::ofExecutable().LanguageFolder] {
        stoupe::ShowHelpDocument(language, [](const QString& text, const QString& title) {
            stoupe::ShowMessage(text, title, false);
        });
    });
    if (!stoupe::StartUp())
        return 1;
    return QApplication::exec();
}
