#pragma once

// Command line of vellamor-service.
//   --address ADDR     address to listen on (default 127.0.0.1)
//   --port N           port (default 8642; 0 picks a free one)
//   --database PATH    SQLite database file (default ":memory:", nothing kept)
//   --max-heads N      most heads per account (default 3)
//   --credits N        credits of a new account, one per upload (default 10)
//   --certificate PATH, --key PATH
//                      also listen over TLS with this certificate (PEM, may hold the
//                      chain) and private key (PEM)
//   --tls-port N       the TLS listener's port (default 8643; 0 picks a free one)
//   --help

#include "service/VellamorService.h"

#include <string>
#include <vector>

namespace stoupe::service {

struct ServiceOptions {
    std::string address = "127.0.0.1";
    int port = 8642;
    std::string database = ":memory:";
    ServiceSettings settings;
    std::string certificate; // both empty: no TLS listener
    std::string key;
    int tlsPort = 8643;
    bool help = false;

    bool secure() const { return !certificate.empty(); }
};

inline constexpr char kServiceUsage[] =
    "usage: vellamor-service [--address ADDR] [--port N] [--database PATH]\n"
    "                        [--max-heads N] [--credits N]\n"
    "                        [--certificate PATH --key PATH [--tls-port N]]\n"
    "  --address ADDR   address to listen on (default 127.0.0.1)\n"
    "  --port N         port to listen on, 0 for any free one (default 8642)\n"
    "  --database PATH  SQLite file for accounts and heads (default: in memory)\n"
    "  --max-heads N    most heads one account may hold (default 3)\n"
    "  --credits N      credits of a new account, one per upload (default 10)\n"
    "  --certificate PATH, --key PATH\n"
    "                   also serve over TLS with this certificate and private key (PEM)\n"
    "  --tls-port N     port of the TLS listener, 0 for any free one (default 8643)\n";

// Fills `options`; on a bad argument returns false and sets `error`.
bool ParseServiceOptions(const std::vector<std::string>& args, ServiceOptions& options,
                         std::string& error);

} // namespace stoupe::service
