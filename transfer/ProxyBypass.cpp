/*
 * Splits host[:port] texts and decides whether a server bypasses the proxy under one of two rules.
 * StoredList is a substring search on the raw list. NoProxy splits the list and tests each entry
 * in matchesNoProxyEntry, which reuses SplitHostAndPort for bracketed entries.
 */
#include "transfer/ProxyBypass.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QStringList>

namespace stoupe {

namespace {

bool matchesNoProxyEntry(const QString& host, QString entry) {
    if (entry == u'*')
        return true;
    if (entry.startsWith(u'[')) {
        entry = SplitHostAndPort(entry).host;
    } else if (entry.count(u':') == 1) {
        entry = entry.first(entry.indexOf(u':')); // "name:port": the port does not matter
    }
    const QHostAddress hostAddress(host);
    if (!hostAddress.isNull())
        return QHostAddress(entry) == hostAddress;
    while (entry.startsWith(u'.'))
        entry.remove(0, 1);
    if (entry.endsWith(u'.'))
        entry.chop(1);
    if (entry.isEmpty())
        return false;
    return host == entry || host.endsWith(u'.' + entry);
}

} // namespace

HostAndPort SplitHostAndPort(const QString& text) {
    HostAndPort out;
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close > 0) {
            out.host = text.sliced(1, close - 1);
            const QString rest = text.sliced(close + 1);
            if (rest.startsWith(u':')) {
                out.port = rest.sliced(1);
                out.hasPort = true;
            }
            return out;
        }
    }
    const qsizetype colon = text.indexOf(u':');
    if (colon >= 1) {
        out.host = text.first(colon);
        out.port = text.sliced(colon + 1);
        out.hasPort = true;
    } else {
        out.host = text;
    }
    return out;
}

bool BypassesProxy(const QString& server, const QString& bypassList, BypassRule rule) {
    // Server "host:80" matches list "a;Host:80" because "a;host:80;" contains "host:80;".
    if (rule == BypassRule::StoredList)
        return (bypassList.toLower() + u';').contains(server.toLower() + u';');

    QString host = SplitHostAndPort(server.trimmed()).host.toLower();
    if (host.endsWith(u'.'))
        host.chop(1);
    if (host.isEmpty())
        return false;
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    const QStringList entries = bypassList.split(separators, Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        const QString name = entry.trimmed().toLower();
        if (!name.isEmpty() && matchesNoProxyEntry(host, name))
            return true;
    }
    return false;
}

} // namespace stoupe
