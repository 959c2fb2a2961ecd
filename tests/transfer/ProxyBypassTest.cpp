/*
 * Checks BypassesProxy under its two rules. It then checks that a clsTransfer set up from the
 * environment connects directly to hosts named in no_proxy and through the proxy otherwise. Cases
 * are tables run under SCOPED_TRACE, so a failure names the server, list and rule.
 */
#include "transfer/ProxyBypass.h"
#include "ScriptedSocket.h"
#include "transfer/ProxySetup.h"
#include "transfer/clsTransfer.h"
#include "update/TempSettingsStore.h"

#include <gtest/gtest.h>

using namespace stoupe;

// StoredList searches the list for the server text, port included, ignoring case. So
// "server.example" is found inside "myserver.example", but a server with a port or a dotted suffix
// is not found. NoProxy splits on commas or semicolons and ignores case, ports, a leading dot and
// a trailing dot on the server. It matches whole names or suffixes at a dot, compares IPv6 as
// addresses, and lets "*" match any host except an empty one.
TEST(ProxyBypass, BothRules) {
    const auto stored = BypassRule::StoredList;
    const auto noProxy = BypassRule::NoProxy;
    const struct {
        QString server, list;
        BypassRule rule;
        bool bypass;
    } cases[] = {
        // The stored list: a plain substring search, port and all.
        {"server.example", "*.local;server.example;<local>", stored, true},
        {"Server.Example", "SERVER.EXAMPLE", stored, true},
        {"server.example", "myserver.example", stored, true},
        {"localhost:8080", "localhost", stored, false},
        {"svc.corp.example", ".corp.example", stored, false},
        {"intranet", "<local>", stored, false},
        // no_proxy.
        {"localhost:8080", "localhost", noProxy, true},
        {"svc.corp.example", ".corp.example", noProxy, true},
        {"svc.corp.example", "corp.example", noProxy, true},
        {"corp.example", ".corp.example", noProxy, true},
        {"SVC.Corp.Example:81", "other;.CORP.example", noProxy, true},
        {"svc.corp.example.", "corp.example", noProxy, true},
        {"mycorp.example", "corp.example", noProxy, false},
        {"corp.example.org", "corp.example", noProxy, false},
        {"anything:1", "a, *", noProxy, true},
        {"server.example", "server.example:8080", noProxy, true},
        {"10.0.0.5:8080", "10.0.0.5", noProxy, true},
        {"10.0.0.50", "10.0.0.5", noProxy, false},
        {"110.0.0.5", "0.0.5", noProxy, false},
        {"[::1]:8080", "::1", noProxy, true},
        {"[::1]", "[0:0:0:0:0:0:0:1]", noProxy, true},
        {"[::1]:8080", "localhost", noProxy, false},
        {"server.example", "", noProxy, false},
        {"server.example", " , ;.", noProxy, false},
        {"", "*", noProxy, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.server + " against \"" + c.list + "\"" +
                      (c.rule == noProxy ? " (no_proxy)" : " (stored)"))
                         .toStdString());
        EXPECT_EQ(BypassesProxy(c.server, c.list, c.rule), c.bypass);
    }
}

TEST(ProxyBypass, ProxyFromTheEnvironmentFollowsNoProxy) {
    // The empty store has no Internet Settings key, so ReadProxySettings falls back to http_proxy
    // and no_proxy.
    stoupe::test::TempSettingsStore store;
    qputenv("http_proxy", "http://proxy.example:3128");
    qputenv("no_proxy", "localhost,.corp.example");
    const struct {
        QString server, host;
        int port;
    } cases[] = {
        {"localhost:8080", "localhost", 8080},
        {"svc.corp.example", "svc.corp.example", 80},
        {"www.example", "proxy.example", 3128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server.toStdString());
        stoupe::test::ScriptedSocket socket;
        clsTransfer transfer;
        transfer.InitControl(&socket);
        transfer.SetWaits({[] { return qint64(0); }, [] {}});
        ApplyProxySetup(transfer, "--");
        transfer.SetServer(c.server);
        ASSERT_EQ(transfer.CheckUserOnServer(false, "u", "p", ""), 0);
        EXPECT_EQ(socket.connectedHost, c.host);
        EXPECT_EQ(socket.connectedPort, c.port);
    }
}
