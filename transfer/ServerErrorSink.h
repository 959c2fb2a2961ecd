#pragma once

// Where the transport records a server's error answer, injected like its
// waits so that the transport itself never touches the settings store.
//
//   ServerErrorSink sink = ServerErrorSink::settingsStore();
//   if (sink.wanted()) sink.keep("At ... = HTTP/1.1 500 ...");
//
// settingsStore(): wanted when "StoreServerError" of the program key reads as
// a number above 0; the text is kept as "ServerError" in the same key.

#include <QString>

#include <functional>

namespace stoupe {

struct ServerErrorSink {
    std::function<bool()> wanted;             // whether error answers are recorded
    std::function<void(const QString&)> keep; // stores the recorded text
    static ServerErrorSink settingsStore();
};

} // namespace stoupe
