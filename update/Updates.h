#pragma once

// The update query: the installed files' versions handed to the service's
// update page through the user's browser.
//
//   RequestUpdate(list, site, urlEncode, code)
//       site ("https://host[:port]", the server's scheme and name) + kUpdatePage + "?" +
//       UpdateQueryText(...) when that address is below 1000 characters (the browser makes a GET);
//       otherwise the self-posting page (UpdatePostingPage) written by WriteUpdatePage and opened
//       as a local page (the browser POSTs the same values). Returns the result of OpenInBrowser
//       (update/StartBrowser.h); 3 also when the page could not be written.
//
// Query: "0=5", then per record i (n = 5 × i) "&n+1=" Name, "&n+2=" Major,
// "&n+3=" Minor, "&n+4=" Revision, "&n+5=" Date text; Name and Date text
// percent-encoded by `urlEncode`.
// Page: the same fields as hidden inputs whose values read "Value: " + value,
// one record per line, in Windows-1252 with CR LF line ends. Every value and
// the site are escaped for the HTML attribute they sit in, so a quote
// or a "<" in a file name or version text cannot end the attribute or add
// markup.

#include "update/FileInfo.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

#include <functional>

namespace stoupe {

inline constexpr char kUpdatePage[] = "/AutoUpdate/GetVersionsForZUB.asp";
inline constexpr char kUpdatePageFile[] = "orvUpdateQuery.htm";
inline constexpr int kMaxUpdateAddress = 1000;

struct DateSeparators {
    QChar date = QLatin1Char('/');
    QChar time = QLatin1Char(':');
};

// The separators of the user's locale (its short date and time formats).
DateSeparators SystemDateSeparators();

// "dd/mm/yy hh:mm:ss" with the given separators.
QString DateText(const QDateTime& when, DateSeparators separators);

using UrlEncoder = std::function<QString(const QString&)>;

QString UpdateQueryText(const QList<FileVersionRecord>& list, const UrlEncoder& urlEncode,
                        DateSeparators separators);

// "&" → "&amp;", "<" → "&lt;", ">" → "&gt;", '"' → "&quot;", "'" → "&#39;".
QString EscapeHtmlAttribute(const QString& text);

QByteArray UpdatePostingPage(const QList<FileVersionRecord>& list, const QString& site,
                             DateSeparators separators);

// Writes the page as kUpdatePageFile in a folder of the user's own under the
// temporary folder (TempFolder() + "/vellamor-stoupe-<uid>", made owner-only;
// refused when it is a link or belongs to someone else). The page goes to a
// fresh owner-only file that then replaces the old page in one rename, so a
// planted link or file of that name is replaced, never written through.
// Returns the page's full path, or "" when it could not be written.
QString WriteUpdatePage(const QByteArray& page);

int RequestUpdate(const QList<FileVersionRecord>& list, const QString& site,
                  const UrlEncoder& urlEncode, int& code,
                  DateSeparators separators = SystemDateSeparators());

// The message shown after RequestUpdate: title and text ("" title for none).
struct UpdateMessage {
    QString title;
    QString text;
};
UpdateMessage UpdateResultMessage(int result, int code);

} // namespace stoupe
