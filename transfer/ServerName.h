#pragma once

// Which server a submission, the password reminder and the update query go to.
//
//   PlainServerName()          the host: the production host kProductionServer, unless
//                              the settings or the environment name another
//   PlainServerNameAndPort()   the host, followed by ":" and the port when one is named
//
// The name comes from, in this order: the environment variable VELLAMOR_SERVER
// (read once, at the first call; tools/run-wizard.sh points the wizard at the
// local service this way for one run), the string value "Server" (host or
// host:port) under the program's settings key, the production host. A name
// with characters a host name cannot hold is ignored.

#include <QString>

namespace stoupe {

inline constexpr char kProductionServer[] = "upload.vellamor.com";
inline constexpr char kServerEnvironment[] = "VELLAMOR_SERVER";

QString PlainServerName();
QString PlainServerNameAndPort();

// The same from given sources, for tests: environment and setting texts
// ("" for none).
QString ChooseServer(const QString& environment, const QString& setting);

} // namespace stoupe
