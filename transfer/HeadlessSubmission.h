#pragma once

// A whole submission run headless through the upload conversation, as the
// submit page would run it: the form filled in, Submit, and for a full
// account the named head chosen and Submit again. Used by stoupe-request
// submit, the loopback tests and the benchmark.
//
//   HeadlessSubmission run(request);
//   connect(&run, &HeadlessSubmission::Finished, ...);   // once, when idle again
//   run.Start();
//   run.outcome().messages, .uploaded, .aliases ...

#include "transfer/UploadConversation.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace stoupe {

struct SubmitRequest {
    QString server; // https://host[:port], http://host[:port] or host[:port]
    QString caFile; // extra trusted authorities (PEM); empty: the settings' ServerCAFile
    QString user;
    QString secondBox; // the password, or for a new account the user name again
    bool newUser = false;
    QString alias; // empty: check the account and list its heads only
    QString referrer;
    QString deleteAlias; // the head to delete when the account is full
    QByteArray data;     // the acquisition image
    int timeoutSeconds = 30;
    QString proxyControl = QStringLiteral("--");
};

struct SubmitOutcome {
    std::vector<int32_t> messages;
    std::vector<int32_t> problems; // NotSubmit codes other than 0, in order
    int32_t lastProblem = 0;
    bool uploaded = false; // the service took the acquisition
    bool deleted = false;  // a delete was sent
    int16_t subStep = 0;
    QStringList aliases;
    int16_t maxAliases = 0;
};

class HeadlessSubmission : public QObject {
    Q_OBJECT
public:
    explicit HeadlessSubmission(SubmitRequest request, UploadEnvironment environment = {},
                                QObject* parent = nullptr);

    void Start();
    bool finished() const { return m_finished; }
    const SubmitOutcome& outcome() const { return m_outcome; }
    UploadConversation& conversation() { return m_up; }

signals:
    void Finished();

private:
    void settle();
    void finish();

    SubmitRequest m_request;
    UploadConversation m_up;
    SubmitOutcome m_outcome;
    bool m_finished = false;
    bool m_settlePending = false;
    bool m_deleteTried = false;
};

} // namespace stoupe
