/*
 * Opens the help PDF through OpenDocument and turns its result code into a title and text for the
 * caller's message callback. ShowHelpDocument drives both steps, and HelpResultMessage alone
 * decides which codes get a message.
 */
#include "update/Help.h"

#include "update/StartBrowser.h"

#include <QDir>

namespace stoupe {

HelpMessage HelpResultMessage(int result, const QString& path) {
    const QString problem = QStringLiteral("Problem opening Instructions");
    switch (result) {
    case OpenNoProgram:
        return {QStringLiteral("Acrobat Reader Not Found"),
                QStringLiteral("You will need to install the Acrobat PDF reader (") +
                    QLatin1String(kPdfReaderAddress) +
                    QStringLiteral(") to read the instructions.")};
    case OpenNotStarted:
        return {problem, QStringLiteral("Unable to open the written instructions (") + path +
                             QStringLiteral(") ")};
    case OpenFileMissing:
        return {problem, QStringLiteral("Cannot find the written instructions (") + path +
                             QStringLiteral(") ")};
    // Any other result yields an empty title, which ShowHelpDocument takes as nothing to show.
    default:
        return {};
    }
}

void ShowHelpDocument(const QString& languageFolder,
                      const std::function<void(const QString& text, const QString& title)>& show) {
    const QString name = QLatin1String(kHelpDocument);
    int code = 0;
    const int result = OpenDocument(languageFolder, name, code);
    // The path in the message is the language folder joined with the document name, e.g.
    // "Lang/EN/Online Help.pdf".
    const HelpMessage message = HelpResultMessage(result, QDir(languageFolder).filePath(name));
    if (!message.title.isEmpty() && show)
        show(message.text, message.title);
}

} // namespace stoupe
