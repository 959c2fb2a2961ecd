#include "transfer/ServerName.h"

#include "update/Registry.h"

#include <QRegularExpression>

namespace stoupe {

namespace {

// host, or host:port with a port of 1 to 65535; host names and IPv4 addresses.
bool IsServerName(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]{0,252})(:([0-9]{1,5}))?$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    if (match.hasCaptured(3)) {
        const int port = match.captured(3).toInt();
        return port >= 1 && port <= 65535;
    }
    return true;
}

const QString& EnvironmentServer() {
    static const QString value = qEnvironmentVariable(kServerEnvironment).trimmed();
    return value;
}

QString SettingServer() {
    Registry settings;
    settings.RO(true);
    settings.UserKeyName(QString::fromLatin1(kProgramKey));
    const RegistryValue value = settings.QueryValue(QStringLiteral("Server"));
    return value.isText() ? value.text().trimmed() : QString();
}

} // namespace

QString ChooseServer(const QString& environment, const QString& setting) {
    if (IsServerName(environment))
        return environment;
    if (IsServerName(setting))
        return setting;
    return QString::fromLatin1(kProductionServer);
}

QString PlainServerNameAndPort() {
    return ChooseServer(EnvironmentServer(), SettingServer());
}

QString PlainServerName() {
    const QString full = PlainServerNameAndPort();
    const qsizetype colon = full.indexOf(u':');
    return colon < 0 ? full : full.first(colon);
}

} // namespace stoupe
