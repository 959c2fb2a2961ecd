#pragma once

// Whether a server is reached directly although a proxy is set, and how a
// "host[:port]" text divides.
//
// Two rules for the bypass list:
//   StoredList  the list as the system's internet settings store it: the
//               server name (with its port, if any) followed by ";" is
//               searched for in the lower-case list followed by ";", a plain
//               substring search ("*.local" and "<local>" mean nothing).
//   NoProxy     the list taken from no_proxy, by the rules curl and wget
//               follow: entries separated by "," or ";", compared without
//               the server's port and case-insensitively; "example.com" and
//               ".example.com" both match example.com and its subdomains;
//               "*" matches every server; IP addresses match only the same
//               address.

#include <QString>

namespace stoupe {

enum class BypassRule { StoredList, NoProxy };

bool BypassesProxy(const QString& server, const QString& bypassList, BypassRule rule);

// "host:port" -> ("host", "port"); "[::1]:3128" -> ("::1", "3128");
// "host" and "[::1]" have no port. A colon at the very start does not
// separate a port (the whole text is the host).
struct HostAndPort {
    QString host;
    QString port; // the text after the separating colon
    bool hasPort = false;
};
HostAndPort SplitHostAndPort(const QString& text);

} // namespace stoupe
