/*
 * Folds what the engines and the downloader pool know of one attachment into a single state and
 * tells the widgets when it changes. A report of the presenter queues updateState, which derives
 * the state from scratch and hands it to setState, where repeats are dropped. The text methods
 * start from the stored state and look up the file size or the failure reason when asked.
 */
#include "views/attachment_widget/impl/utils/AttachmentStateWatcher.h"

#include <QDebug>

#include "core/misc/DataSizeFormatter.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentEngine.h"
#include "engine/AttachmentUploadTaskEngine.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "model/AttachmentDownloader.h"
#include "model/AttachmentDownloaderPool.h"
#include "model/AttachmentPresenter.h"
#include "model/Model.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/AttachmentUploadTask.h"
#include "view_util/ViewContext.h"
#include "views/attachment_widget/impl/utils/AttachmentStateTexts.h"

namespace attachment_widget_impl {

namespace {

// Registers the name during static initialisation, spelled as in the stateChanged signal, so that
// queued connections can find the type by it. The constant itself is just 0; the registration is
// the side effect that counts.
const int kAttachmentStateExMetaTypeId = [] {
  qRegisterMetaType<AttachmentStateEx>("attachment_widget_impl::AttachmentStateEx");
  return 0;
}();

// Yields neither paused nor download states: derivedState takes those from the tasks, the
// downloader and the pool.
AttachmentStateEx fromAttachmentState(const AttachmentState& state) {
  switch (state.value()) {
    case AttachmentState::Initial: return Initial;
    case AttachmentState::ChecksumCalculationOnClientSideInProgress: return ChecksumCalculationOnClientSideInProgress;
    case AttachmentState::ChecksumCalculationOnClientSideFailed: return ChecksumCalculationOnClientSideFailed;
    case AttachmentState::UploadFromClientToServerInProgress: return UploadFromClientToServerInProgress;
    case AttachmentState::UploadFromClientToServerFailed: return UploadFromClientToServerFailed;
    case AttachmentState::ChecksumVerificationOnServerSideInProgress: return ChecksumVerificationOnServerSideInProgress;
    case AttachmentState::ChecksumVerificationOnServerSideMismatch: return ChecksumVerificationOnServerSideMismatch;
    case AttachmentState::ChecksumVerificationOnServerSideFailed: return ChecksumVerificationOnServerSideFailed;
    case AttachmentState::ReadyForDownloadFromServerToClient: return ReadyForDownloadFromServerToClient;
  }
  qCritical().noquote() << "Unexpected AttachmentState:" << state.name();
  return Initial;
}

AttachmentStateEx fromDownloaderState(const AttachmentDownloaderState& state) {
  switch (state.value()) {
    case AttachmentDownloaderState::Initial:
    case AttachmentDownloaderState::InProgress: return DownloadFromServerToClientInProgress;
    // Not DownloadedFromServerToClient: derivedState reports that for a completed task before it
    // gets here, so this covers a finished downloader whose task is not marked completed.
    case AttachmentDownloaderState::Completed: return ReadyForDownloadFromServerToClient;
    case AttachmentDownloaderState::Failed: return DownloadFromServerToClientFailed;
    case AttachmentDownloaderState::Paused: return DownloadFromServerToClientPaused;
  }
  qCritical().noquote() << "Unexpected AttachmentDownloadState: " + state.name();
  return DownloadFromServerToClientFailed;
}

// Decides between ellipsis and period in displayState. Paused states count as not running.
bool isStateInProgress(AttachmentStateEx state) {
  return state == Initial || state == ChecksumCalculationOnClientSideInProgress ||
         state == UploadFromClientToServerInProgress || state == ChecksumVerificationOnServerSideInProgress ||
         state == DownloadFromServerToClientInProgress;
}

}  // namespace

// A watcher that is found is returned without comparing its attachment id, so one parent chain
// must serve one attachment only. With a null object the new watcher has no parent and the caller
// owns it.
AttachmentStateWatcher* AttachmentStateWatcher::findInParentChainOrCreate(QObject* object, qint64 attachmentId,
                                                                          ViewContext* ctx) {
  for (QObject* current = object; current; current = current->parent()) {
    if (auto* found = current->findChild<AttachmentStateWatcher*>(QString(), Qt::FindDirectChildrenOnly))
      return found;
  }
  return new AttachmentStateWatcher(attachmentId, ctx, object);
}

AttachmentStateWatcher::AttachmentStateWatcher(qint64 attachmentId, ViewContext* ctx, QObject* parent)
    : QObject(parent),
      m_attachmentId(attachmentId),
      m_ctx(ctx),
      m_presenter(new AttachmentPresenter(attachmentId, ctx->model()->engine(), this)) {
  Q_UNUSED(kAttachmentStateExMetaTypeId);
  // Queued, so that the state is derived after the code that emitted the report has returned.
  connect(m_presenter, &AttachmentPresenter::changed, this, &AttachmentStateWatcher::updateState,
          Qt::QueuedConnection);
  // Runs before anyone can connect to stateChanged, so a creator reads state() for the starting
  // value.
  updateState();
}

void AttachmentStateWatcher::setState(AttachmentStateEx state) {
  if (state == m_state)
    return;
  // Stored before the signal, so that a slot calling state() or displayState() sees the new value.
  m_state = state;
  emit stateChanged(state);
}

void AttachmentStateWatcher::updateState() {
  setState(derivedState());
}

// The order of the tests is the precedence. A paused upload wins over everything else, then a
// completed download, a live downloader, a remembered failure and last the attachment's own state.
AttachmentStateEx AttachmentStateWatcher::derivedState() const {
  Engine* engine = m_ctx->model()->engine();
  const Attachment attachment = engine->attachmentEngine()->findAttachmentByAttachmentId(m_attachmentId);
  if (attachment.isNull()) {
    qCritical().noquote() << EngineError::msgAttachmentNotFoundByAttachmentId(m_attachmentId);
    return Initial;
  }
  const AttachmentUploadTask uploadTask =
      engine->attachmentUploadTaskEngine()->findAttachmentUploadTaskByAttachmentId(m_attachmentId);
  if (!uploadTask.isNull() && uploadTask.state() == AttachmentUploadTaskState::Paused)
    return UploadFromClientToServerPaused;
  const AttachmentDownloadTask downloadTask =
      engine->attachmentDownloadTaskEngine()->findAttachmentDownloadTaskByAttachmentId(m_attachmentId);
  if (!downloadTask.isNull() && downloadTask.state() == AttachmentDownloadTaskState::Completed)
    return DownloadedFromServerToClient;
  const AttachmentDownloader* downloader =
      m_ctx->model()->attachmentDownloaderPool()->findAttachmentDownloaderByAttachmentId(m_attachmentId);
  // An unfinished task without a downloader falls through to the attachment's own state, for
  // example ready for download.
  if (!downloadTask.isNull() && downloader)
    return fromDownloaderState(downloader->state());
  // A failed download has no task any more, and its downloader goes: the pool still knows why.
  if (downloadTask.isNull() && !m_ctx->model()->attachmentDownloaderPool()->downloadFailure(m_attachmentId).isNull())
    return DownloadFromServerToClientFailed;
  return fromAttachmentState(attachment.attachmentState());
}

QString AttachmentStateWatcher::downloadFailureText() const {
  if (m_state != DownloadFromServerToClientFailed)
    return QString();
  // Qualified because the plain name would find this member, which takes no argument.
  return attachment_widget_impl::downloadFailureText(
      m_ctx->model()->attachmentDownloaderPool()->downloadFailure(m_attachmentId));
}

QString AttachmentStateWatcher::displayState() const {
  if (m_state == ReadyForDownloadFromServerToClient || m_state == DownloadedFromServerToClient) {
    const Attachment attachment =
        m_ctx->model()->engine()->attachmentEngine()->findAttachmentByAttachmentId(m_attachmentId);
    return DataSizeFormatter::format(attachment.fileSize());
  }
  // Relies on Initial and DownloadedFromServerToClient staying the lowest and highest values of
  // the enum.
  if (m_state < Initial || m_state > DownloadedFromServerToClient) {
    qCritical() << "Unexpected AttachmentStateWatcher::State.";
    return QString();
  }
  // English examples: "Uploading to server…" while running, "Uploading suspended." when paused.
  return attachmentStateText(m_state) + (isStateInProgress(m_state) ? QString(QChar(0x2026)) : QStringLiteral("."));
}

}  // namespace attachment_widget_impl

#include "views/attachment_widget/impl/utils/moc_AttachmentStateWatcher.cpp"
