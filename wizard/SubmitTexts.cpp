/*
 * Maps the upload conversation's integer codes to the submit page's words. An activity code
 * becomes the progress bar's text, a problem code becomes the red label's text, and a message code
 * becomes a title, body and help flag for a message window. Each function returns an empty result
 * for a code it does not list, and callers read that as nothing to show; for MessageText this is a
 * default SubmitMessageText with shown false. Only MessageText takes extra input: the failure
 * detail, which it appends to the secure-connection and proxy-tunnel messages.
 */
#include "wizard/SubmitTexts.h"

#include "transfer/UploadCodes.h"

namespace stoupe {

// An unlisted activity code yields an empty QString, so the bar carries no text for it.
QString ActivityText(int32_t ea) {
    switch (ea) {
    case 1:
        return QStringLiteral("Preparing data");
    case 2:
        return QStringLiteral("Starting Connection");
    case 4:
        return QStringLiteral("Connecting to server");
    case 5:
        return QStringLiteral("Validating");
    case 6:
        return QStringLiteral("Deleting");
    case 7:
        return QStringLiteral("Submitting");
    case 8:
        return QStringLiteral("Checking");
    case 9:
        return QStringLiteral("Resetting");
    default:
        return {};
    }
}

// Older problem codes are plain literals, while the two character-set checks use named
// SubmitProblem constants; any code not listed gives an empty string, so the label has nothing to
// show.
QString ProblemText(int32_t ens) {
    switch (ens) {
    case 1:
        return QStringLiteral("The format of your email address is invalid");
    case 3:
        return QStringLiteral(
            "The confirmation user name entry does not match the main user name entry");
    case 4:
        return QStringLiteral("Please enter your password");
    case 5:
        return QStringLiteral("Please confirm your email address");
    case 6:
        return QStringLiteral("Please enter an alias (name) for your Vellamor");
    case 7:
        return QStringLiteral("The format of your referrer's email address is invalid.");
    case 8:
        return QStringLiteral("Please enter an email address for yourself.");
    case 9:
        return QStringLiteral("Please choose a mask to delete");
    case 10:
        return QStringLiteral("You already have a mask with this alias");
    case 11:
        return QStringLiteral("Click the progress bar to cancel");
    // The named constants share one switch with the literal cases, so neither may equal a literal
    // here or the switch fails to compile as a duplicate case value.
    case SubmitProblem::UserNameNotAnsi:
        return QStringLiteral("Your email address holds a character the Vellamor service "
                              "cannot accept; please use plain letters");
    case SubmitProblem::ReferrerNotAnsi:
        return QStringLiteral("Your referrer's email address holds a character the Vellamor "
                              "service cannot accept");
    default:
        return {};
    }
}

SubmitMessageText MessageText(int32_t em, const QString& detail) {
    // Multi-line bodies join their sentences with CRLF pairs, and a doubled pair leaves a blank
    // line between parts.
    const QString crlf = QStringLiteral("\r\n");
    // Each problem message shares the title "Submit Problem" and is marked shown; help defaults to
    // false, so among problems only the two time-out texts offer help.
    const auto problem = [](const QString& text, bool help = false) {
        return SubmitMessageText{true, QStringLiteral("Submit Problem"), text, help};
    };
    switch (em) {
    case 0:
        return problem(QStringLiteral("Internal program error"));
    case 1:
        return problem(QStringLiteral("Unable to initiate transfer"));
    case 2:
        return problem(QStringLiteral("Unexpected response from server. Try again."));
    case 3:
        return problem(
            QStringLiteral("Your data has been rejected because it is too large.") + crlf +
            QStringLiteral("This is usually a limitation of a web-cache (proxy server) that you "
                           "use.") +
            crlf + crlf + QStringLiteral("If you cannot change that, please use smaller photos."));
    case 4:
        return problem(QStringLiteral("Corrupt response from server. Try again."));
    case 5:
        return problem(QStringLiteral(
            "Server could not understand request, maybe corrupted transfer. Try again."));
    case 6:
        return problem(QStringLiteral("Data received by server was corrupt. Try again."));
    case 7:
        return problem(QStringLiteral("You have insufficient Credits to create a Vellamor."));
    case 8:
        return problem(QStringLiteral("Server could not delete the Vellamor. Try again."));
    case 9:
        return problem(QStringLiteral("This email already exists"));
    case 10:
        return problem(QStringLiteral("Cannot find this email / password"));
    case 11:
        return problem(QStringLiteral(
            "You have reached your Vellamor limit, you must delete a Vellamor first"));
    case 12:
        // Code 12 is marked shown but uses its own title instead of the problem helper's.
        return {true, QStringLiteral("Cannot display Vellamor list"),
                QStringLiteral("There are more masks than can be listed"), false};
    case 13:
        return problem(QStringLiteral("Please enter a mask name"));
    case 14:
        return problem(QStringLiteral("Mask name is not valid"));
    case 15:
        return problem(QStringLiteral("Server Error, terminating"));
    case 16:
        // Codes 16 and 17 are both time-outs: 16 adds that the data was uploaded but may not be
        // stored and suggests checking the web site, while 17 only points to Help.
        return problem(
            QStringLiteral("Timed out waiting for a response from the server.") + crlf +
                QStringLiteral("Your data has been uploaded, but may not have been stored on the "
                               "server.") +
                crlf +
                QStringLiteral(
                    "If you do not receive your Vellamor shortly please check the web site.") +
                crlf + QStringLiteral("For possible reasons, please see Help."),
            true);
    case 17:
        return problem(QStringLiteral("Timed out waiting for a response from the server.") + crlf +
                           QStringLiteral("For possible reasons, please see Help."),
                       true);
    case 18:
        return problem(QStringLiteral("User details are no longer valid"));
    case 19:
        return problem(QStringLiteral("Uploaded file not accepted, no new user account created."));
    case 20:
        return problem(QStringLiteral("Uploaded file not accepted"));
    case 21:
        // The two success codes share a title of their own; 21 adds the line about the new account
        // and the emailed password.
        return {true, QStringLiteral("Data Transfer Successful"),
                QStringLiteral("Your account has been created and your password will be emailed "
                               "to you.") +
                    crlf + QStringLiteral("You should receive your Vellamor shortly."),
                false};
    case 22:
        return {true, QStringLiteral("Data Transfer Successful"),
                QStringLiteral("You should receive your Vellamor shortly."), false};
    case UploadMessage::ConnectionLost:
        return problem(QStringLiteral("The connection to the server was lost. Your data is "
                                      "safe; click Submit to try again."));
    case UploadMessage::ConnectionLostAfterSent:
        return problem(
            QStringLiteral("The connection to the server was lost after your data was sent.") +
            crlf +
            QStringLiteral("If you do not receive your Vellamor shortly, click Submit to try "
                           "again; your data is safe."));
    case UploadMessage::NotSecure:
        // The detail is added after a blank line only when it is non-empty, so an empty detail
        // leaves just the first two sentences.
        return problem(QStringLiteral("A secure connection to the server could not be made. "
                                      "Nothing was sent.") +
                       (detail.isEmpty() ? QString() : crlf + crlf + detail));
    case UploadMessage::TunnelRefused: {
        QString text = QStringLiteral("Your proxy server would not connect you to the Vellamor "
                                      "server. Nothing was sent.");
        // The proxy's answer is quoted after a blank line; without a detail the body stays the two
        // fixed sentences.
        if (!detail.isEmpty())
            text += crlf + crlf + QStringLiteral("The proxy server answered: ") + detail;
        // The leading space matches a status token. For example, a detail of "HTTP/1.1 407 Proxy
        // Authentication Required" contains " 407" and gains the line about proxy credentials,
        // while "1407" would not match.
        if (detail.contains(QStringLiteral(" 407")))
            text += crlf + QStringLiteral("It asks for a proxy user name and password, which this "
                                          "program cannot give; please ask your network's "
                                          "administrator.");
        return problem(text);
    }
    // Unknown codes return a default struct whose shown is false, so no window opens.
    default:
        return {};
    }
}

} // namespace stoupe
