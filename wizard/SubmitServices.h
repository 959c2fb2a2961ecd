#pragma once

// What the submit page needs from outside the wizard: the message windows of
// the program, the browser, the acquisition image and the personal details'
// e-mail address. The load sequence fills them in; tests give their own. An
// empty one does nothing (a question then answers No).

#include <QByteArray>
#include <QString>
#include <functional>

namespace stoupe {

struct UploadImage {
    int result = 0;   // 0, or the save error code the page reports
    QString detail;   // what the save error names
    QByteArray bytes; // the acquisition file image
};

struct SubmitServices {
    std::function<void(const QString& text, const QString& title, bool offerHelp)> showMessage;
    std::function<bool(const QString& text, const QString& title)> askYesNo;
    std::function<void()> closeQuestion;    // the open Yes/No question answers No
    std::function<bool()> helpMessageOpen;  // a help-bearing message is open
    std::function<void()> closeHelpMessage; // closes it
    // Opens an address in the browser: 0 started, 1 no browser, 2 not opened, 3 no temp file.
    std::function<int(const QString& url)> openInBrowser;
    // Until the acquisition subsystem provides it: builds the upload image.
    std::function<UploadImage()> buildUploadImage;
    // Reports a failed image build as the save flow words it.
    std::function<void(int result, const QString& detail)> showSaveError;
    std::function<QString()> emailAddress;               // the personal details' address
    std::function<void(const QString&)> setEmailAddress; // the account's user name goes back
    // The server ("https://host[:port]", "http://..." or a bare "host[:port]")
    // and time-out of a submission (default: the program's settings).
    std::function<QString()> server;
    std::function<int()> timeoutSeconds;
    QString proxyControl = QStringLiteral("--");
};

} // namespace stoupe
