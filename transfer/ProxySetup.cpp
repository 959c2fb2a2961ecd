/*
 * Turns the proxy-control value into ProxySettings from the registry's internet settings and hands
 * them to the transport. ReadProxySettings chooses the proxy, reads the bypass list unless the
 * value is "-", and takes the bypass rule from where the store read its values. ApplyProxySetup
 * passes all three settings to clsTransfer.
 */
#include "transfer/ProxySetup.h"

#include "transfer/clsTransfer.h"

namespace stoupe {

namespace {

// ProxyEnable counts as on when a number is nonzero or any byte of a binary value is nonzero; any
// other kind reads as off.
bool proxyEnabled(const RegistryValue& value) {
    if (value.isNumber())
        return value.number() != 0;
    if (value.isBytes()) {
        const QByteArray bytes = value.bytes();
        return std::any_of(bytes.begin(), bytes.end(), [](char b) { return b != 0; });
    }
    return false;
}

} // namespace

QString ProxyFromProxyServer(const QString& proxyServer) {
    // A value without "http=" is one proxy for every protocol and is returned as it is.
    if (!proxyServer.toLower().contains(QLatin1String("http=")))
        return proxyServer;
    // The added semicolons let "http=" be found at the list's start and make the end search always
    // succeed: "ftp=f:21;http=p:3128" gives "p:3128".
    const QString wrapped = u';' + proxyServer + u';';
    const qsizetype at = wrapped.toLower().indexOf(QLatin1String(";http="));
    // When "http=" appears only inside another entry, there is no http proxy.
    if (at < 0)
        return QString();
    const qsizetype start = at + 6;
    const qsizetype end = wrapped.indexOf(u';', start);
    return wrapped.mid(start, end - start);
}

ProxySettings ReadProxySettings(const QString& proxyControl) {
    ProxySettings settings;
    if (proxyControl == QLatin1String("-"))
        return settings;

    Registry system;
    // Opened read-only.
    system.RO(true);
    system.UserKeyName(QString::fromLatin1(kInternetSettingsKey));
    if (proxyControl == QLatin1String("--")) {
        if (proxyEnabled(system.QueryValue(QStringLiteral("ProxyEnable"))))
            settings.proxy =
                ProxyFromProxyServer(system.QueryValue(QStringLiteral("ProxyServer")).text());
    } else {
        settings.proxy = proxyControl;
    }
    settings.override = system.QueryValue(QStringLiteral("ProxyOverride")).text();
    if (system.FromEnvironment())
        settings.rule = BypassRule::NoProxy;
    return settings;
}

void ApplyProxySetup(clsTransfer& transfer, const QString& proxyControl) {
    const ProxySettings settings = ReadProxySettings(proxyControl);
    transfer.SetProxy(settings.proxy);
    transfer.SetProxyOverride(settings.override);
    transfer.SetProxyBypassRule(settings.rule);
}

} // namespace stoupe
