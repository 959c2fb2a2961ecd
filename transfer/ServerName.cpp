/*
 * Resolves the server address from the environment variable, the "Server" setting and the
 * production name, in that order, taking the first text that ParseServerAddress accepts. TheServer
 * reads the setting on every call but the environment only once. ChooseServer makes the choice
 * from texts it is given, so tests can supply them.
 */
#include "transfer/ServerName.h"

#include "update/Registry.h"

#include <QRegularExpression>

namespace stoupe {

namespace {

const QString& EnvironmentServer() {
    // The function-local static reads and trims the variable on first use; later changes to it are
    // not seen.
    static const QString value = qEnvironmentVariable(kServerEnvironment).trimmed();
    return value;
}

QString SettingServer() {
    return ProgramSettingText(QStringLiteral("Server"));
}

} // namespace

quint16 ServerAddress::port() const {
    const qsizetype colon = nameAndPort.indexOf(u':');
    if (colon >= 0)
        return static_cast<quint16>(nameAndPort.sliced(colon + 1).toUShort());
    return secure ? 443 : 80;
}

QString ServerAddress::site() const {
    return (secure ? QStringLiteral("https://") : QStringLiteral("http://")) + nameAndPort;
}

// [scheme://]host[:port][/] with a port of 1 to 65535; host names and IPv4
// addresses.
std::optional<ServerAddress> ParseServerAddress(const QString& text) {
    // The host starts with a letter or digit and has at most 253 characters of letters, digits,
    // dots and hyphens. The port has up to five digits and is range-checked below, so ":70000"
    // matches here but is rejected there.
    static const QRegularExpression pattern(QStringLiteral(
        "^(?:([A-Za-z]+)://)?([A-Za-z0-9][A-Za-z0-9.-]{0,252})(?::([0-9]{1,5}))?/?$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString scheme = match.captured(1).toLower();
    if (!scheme.isEmpty() && scheme != u"https" && scheme != u"http")
        return std::nullopt;
    ServerAddress address;
    address.secure = scheme == u"https";
    address.nameAndPort = match.captured(2);
    if (match.hasCaptured(3)) {
        const int port = match.captured(3).toInt();
        if (port < 1 || port > 65535)
            return std::nullopt;
        // The port is rewritten from its number, so ":0080" becomes ":80".
        address.nameAndPort += u':' + QString::number(port);
    }
    return address;
}

ServerAddress ChooseServer(const QString& environment, const QString& setting) {
    if (const auto address = ParseServerAddress(environment))
        return *address;
    if (const auto address = ParseServerAddress(setting))
        return *address;
    // The fallback is the secure production server.
    return {true, QString::fromLatin1(kProductionServer)};
}

ServerAddress TheServer() {
    return ChooseServer(EnvironmentServer(), SettingServer());
}

QString ServerSite() {
    return TheServer().site();
}

} // namespace stoupe
