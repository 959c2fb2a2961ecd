/*
 * Runs the "submit" form of the tool: RunSubmit checks the arguments, fills a SubmitRequest, and
 * drives a HeadlessSubmission inside the Qt event loop until it signals Finished. It then prints
 * the outcome (messages with their names, problems, sub-step, aliases and their limit) as one JSON
 * object and turns it into the exit status. IsSubmitCommand must be asked first, because RunSubmit
 * expects "submit" at the second argument and removes it before parsing.
 */
#include "tools/request/SubmitCommand.h"

#include "transfer/HeadlessSubmission.h"
#include "transfer/UploadCodes.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace stoupe::request {

namespace {

// Names an upload message by its position in this table: codes 0 to 27 give a name, any other
// code, negative or larger, gives "Unknown".
const char* MessageName(int32_t em) {
    static const char* const names[] = {"InternalError",    "NotStarted",
                                        "HttpError",        "TooLarge",
                                        "CorruptAnswer",    "IncompleteRequest",
                                        "CorruptData",      "NoCredits",
                                        "CouldNotDelete",   "AccountExists",
                                        "WrongPassword",    "AccountFull",
                                        "TooManyAliases",   "EnterMaskName",
                                        "AliasInUse",       "AnswerWhileSending",
                                        "TimeoutAfterSent", "Timeout",
                                        "DetailsInvalid",   "NotAcceptedNewUser",
                                        "NotAccepted",      "SuccessNewAccount",
                                        "SuccessExisting",  "CloseTimeoutMessage",
                                        "ConnectionLost",   "ConnectionLostAfterSent",
                                        "NotSecure",        "TunnelRefused"};
    return em >= 0 && em < int32_t(std::size(names)) ? names[em] : "Unknown";
}

// Converts to the local 8-bit encoding, ends the line and flushes at once, so output on stdout and
// stderr appears in the order it was printed.
void Print(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

int Fail(const QString& reason) {
    Print(stderr, QStringLiteral("stoupe-request submit: ") + reason);
    return 1;
}

} // namespace

// Only the second argument counts; the first is the program's own name.
bool IsSubmitCommand(const QStringList& arguments) {
    return arguments.size() > 1 && arguments.at(1) == QLatin1String("submit");
}

int RunSubmit(const QStringList& arguments) {
    QCommandLineParser parser;
    // Lets a single dash start a whole option name, so "-server" is read like "--server".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({
        {QStringLiteral("server"),
         QStringLiteral("https://host[:port] (TLS), http://host[:port] or host[:port]"),
         QStringLiteral("SERVER")},
        {QStringLiteral("ca-file"), QStringLiteral("also trust the authorities in this PEM file"),
         QStringLiteral("PATH")},
        {QStringLiteral("user"), QStringLiteral("user name"), QStringLiteral("NAME")},
        {QStringLiteral("password"), QStringLiteral("password, or for --new the user name"),
         QStringLiteral("TEXT")},
        {QStringLiteral("new"), QStringLiteral("a new account")},
        {QStringLiteral("alias"), QStringLiteral("the new head's alias"), QStringLiteral("ALIAS")},
        {QStringLiteral("referrer"), QStringLiteral("referrer's e-mail"), QStringLiteral("TEXT")},
        {QStringLiteral("delete"), QStringLiteral("head to delete when the account is full"),
         QStringLiteral("ALIAS")},
        {QStringLiteral("timeout"), QStringLiteral("seconds, 1 to 600"), QStringLiteral("S"),
         QStringLiteral("30")},
        {QStringLiteral("proxy"), QStringLiteral("\"--\", \"-\" or HOST[:PORT]"),
         QStringLiteral("VALUE"), QStringLiteral("--")},
    });
    QStringList rest = arguments;
    // The parser takes the first element as the program name, so only "submit" is removed; left
    // in, it would count as a second positional argument.
    rest.removeAt(1); // "submit"
    if (!parser.parse(rest))
        return Fail(parser.errorText());
    // The acquisition file must be named even when no --alias is given, though it is read only for
    // an upload.
    if (parser.positionalArguments().size() != 1)
        return Fail(QStringLiteral("give exactly one acquisition file"));
    // An option that was never given also yields an empty value, so this catches both a missing
    // and an empty --server, --user or --password.
    for (const char* name : {"server", "user", "password"})
        if (parser.value(QString::fromLatin1(name)).isEmpty())
            return Fail(QStringLiteral("needs --%1").arg(QString::fromLatin1(name)));
    bool numeric = false;
    // A value that is not an integer leaves numeric false; for example "0", "601" and "abc" are
    // refused, while "1" and "600" pass.
    const int timeout = parser.value(QStringLiteral("timeout")).toInt(&numeric);
    if (!numeric || timeout < 1 || timeout > 600)
        return Fail(QStringLiteral("--timeout must be a whole number of seconds from 1 to 600"));

    SubmitRequest request;
    request.server = parser.value(QStringLiteral("server"));
    request.caFile = parser.value(QStringLiteral("ca-file"));
    request.user = parser.value(QStringLiteral("user"));
    request.secondBox = parser.value(QStringLiteral("password"));
    request.newUser = parser.isSet(QStringLiteral("new"));
    request.alias = parser.value(QStringLiteral("alias"));
    request.referrer = parser.value(QStringLiteral("referrer"));
    request.deleteAlias = parser.value(QStringLiteral("delete"));
    request.timeoutSeconds = timeout;
    request.proxyControl = parser.value(QStringLiteral("proxy"));
    // Without an alias nothing is read and the submission only checks the account.
    if (!request.alias.isEmpty()) {
        const QString path = parser.positionalArguments().first();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return Fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        request.data = file.readAll();
        // An empty or one-byte file is refused before any connection is made.
        if (request.data.size() < 2)
            return Fail(QStringLiteral("%1 holds no acquisition").arg(path));
    }

    HeadlessSubmission run(request);
    // The exit is queued so it runs inside the loop entered below, never during the emission
    // itself.
    QObject::connect(
        &run, &HeadlessSubmission::Finished, QCoreApplication::instance(),
        [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    run.Start();
    // The submission may already be finished when Start returns; entering exec then would wait for
    // an exit that has already been posted and handled.
    if (!run.finished())
        QCoreApplication::exec();

    const SubmitOutcome& o = run.outcome();
    QJsonArray messages;
    bool timedOut = false;
    for (const int32_t em : o.messages) {
        QJsonObject message{{"code", em}, {"name", QString::fromLatin1(MessageName(em))}};
        // Only these two messages carry the conversation's failure detail in the printed object.
        if (em == UploadMessage::NotSecure || em == UploadMessage::TunnelRefused)
            message.insert("detail", run.conversation().FailureDetail());
        messages.append(message);
        // Any one time-out message, before or after sending, marks the whole run as timed out.
        timedOut |= em == UploadMessage::Timeout || em == UploadMessage::TimeoutAfterSent;
    }
    QJsonArray problems;
    for (const int32_t ens : o.problems)
        problems.append(ens);
    Print(stdout,
          QString::fromUtf8(QJsonDocument(QJsonObject{
                                              {"uploaded", o.uploaded},
                                              {"deleted", o.deleted},
                                              {"messages", messages},
                                              {"problems", problems},
                                              {"subStep", o.subStep},
                                              {"aliases", QJsonArray::fromStringList(o.aliases)},
                                              {"maxAliases", o.maxAliases},
                                          })
                                .toJson()));
    // Order matters: an upload counts as success even when a time-out message was also reported,
    // and a time-out yields 2 before the refusal status 3 is considered.
    if (o.uploaded)
        return 0;
    if (timedOut)
        return 2;
    // A run without an alias succeeds when it reached sub-step 2; anything else counts as refused.
    const bool checkedOnly = request.alias.isEmpty() && o.subStep == 2;
    return checkedOnly ? 0 : 3;
}

} // namespace stoupe::request
