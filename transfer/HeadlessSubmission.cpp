/*
 * Drives an UploadConversation through one submission without a page. The constructor gives the
 * socket factory the request's CA file and gathers the conversation's Messages and NotSubmit
 * signals into the outcome. Start fills the form in the page's order, then either sends the upload
 * or stops when a problem remains. Each return to idle queues settle. For a full account, settle
 * chooses the named head and uploads once more; otherwise it calls finish, which records the final
 * state and emits Finished.
 */
#include "transfer/HeadlessSubmission.h"

#include "transfer/TcpTransferSocket.h"
#include "transfer/UploadCodes.h"

#include <QTimer>

namespace stoupe {

namespace {

UploadEnvironment WithTrust(UploadEnvironment environment, const QString& caFile) {
    // Only a missing factory is replaced; a factory the caller supplied is kept unchanged.
    if (!environment.makeSocket) {
        environment.makeSocket = [caFile](QObject* owner) {
            return new TcpTransferSocket(owner, ServerTrust::FromFileOrSettings(caFile));
        };
    }
    return environment;
}

} // namespace

HeadlessSubmission::HeadlessSubmission(SubmitRequest request, UploadEnvironment environment,
                                       QObject* parent)
    : QObject(parent), m_request(std::move(request)),
      m_up(WithTrust(std::move(environment), m_request.caFile)) {
    connect(&m_up, &UploadConversation::Messages, this, [this](int32_t em) {
        // CloseTimeoutMessage is left out of messages.
        if (em != UploadMessage::CloseTimeoutMessage)
            m_outcome.messages.push_back(em);
        if (em == UploadMessage::SuccessNewAccount || em == UploadMessage::SuccessExisting)
            m_outcome.uploaded = true;
    });
    connect(&m_up, &UploadConversation::NotSubmit, this, [this](int32_t ens) {
        // lastProblem takes every code, including 0, so a later clearing call resets it, while
        // problems keeps only the nonzero ones.
        m_outcome.lastProblem = ens;
        if (ens != 0)
            m_outcome.problems.push_back(ens);
    });
    // Idle again: judge once the handler that raised it has returned (a check
    // that goes on to the upload raises idle just before it sends).
    connect(&m_up, &UploadConversation::Activity, this, [this](int32_t ea, const QString&) {
        if (ea != UploadActivity::Idle || m_settlePending || m_finished)
            return;
        m_settlePending = true;
        QTimer::singleShot(0, this, &HeadlessSubmission::settle);
    });
}

void HeadlessSubmission::Start() {
    m_up.InitiateUpload(m_request.user);
    m_up.ClickExisting(!m_request.newUser);
    m_up.EditSecondBox(m_request.secondBox);
    m_up.Referrer(m_request.referrer);
    m_up.MaskAlias(m_request.alias);
    // Each setter above may raise NotSubmit, so this check must come after the last of them.
    if (m_outcome.lastProblem != 0) {
        // The form is not complete: Submit would not be enabled.
        m_up.DoPrev(true);
        finish();
        return;
    }
    // Problems raised while filling the form are dropped, so problems lists only those of the
    // upload.
    m_outcome.problems.clear();
    // With no alias, one zero byte is sent instead of the image.
    const QByteArray data = m_request.alias.isEmpty() ? QByteArray(1, '\0') : m_request.data;
    m_up.DoUpload(data, m_request.server, m_request.timeoutSeconds, m_request.proxyControl);
}

void HeadlessSubmission::settle() {
    m_settlePending = false;
    clsTransfer* transport = m_up.transport();
    // While the transport still has an action running, the idle is not final and settle waits for
    // a later one.
    if (m_finished || !transport || transport->Action() != 0)
        return;
    // m_deleteTried allows one delete attempt, so the idle that follows it goes on to finish.
    if (m_up.SubStep() == 2 && m_up.aliases().CanDelete() && !m_request.deleteAlias.isEmpty() &&
        !m_deleteTried && !m_request.alias.isEmpty()) {
        m_deleteTried = true;
        // The match ignores case; if several captions match, the last row chosen stays selected.
        for (int row = 0; row < AliasesModel::kRows; ++row) {
            if (m_up.aliases().row(row).caption.compare(m_request.deleteAlias,
                                                        Qt::CaseInsensitive) == 0)
                m_up.ChooseAlias(row);
        }
        if (m_up.aliases().DeleteAliasNumber() >= 0 && m_outcome.lastProblem == 0) {
            m_outcome.deleted = true;
            m_up.DoUpload(m_request.data, m_request.server, m_request.timeoutSeconds,
                          m_request.proxyControl);
            return;
        }
    }
    finish();
}

void HeadlessSubmission::finish() {
    if (m_finished)
        return;
    m_finished = true;
    m_outcome.subStep = m_up.SubStep();
    if (clsTransfer* transport = m_up.transport()) {
        // Only the first nAliases entries of the transport's list are kept.
        m_outcome.aliases = transport->strAliases().mid(0, transport->nAliases());
        m_outcome.maxAliases = transport->nMaxAliases();
    }
    emit Finished();
}

} // namespace stoupe
