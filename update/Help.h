#pragma once

// The help document, "Online Help.pdf" in the language folder, opened in the
// user's PDF reader (OpenDocument), and the messages of its failures.

#include <QString>

#include <functional>

namespace stoupe {

inline constexpr char kHelpDocument[] = "Online Help.pdf";
inline constexpr char kPdfReaderAddress[] = "https://get.adobe.com/reader/";

// Title and text of the message after OpenDocument gave `result` for the
// document at `path`; an empty title for none.
struct HelpMessage {
    QString title;
    QString text;
};
HelpMessage HelpResultMessage(int result, const QString& path);

// Opens the help document of `languageFolder` and reports a failure through
// `show` (text, title).
void ShowHelpDocument(const QString& languageFolder,
                      const std::function<void(const QString& text, const QString& title)>& show);

} // namespace stoupe
