/*
 * Parses the command line of a request tool. AddOptions declares every option on a
 * QCommandLineParser and is shared by RequestUsage, which only takes the generated help text, and
 * ParseRequestOptions. ParseRequestOptions takes exactly one positional command, then requires or
 * refuses options by command, and checks the timeout, the server address and the proxy. On each
 * failure it returns with `error` set and `ok` still false.
 */
#include "tools/request/RequestOptions.h"

#include "transfer/ServerName.h"

#include <QCommandLineParser>

namespace stoupe::request {

namespace {

void AddOptions(QCommandLineParser& parser) {
    // Single-dash words are read as long options, so -server is taken like --server.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("check, delete or upload"));
    parser.addOptions({
        {QStringLiteral("server"),
         QStringLiteral("The service: https://HOST[:PORT] over TLS, http://HOST[:PORT] or "
                        "HOST[:PORT] plain."),
         QStringLiteral("SERVER")},
        {QStringLiteral("ca-file"),
         QStringLiteral("Also trust the authorities in this PEM file (default: the settings' "
                        "ServerCAFile)."),
         QStringLiteral("PATH")},
        {QStringLiteral("user"), QStringLiteral("The account's user name."),
         QStringLiteral("NAME")},
        {QStringLiteral("password"),
         QStringLiteral("The password (for --new: the user name repeated)."),
         QStringLiteral("TEXT")},
        {QStringLiteral("new"), QStringLiteral("Ask for a new account.")},
        {QStringLiteral("referrer"), QStringLiteral("E-mail address of the referrer."),
         QStringLiteral("TEXT")},
        {QStringLiteral("alias"), QStringLiteral("The head's alias (delete, upload)."),
         QStringLiteral("ALIAS")},
        {QStringLiteral("file"), QStringLiteral("The acquisition file to upload."),
         QStringLiteral("PATH.zav")},
        {QStringLiteral("timeout"),
         QStringLiteral("Seconds without an answer or upload progress before giving up (default "
                        "30)."),
         QStringLiteral("SECONDS"), QStringLiteral("30")},
        {QStringLiteral("proxy"),
         QStringLiteral("\"--\" the system's proxy settings (default), \"-\" none, or "
                        "HOST[:PORT]."),
         QStringLiteral("VALUE"), QStringLiteral("--")},
    });
    // Adds the option that ParseRequestOptions checks under the name "help".
    parser.addHelpOption();
}

} // namespace

QString RequestUsage() {
    // A parser is built here only for its generated option list, which is appended after the fixed
    // usage lines.
    QCommandLineParser parser;
    AddOptions(parser);
    return QStringLiteral("usage:\n"
                          "  stoupe-request check  --server SERVER --user NAME --password "
                          "TEXT [--new] [--referrer TEXT]\n"
                          "  stoupe-request delete --server ... --user ... --password ... --alias "
                          "ALIAS [--new]\n"
                          "  stoupe-request upload --server ... --user ... --password ... --alias "
                          "ALIAS --file PATH.zav [--new] [--referrer TEXT]\n"
                          "Prints the answer as one JSON object. Exit status: 0 an answer "
                          "arrived, 2 time-out, 1 bad arguments or the request could not "
                          "start.\n\n") +
           parser.helpText();
}

ParsedOptions ParseRequestOptions(const QStringList& arguments) {
    ParsedOptions parsed;
    QCommandLineParser parser;
    AddOptions(parser);
    // Unknown options or an option missing its value end here with Qt's own error text.
    if (!parser.parse(arguments)) {
        parsed.error = parser.errorText();
        return parsed;
    }
    // Help wins over every other check: `ok` is true, but the options stay at their defaults.
    if (parser.isSet(QStringLiteral("help"))) {
        parsed.help = true;
        parsed.ok = true;
        return parsed;
    }
    RequestOptions& o = parsed.options;
    const QStringList positional = parser.positionalArguments();
    // Both no command and two commands are refused.
    if (positional.size() != 1) {
        parsed.error = QStringLiteral("give exactly one command: check, delete or upload");
        return parsed;
    }
    const QString command = positional.first();
    if (command == QLatin1String("check")) {
        o.command = Command::Check;
    } else if (command == QLatin1String("delete")) {
        o.command = Command::Delete;
    } else if (command == QLatin1String("upload")) {
        o.command = Command::Upload;
    } else {
        parsed.error = QStringLiteral("unknown command \"%1\"").arg(command);
        return parsed;
    }

    // Options not given read as empty strings, except timeout and proxy, which get their declared
    // defaults "30" and "--".
    o.server = parser.value(QStringLiteral("server"));
    o.caFile = parser.value(QStringLiteral("ca-file"));
    o.user = parser.value(QStringLiteral("user"));
    o.password = parser.value(QStringLiteral("password"));
    o.referrer = parser.value(QStringLiteral("referrer"));
    o.alias = parser.value(QStringLiteral("alias"));
    o.file = parser.value(QStringLiteral("file"));
    o.newUser = parser.isSet(QStringLiteral("new"));
    o.proxy = parser.value(QStringLiteral("proxy"));

    // Check needs server, user and password; delete also needs alias; upload needs alias and file.
    // An empty value counts as missing, so --user "" gives "check needs --user".
    QStringList required = {QStringLiteral("server"), QStringLiteral("user"),
                            QStringLiteral("password")};
    if (o.command != Command::Check)
        required << QStringLiteral("alias");
    if (o.command == Command::Upload)
        required << QStringLiteral("file");
    for (const QString& name : required) {
        if (parser.value(name).isEmpty()) {
            parsed.error = QStringLiteral("%1 needs --%2").arg(command, name);
            return parsed;
        }
    }
    // Uses isSet rather than the value, so even an empty value is refused. Returning true lets the
    // || below stop at the first refusal.
    const auto refuse = [&](const QString& name) {
        if (parser.isSet(name)) {
            parsed.error = QStringLiteral("%1 takes no --%2").arg(command, name);
            return true;
        }
        return false;
    };
    // Check may still take --referrer; upload refuses nothing.
    if (o.command == Command::Check &&
        (refuse(QStringLiteral("alias")) || refuse(QStringLiteral("file"))))
        return parsed;
    if (o.command == Command::Delete &&
        (refuse(QStringLiteral("file")) || refuse(QStringLiteral("referrer"))))
        return parsed;

    bool numeric = false;
    // A failed conversion clears `numeric`, so "abc" is refused just like "0" or "86401".
    o.timeoutSeconds = parser.value(QStringLiteral("timeout")).toInt(&numeric);
    if (!numeric || o.timeoutSeconds < 1 || o.timeoutSeconds > 86400) {
        parsed.error =
            QStringLiteral("--timeout must be a whole number of seconds from 1 to 86400");
        return parsed;
    }
    // Only whether the address parses is used here; the parsed result is not kept.
    if (!ParseServerAddress(o.server)) {
        parsed.error = QStringLiteral("--server must be https://HOST[:PORT], http://HOST[:PORT] "
                                      "or HOST[:PORT]");
        return parsed;
    }
    // The default "--" means this is empty only when the value was given explicitly as empty.
    if (o.proxy.isEmpty()) {
        parsed.error = QStringLiteral("--proxy needs a value: \"--\", \"-\" or HOST[:PORT]");
        return parsed;
    }
    // Reached only after every check has passed.
    parsed.ok = true;
    return parsed;
}

} // namespace stoupe::request
