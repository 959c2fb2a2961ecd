#pragma once

// Which server a submission, the password reminder and the update query go to,
// and how: "https://host[:port]" speaks TLS (port 443 unless named),
// "http://host[:port]" or a bare "host[:port]" plain HTTP (port 80 unless
// named). The production server is secure.
//
//   TheServer()                the chosen address (ServerAddress below)
//   ServerSite()               its scheme and name: "https://upload.vellamor.com"
//
// The name comes from, in this order: the environment variable VELLAMOR_SERVER
// (read once, at the first call; tools/run-wizard.sh points the wizard at the
// local service this way for one run), the string value "Server" under the
// program's settings key, the production server. A text that is no server
// address is ignored. Nothing ever turns a secure address into a plain one.

#include <QString>
#include <optional>

namespace stoupe {

inline constexpr char kProductionServer[] = "upload.vellamor.com";
inline constexpr char kServerEnvironment[] = "VELLAMOR_SERVER";

struct ServerAddress {
    bool secure = true;
    QString nameAndPort; // host[:port], without the scheme

    quint16 port() const; // the named one, else 443 secure and 80 plain
    QString site() const; // "https://" or "http://" + nameAndPort

    bool operator==(const ServerAddress&) const = default;
};

// A server address out of a text; nullopt when it is none. A bare
// "host[:port]" is plain; the scheme is read in any case; one trailing "/" is
// allowed.
std::optional<ServerAddress> ParseServerAddress(const QString& text);

ServerAddress TheServer();
QString ServerSite();

// The same from given sources, for tests: environment and setting texts
// ("" for none).
ServerAddress ChooseServer(const QString& environment, const QString& setting);

} // namespace stoupe
