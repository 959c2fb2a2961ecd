/*
 * Turns the command-line arguments into ServiceOptions one at a time, accepting both "--name
 * value" and "--name=value". Each argument is first checked against the known option names. Its
 * value is then taken from after the '=' or from the next argument, and stored either as text or
 * as a number range-checked by ParseNumber. If an option is repeated, the later value overwrites
 * the earlier one. The first bad argument returns false with a message in error, and fields set
 * before it stay set; after all arguments, certificate and key must be both set or both empty.
 */
#include "service/ServiceOptions.h"

#include <charconv>

namespace stoupe::service {

namespace {

// Succeeds only if the whole text is one base-10 integer inside [low, high]. For the ports, "80x"
// fails on the leftover character, while "" and "+5" fail in from_chars. "70000" parses but fails
// the range check.
bool ParseNumber(const std::string& text, int64_t low, int64_t high, int64_t& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

} // namespace

bool ParseServiceOptions(const std::vector<std::string>& args, ServiceOptions& options,
                         std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasValue = false;
        // Only an argument starting with "--" is split, at its first '=': "--port=80" gives name
        // "--port" and value "80". "-h=1" stays whole and is refused below as unknown, and
        // "--address=" yields an empty value.
        if (const size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
            hasValue = true;
        }
        // --help takes no value; in "--help=x" the part after '=' was split off above and is
        // ignored.
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        if (name != "--address" && name != "--port" && name != "--database" &&
            name != "--max-heads" && name != "--credits" && name != "--certificate" &&
            name != "--key" && name != "--tls-port") {
            error = "unknown option " + name;
            return false;
        }
        // Without '=' the next argument is consumed as the value even if it looks like an option,
        // so "--address --port" stores "--port" as the address.
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return false;
            }
            value = args[++i];
        }
        int64_t number = 0;
        // Text options point at the string they fill; numeric options leave text null and are told
        // apart by name below, with --credits as the only one reaching the last branch.
        std::string* text = name == "--address"       ? &options.address
                            : name == "--database"    ? &options.database
                            : name == "--certificate" ? &options.certificate
                            : name == "--key"         ? &options.key
                                                      : nullptr;
        if (text) {
            // An explicit empty text such as "--database=" or "--key ''" is refused rather than
            // stored.
            if (value.empty()) {
                error = name + " needs a value";
                return false;
            }
            *text = value;
        } else if (name == "--port" || name == "--tls-port") {
            if (!ParseNumber(value, 0, 65535, number)) {
                error = name + " must be a number from 0 to 65535";
                return false;
            }
            (name == "--port" ? options.port : options.tlsPort) = static_cast<int>(number);
        } else if (name == "--max-heads") {
            if (!ParseNumber(value, 1, 1000, number)) {
                error = "--max-heads must be a number from 1 to 1000";
                return false;
            }
            options.settings.maxHeads = static_cast<int>(number);
        } else {
            if (!ParseNumber(value, 0, 1000000000, number)) {
                error = "--credits must be a number from 0 to 1000000000";
                return false;
            }
            options.settings.startingCredits = number;
        }
    }
    // secure() looks only at the certificate, so this check keeps a certificate from being used
    // without a key, and a lone key from being silently ignored.
    if (options.certificate.empty() != options.key.empty()) {
        error = "--certificate and --key go together";
        return false;
    }
    return true;
}

} // namespace stoupe::service
