/*
 * Builds the full set of actions for one attachment and implements those that pause, resume or
 * cancel its transfers. A transfer action's constructor installs a permission watcher, subscribes
 * to engine changes and ends with a first refresh(), so its state follows the engine afterwards.
 * isPermissionGranted() and onTriggered() keep no copy of the attachment or task but look both up
 * by attachment id on each call. A click writes a changed task to the engine, or deletes the task,
 * and does not handle the transfer itself. Pausing an upload is the one case that may also send a
 * request to the server.
 */
#include <QDebug>

#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentEngine.h"
#include "engine/AttachmentUploadTaskEngine.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/entity_watchers/AttachmentDownloadTaskWatcher.h"
#include "engine/entity_watchers/AttachmentUploadTaskWatcher.h"
#include "engine/entity_watchers/AttachmentWatcher.h"
#include "engine/permission_watchers/DownloadAttachmentPermissionWatcher.h"
#include "engine/permission_watchers/UploadAttachmentPermissionWatcher.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/AttachmentUploadTask.h"
#include "network/Network.h"
#include "protocol/Request.h"
#include "protocol/UpdateAttachmentStateRequest.h"
#include "view_util/ViewContext.h"
#include "views/attachment_actions/impl/AttachmentActionClasses.h"
#include "views/attachment_actions/impl/AttachmentActionTexts.h"
#include "views/attachment_actions/impl/AttachmentActionsImpl.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"

AttachmentActions* AttachmentActions::createImpl(qint64 attachmentId, ViewContext* ctx, QObject* parent) {
  return new attachment_actions_impl::AttachmentActionsImpl(attachmentId, ctx, parent);
}

// Puts a function into the text message widget's slot, replacing one set there before. On each
// call it builds a new set with the menu as parent. Only the actions are returned, so the set
// itself is left to that parent and nobody here deletes it.
void AttachmentActions::registerInTextMessageMenus() {
  TextMessageWidgetSlots::instance().menuRows.attachmentActions = [](qint64 attachmentId, ViewContext* viewContext,
                                                                     QObject* menu) {
    return createImpl(attachmentId, viewContext, menu)->allAttachmentActions();
  };
}

namespace attachment_actions_impl {

// --- the set -------------------------------------------------------------------------------------
AttachmentActionsImpl::AttachmentActionsImpl(qint64 attachmentId, ViewContext* ctx, QObject* parent)
    : AttachmentActions(parent),
      m_pauseAttachmentUploadAction(new PauseAttachmentUploadAction(attachmentId, ctx, parent)),
      m_resumeAttachmentUploadAction(new ResumeAttachmentUploadAction(attachmentId, ctx, parent)),
      m_pauseAttachmentDownloadAction(new PauseAttachmentDownloadAction(attachmentId, ctx, parent)),
      m_resumeAttachmentDownloadAction(new ResumeAttachmentDownloadAction(attachmentId, ctx, parent)),
      m_cancelAttachmentDownloadAction(new CancelAttachmentDownloadAction(attachmentId, ctx, parent)),
      m_saveAttachmentFileAsAction(new SaveAttachmentFileAsAction(attachmentId, ctx, parent)),
      m_showAttachmentInFolderAction(new ShowAttachmentInFolderAction(attachmentId, ctx, parent)),
      m_showAttachmentInfoAction(new ShowAttachmentInfoAction(attachmentId, ctx, parent)),
      m_renameAttachmentAction(new RenameAttachmentAction(attachmentId, ctx, parent)),
      m_moveAttachmentAction(new MoveAttachmentAction(attachmentId, ctx, parent)),
      m_deleteAttachmentAction(new DeleteAttachmentAction(attachmentId, ctx, parent)),
      m_copyAttachmentLinkAction(new CopyAttachmentLinkAction(attachmentId, ctx, parent)),
      m_copyAttachmentImageToClipboardAction(new CopyAttachmentImageToClipboardAction(attachmentId, ctx, parent)) {}

// The order of this list is the order the menu receives, and it differs from the order of
// construction: the two copy actions come before info, rename and move, and deletion comes last.
// All thirteen are returned whatever their permission; each action decides about itself.
QList<QAction*> AttachmentActionsImpl::allAttachmentActions() const {
  return {m_pauseAttachmentUploadAction,   m_resumeAttachmentUploadAction,   m_pauseAttachmentDownloadAction,
          m_resumeAttachmentDownloadAction, m_cancelAttachmentDownloadAction, m_saveAttachmentFileAsAction,
          m_showAttachmentInFolderAction,   m_copyAttachmentImageToClipboardAction, m_copyAttachmentLinkAction,
          m_showAttachmentInfoAction,       m_renameAttachmentAction,         m_moveAttachmentAction,
          m_deleteAttachmentAction};
}

// --- the common base -----------------------------------------------------------------------------
AttachmentAction::AttachmentAction(qint64 attachmentId, const SvgIcon& icon, const QString& text, ViewContext* ctx,
                                   QObject* parent)
    : InteractiveAction(icon, text, ctx, parent), m_attachmentId(attachmentId) {}

Engine* AttachmentAction::engine() const {
  return viewContext()->model()->engine();
}

// Gives a null Attachment when the engine has none under this id, so callers test isNull() before
// reading its state.
Attachment AttachmentAction::findAttachment() const {
  return engine()->attachmentEngine()->findAttachmentByAttachmentId(m_attachmentId);
}

// Tasks are found by attachment id, not by an id of their own. A null task means that no upload is
// pending for the attachment.
AttachmentUploadTask AttachmentAction::findUploadTask() const {
  return engine()->attachmentUploadTaskEngine()->findAttachmentUploadTaskByAttachmentId(m_attachmentId);
}

AttachmentDownloadTask AttachmentAction::findDownloadTask() const {
  return engine()->attachmentDownloadTaskEngine()->findAttachmentDownloadTaskByAttachmentId(m_attachmentId);
}

// The constructors pass this to their permission watchers once, so a watcher keeps working with
// the user id known when the action was made.
qint64 AttachmentAction::myUserId() const {
  return viewContext()->model()->myUserId();
}

// The watcher is a child of the action, and the action is also the context object of the
// connection, so both end with it and the captured this is not used afterwards. To be called from
// constructors, once each, since every call adds another watcher.
void AttachmentAction::refreshOnAttachmentChange() {
  auto* watcher = new AttachmentWatcher(m_attachmentId, engine(), this);
  QObject::connect(watcher, &AttachmentWatcher::attachmentUpdatedOrDeleted, this, [this] { refresh(); });
}

// Needed by the upload actions because a task can change state while the attachment itself stays
// the same, which an AttachmentWatcher would not show.
void AttachmentAction::refreshOnUploadTaskChange() {
  auto* watcher = new AttachmentUploadTaskWatcher(m_attachmentId, engine(), this);
  QObject::connect(watcher, &AttachmentUploadTaskWatcher::attachmentUploadTaskUpdatedOrDeleted, this,
                   [this] { refresh(); });
}

void AttachmentAction::refreshOnDownloadTaskChange() {
  auto* watcher = new AttachmentDownloadTaskWatcher(m_attachmentId, engine(), this);
  QObject::connect(watcher, &AttachmentDownloadTaskWatcher::attachmentDownloadTaskUpdatedOrDeleted, this,
                   [this] { refresh(); });
}

// --- upload --------------------------------------------------------------------------------------
PauseAttachmentUploadAction::PauseAttachmentUploadAction(qint64 attachmentId, ViewContext* ctx, QObject* parent)
    : AttachmentAction(attachmentId, Glyphs::circlePause(), texts::pauseUpload(), ctx, parent) {
  setPermissionWatcher(new UploadAttachmentPermissionWatcher(attachmentId, myUserId(), engine(), this));
  // Both subscriptions are needed here, because isPermissionGranted() below combines the state of
  // the attachment with the state of the task. The other transfer actions read the task alone and
  // watch only that.
  refreshOnAttachmentChange();
  refreshOnUploadTaskChange();
  // Comes last and in this constructor's body: virtual calls made from here reach this class's
  // overrides, while from the AttachmentAction constructor they would still end in the base class.
  refresh();
}

// Pausing is offered only while something is running: the attachment must be in its checksum or
// upload phase and the task must be Active. With the upload in progress and the task Paused this
// is false, and ResumeAttachmentUploadAction takes over.
bool PauseAttachmentUploadAction::isPermissionGranted() const {
  const Attachment attachment = findAttachment();
  // A missing attachment is logged as an error, unlike the missing task below, which is the
  // ordinary case of an attachment with no upload pending.
  if (attachment.isNull()) {
    qCritical().noquote() << EngineError::msgAttachmentNotFoundByAttachmentId(attachmentId());
    return false;
  }
  const AttachmentUploadTask task = findUploadTask();
  if (task.isNull())
    return false;
  const AttachmentState state = attachment.attachmentState();
  return InteractiveAction::isPermissionGranted() &&
         (state == AttachmentState::ChecksumCalculationOnClientSideInProgress ||
          state == AttachmentState::UploadFromClientToServerInProgress) &&
         task.state() == AttachmentUploadTaskState::Active;
}

// Everything is looked up again, since the engine may have changed between the last refresh and
// the click.
void PauseAttachmentUploadAction::onTriggered() {
  const Attachment attachment = findAttachment();
  if (attachment.isNull()) {
    qCritical().noquote() << EngineError::msgAttachmentNotFoundByAttachmentId(attachmentId());
    // A task whose attachment is gone has nothing left to upload for, so it is removed instead of
    // paused.
    engine()->attachmentUploadTaskEngine()->deleteAttachmentUploadTaskByAttachmentId(attachmentId());
    return;
  }
  const AttachmentUploadTask task = findUploadTask();
  if (task.isNull()) {
    qCritical().noquote() << EngineError::msgAttachmentUploadTaskNotFoundByAttachmentId(attachmentId());
    return;
  }
  // The task is replaced as a whole, so the path has to be carried over: resuming reads it back
  // from the stored task.
  engine()->attachmentUploadTaskEngine()->updateAttachmentUploadTask(
      AttachmentUploadTask(attachmentId(), task.filePathName(), AttachmentUploadTaskState::Paused));
  // Tests the attachment as read before the task was updated. Only the checksum phase is taken
  // back to Initial on the server; when the upload itself is running, the paused task is the only
  // change made here.
  if (attachment.attachmentState() == AttachmentState::ChecksumCalculationOnClientSideInProgress) {
    viewContext()->network()->sendUserTriggeredRequest(
        UpdateAttachmentStateRequest(Request::nextRequestId(), attachmentId(), AttachmentState::Initial), this);
  }
}

ResumeAttachmentUploadAction::ResumeAttachmentUploadAction(qint64 attachmentId, ViewContext* ctx, QObject* parent)
    : AttachmentAction(attachmentId, Glyphs::circleStart(), texts::resumeUpload(), ctx, parent) {
  setPermissionWatcher(new UploadAttachmentPermissionWatcher(attachmentId, myUserId(), engine(), this));
  refreshOnUploadTaskChange();
  refresh();
}

// The task's state is tested before the base class's permission check. The attachment's own state
// plays no part, so an existing Paused task is enough for this class's share of the condition.
bool ResumeAttachmentUploadAction::isPermissionGranted() const {
  const AttachmentUploadTask task = findUploadTask();
  return !task.isNull() && task.state() == AttachmentUploadTaskState::Paused &&
         InteractiveAction::isPermissionGranted();
}

// Sets the task back to Active with its old path and sends no request, even if pausing had sent
// one. A task that vanished before the click is passed over silently.
void ResumeAttachmentUploadAction::onTriggered() {
  const AttachmentUploadTask task = findUploadTask();
  if (task.isNull())
    return;
  engine()->attachmentUploadTaskEngine()->updateAttachmentUploadTask(
      AttachmentUploadTask(attachmentId(), task.filePathName(), AttachmentUploadTaskState::Active));
}

// --- download ------------------------------------------------------------------------------------
PauseAttachmentDownloadAction::PauseAttachmentDownloadAction(qint64 attachmentId, ViewContext* ctx, QObject* parent)
    : AttachmentAction(attachmentId, Glyphs::circlePause(), texts::pauseDownload(), ctx, parent) {
  // The download actions depend on the right to download, not on the right to upload used above.
  setPermissionWatcher(new DownloadAttachmentPermissionWatcher(attachmentId, myUserId(), engine(), this));
  refreshOnDownloadTaskChange();
  refresh();
}

// Requires Active where the resume action requires Paused, so at most one of the two is granted
// for the same task.
bool PauseAttachmentDownloadAction::isPermissionGranted() const {
  const AttachmentDownloadTask task = findDownloadTask();
  return !task.isNull() && task.state() == AttachmentDownloadTaskState::Active &&
         InteractiveAction::isPermissionGranted();
}

void PauseAttachmentDownloadAction::onTriggered() {
  const AttachmentDownloadTask task = findDownloadTask();
  if (task.isNull())
    return;
  // Only the state differs from the stored task; the target path stays, so a resumed download
  // keeps its file name.
  engine()->attachmentDownloadTaskEngine()->updateAttachmentDownloadTask(
      AttachmentDownloadTask(attachmentId(), task.filePathName(), AttachmentDownloadTaskState::Paused));
}

ResumeAttachmentDownloadAction::ResumeAttachmentDownloadAction(qint64 attachmentId, ViewContext* ctx, QObject* parent)
    : AttachmentAction(attachmentId, Glyphs::circleStart(), texts::resumeDownload(), ctx, parent) {
  setPermissionWatcher(new DownloadAttachmentPermissionWatcher(attachmentId, myUserId(), engine(), this));
  refreshOnDownloadTaskChange();
  refresh();
}

// False without a task: this action continues a paused download and cannot start a new one.
bool ResumeAttachmentDownloadAction::isPermissionGranted() const {
  const AttachmentDownloadTask task = findDownloadTask();
  return !task.isNull() && task.state() == AttachmentDownloadTaskState::Paused &&
         InteractiveAction::isPermissionGranted();
}

void ResumeAttachmentDownloadAction::onTriggered() {
  const AttachmentDownloadTask task = findDownloadTask();
  if (task.isNull())
    return;
  engine()->attachmentDownloadTaskEngine()->updateAttachmentDownloadTask(
      AttachmentDownloadTask(attachmentId(), task.filePathName(), AttachmentDownloadTaskState::Active));
}

CancelAttachmentDownloadAction::CancelAttachmentDownloadAction(qint64 attachmentId, ViewContext* ctx, QObject* parent)
    : AttachmentAction(attachmentId, Glyphs::circleCross(), texts::cancelDownload(), ctx, parent) {
  setPermissionWatcher(new DownloadAttachmentPermissionWatcher(attachmentId, myUserId(), engine(), this));
  refreshOnDownloadTaskChange();
  refresh();
}

// Any state but Completed will do, so cancelling is offered beside pause for an Active task and
// beside resume for a Paused one.
bool CancelAttachmentDownloadAction::isPermissionGranted() const {
  const AttachmentDownloadTask task = findDownloadTask();
  return !task.isNull() && task.state() != AttachmentDownloadTaskState::Completed &&
         InteractiveAction::isPermissionGranted();
}

// Deletes by id without looking the task up first. Nothing here touches a file on disk.
void CancelAttachmentDownloadAction::onTriggered() {
  engine()->attachmentDownloadTaskEngine()->deleteAttachmentDownloadTaskByAttachmentId(attachmentId());
}

}  // namespace attachment_actions_impl
