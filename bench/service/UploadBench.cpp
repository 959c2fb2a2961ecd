// How long an upload of a 36 MiB acquisition takes: built into a request by
// the wizard's transport, sent over loopback, decoded, checked and stored by
// the local service (run on a thread of this process), answered. Also the
// service's own share: handling the already received body. The upload runs
// plain (/0) and over TLS (/1) in the same run, with certificates made for it.

#include "service/HttpFrontEnd.h"
#include "tests/service/TestCertificates.h"
#include "tests/service/VariantEncoding.h"
#include "transfer/HeadlessSubmission.h"
#include "transfer/ServerRequests.h"
#include "transfer/TcpTransferSocket.h"
#include "transfer/clsTransfer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <thread>

using namespace stoupe;
using namespace stoupe::service;

namespace {

// 36 MiB is 37,748,736 bytes. SetBytesProcessed counts this per iteration, so the reported rate is
// in acquisition bytes per second.
constexpr size_t kAcquisitionBytes = size_t{36} << 20;
const char kUser[] = "bench@example.com";

QByteArray TestAcquisition() {
    // Incompressible-looking bytes, as JPEG data would be.
    std::string bytes = fixtures::Acquisition(kAcquisitionBytes);
    // Bytes from offset 1352 onward are overwritten from a fixed seed, so every run sends the same
    // data. StampChecksum runs only after this overwrite, so it sees the final bytes.
    uint32_t state = 12345;
    for (size_t i = 1352; i < bytes.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        bytes[i] = static_cast<char>(state >> 24);
    }
    fixtures::StampChecksum(bytes);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Members are initialised in declaration order. The service exists before the front end that is
// given it, and the port is bound before the thread starts Run. The destructor stops the front end
// before joining that thread.
struct LocalService {
    // A null tls pointer runs the front end plain; otherwise the certificate and key files are
    // passed to it.
    explicit LocalService(const TlsFiles* tls = nullptr) : http(service, {}, tls) {}

    VellamorService service{AccountStore::Open(":memory:"),
                            {.maxHeads = 1000, .startingCredits = 1000000},
                            [](const std::string&) {},
                            [] { return std::string("benchpw"); }};
    HttpFrontEnd http;
    // Port 0 lets the system pick a free port. The benchmarks treat a result of zero or less as a
    // failed bind and skip.
    int port = http.Bind("127.0.0.1", 0);
    std::thread thread{[this] { http.Run(); }};

    ~LocalService() {
        http.Stop();
        thread.join();
    }
    // Deletes the head stored by one iteration, with timing paused, so each upload goes into an
    // account holding no earlier heads. Nothing happens when the account does not exist.
    void ForgetHead(const std::string& alias) {
        service.WithStore([&](AccountStore& store) {
            if (const auto account = store.FindAccount(kUser))
                store.DeleteHead(account->id, alias);
            return 0;
        });
    }
};

void BM_UploadOverLoopback(benchmark::State& state) {
    const bool secure = state.range(0) == 1;
    // Static, so the certificates are made once and shared by both arguments. The plain run
    // ignores any failure to make them.
    static const loopback::TestCertificates certificates;
    if (secure && !certificates.ok()) {
        state.SkipWithError(certificates.error().c_str());
        return;
    }
    // Built for both arguments, but handed to the service only when secure.
    const TlsFiles tls{certificates.good().certificate.toStdString(),
                       certificates.good().key.toStdString()};
    const QByteArray data = TestAcquisition();
    LocalService local(secure ? &tls : nullptr);
    if (local.port <= 0) {
        state.SkipWithError("cannot listen on 127.0.0.1");
        return;
    }
    clsTransfer transfer;
    // When secure, the transport trusts the authority that issued the test certificates; the plain
    // run gets a default ServerTrust.
    transfer.InitControl(new TcpTransferSocket(
        &transfer, secure ? ServerTrust::FromFile(certificates.authority()) : ServerTrust{}));
    transfer.SetServer(QStringLiteral("127.0.0.1:%1").arg(local.port));
    transfer.SetServerSecure(secure);

    bool newUser = true;
    int number = 0;
    // CPU time of the whole process (transport and service threads): what the
    // upload costs whatever else the machine is busy with.
    double processCpuSeconds = 0;
    for (auto _ : state) {
        const std::clock_t cpuStart = std::clock();
        // Each iteration uses a fresh alias: h1, h2 and so on.
        const QString alias = QStringLiteral("h%1").arg(++number);
        QEventLoop loop;
        bool stored = false;
        // The lambda captures this iteration's loop and flag by reference, so it is disconnected
        // before they go out of scope and a later reply cannot reach them.
        const auto connection = QObject::connect(
            &transfer, &clsTransfer::Replied, &loop, [&](const clsReturnedData& answer) {
                // Only a reply with response type 2 and no server error counts as stored.
                stored = answer.nResponseType == 2 && !answer.bServerError;
                loop.quit();
            });
        // After 30 seconds without a reply the loop quits anyway, stored stays false, and the
        // benchmark stops with an error.
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        // The first upload creates the account with the user name as its password. Later uploads
        // sign in with "benchpw", the string the service's password function returns.
        const QString password = newUser ? QString::fromLatin1(kUser) : QStringLiteral("benchpw");
        if (transfer.UploadDataOnServer(newUser, QString::fromLatin1(kUser), password, {}, alias,
                                        data) != 0) {
            state.SkipWithError("the upload did not start");
            break;
        }
        loop.exec();
        processCpuSeconds += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        QObject::disconnect(connection);
        if (!stored) {
            state.SkipWithError("the upload was not stored");
            break;
        }
        // From the second iteration on, the account exists, so uploads take the existing-user
        // path.
        newUser = false;
        state.PauseTiming();
        local.ForgetHead(alias.toStdString());
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
    // The CPU time is averaged over iterations. Taking the max with 1 avoids a division by zero
    // when the first iteration stops with an error. For example, 5 iterations using 2.1 s of CPU
    // give 420 ms.
    state.counters["process_cpu_ms"] =
        benchmark::Counter(processCpuSeconds * 1000 / std::max<double>(1, state.iterations()));
}
// UseRealTime is needed because the work runs on the service thread and in the event loop, which
// this thread's CPU time would miss. Iterations(5) fixes the count.
BENCHMARK(BM_UploadOverLoopback)
    ->ArgName("tls")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

void BM_ServiceHandlesUploadBody(benchmark::State& state) {
    const QByteArray data = TestAcquisition();
    // The body is built once, outside the timing, so only UploadZAV's handling is measured.
    const std::string body = fixtures::UploadBody(kUser, kUser, "h", true,
                                                  std::string_view(data.constData(), data.size()));
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration gets a new service over a fresh in-memory store, built with timing
        // paused, so no iteration sees a head stored earlier under the same alias "h".
        VellamorService service(AccountStore::Open(":memory:"), {}, {},
                                [] { return std::string("pw"); });
        state.ResumeTiming();
        // DoNotOptimize keeps the call and its result from being discarded.
        benchmark::DoNotOptimize(service.UploadZAV(body));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_ServiceHandlesUploadBody)->Unit(benchmark::kMillisecond)->Iterations(5);

// From Submit to the service's "uploaded" answer through the wizard's own
// conversation: the account check, then the upload, with every event the
// submit page would receive.
void BM_SubmitThroughConversation(benchmark::State& state) {
    const QByteArray data = TestAcquisition();
    LocalService local;
    if (local.port <= 0) {
        state.SkipWithError("cannot listen on 127.0.0.1");
        return;
    }
    SubmitRequest request;
    request.server = QStringLiteral("127.0.0.1:%1").arg(local.port);
    request.user = QString::fromLatin1(kUser);
    request.proxyControl = QStringLiteral("-");
    request.data = data;
    const auto submit = [&](bool newUser, const QString& alias) {
        request.newUser = newUser;
        request.secondBox = newUser ? request.user : QStringLiteral("benchpw");
        request.alias = alias;
        HeadlessSubmission run(request);
        QEventLoop loop;
        // The connection is queued, so Finished quits the loop through the event queue even when
        // it is emitted before exec starts. A direct quit before exec would be lost, and the loop
        // would wait for the 30-second timer.
        QObject::connect(&run, &HeadlessSubmission::Finished, &loop, &QEventLoop::quit,
                         Qt::QueuedConnection);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        run.Start();
        loop.exec();
        // This is also false after a timeout, when the conversation has not finished.
        return run.outcome().uploaded;
    };
    // This submit runs untimed, outside the loop, so every timed iteration takes the existing-user
    // path.
    if (!submit(true, QStringLiteral("first"))) { // the account the runs use
        state.SkipWithError("the account was not created");
        return;
    }
    int number = 0;
    for (auto _ : state) {
        const QString alias = QStringLiteral("s%1").arg(++number);
        if (!submit(false, alias)) {
            state.SkipWithError("the upload was not stored");
            break;
        }
        state.PauseTiming();
        local.ForgetHead(alias.toStdString());
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_SubmitThroughConversation)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// The encoding share: the whole upload request built in memory.
void BM_EncodeUploadRequest(benchmark::State& state) {
    const QByteArray data = TestAcquisition();
    // No service runs here; only the request is built in memory from the same data.
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildUploadRequest(
            {QStringLiteral("127.0.0.1:1"), false}, false, QString::fromLatin1(kUser),
            QStringLiteral("benchpw"), {}, QStringLiteral("h"), data));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_EncodeUploadRequest)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    // The application object must exist before any benchmark creates event loops, timers or
    // sockets.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Arguments the benchmark library does not recognise end the program with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
