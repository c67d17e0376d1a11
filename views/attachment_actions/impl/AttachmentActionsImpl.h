/*
 * Groups the actions for a single attachment behind the AttachmentActions interface. The getters
 * are plain reads of stored pointers, so repeated calls hand out the same QAction objects and a
 * connection made through one call holds for the next. Callers see QAction and stay independent of
 * the concrete action classes.
 */
#pragma once
#include "views/attachment_actions/AttachmentActions.h"
#include "views/attachment_actions/impl/AttachmentActionClasses.h"

namespace attachment_actions_impl {

// The full class definitions from AttachmentActionClasses.h are needed here, not just forward
// declarations: the inline getters convert a derived pointer to QAction*, which the compiler can
// do only when it knows the inheritance.
class AttachmentActionsImpl : public AttachmentActions {
 public:
  AttachmentActionsImpl(qint64 attachmentId, ViewContext* ctx, QObject* parent);

  QAction* pauseAttachmentUploadAction() const override { return m_pauseAttachmentUploadAction; }
  QAction* resumeAttachmentUploadAction() const override { return m_resumeAttachmentUploadAction; }
  QAction* pauseAttachmentDownloadAction() const override { return m_pauseAttachmentDownloadAction; }
  QAction* resumeAttachmentDownloadAction() const override { return m_resumeAttachmentDownloadAction; }
  QAction* cancelAttachmentDownloadAction() const override { return m_cancelAttachmentDownloadAction; }
  QAction* showAttachmentInFolderAction() const override { return m_showAttachmentInFolderAction; }
  QAction* saveAttachmentFileAsAction() const override { return m_saveAttachmentFileAsAction; }
  QAction* showAttachmentInfoAction() const override { return m_showAttachmentInfoAction; }
  QAction* renameAttachmentAction() const override { return m_renameAttachmentAction; }
  QAction* moveAttachmentAction() const override { return m_moveAttachmentAction; }
  QAction* deleteAttachmentAction() const override { return m_deleteAttachmentAction; }
  QAction* copyAttachmentLinkAction() const override { return m_copyAttachmentLinkAction; }
  QAction* copyAttachmentImageToClipboardAction() const override { return m_copyAttachmentImageToClipboardAction; }
  // The list comes back by value, so a caller may reorder or shorten it without changing this
  // object.
  QList<QAction*> allAttachmentActions() const override;

 private:
  // Members are initialised in the order they are declared here, whatever order an initialiser
  // list uses; keep that in mind if one action ever depends on another.
  PauseAttachmentUploadAction* m_pauseAttachmentUploadAction;
  ResumeAttachmentUploadAction* m_resumeAttachmentUploadAction;
  PauseAttachmentDownloadAction* m_pauseAttachmentDownloadAction;
  ResumeAttachmentDownloadAction* m_resumeAttachmentDownloadAction;
  CancelAttachmentDownloadAction* m_cancelAttachmentDownloadAction;
  SaveAttachmentFileAsAction* m_saveAttachmentFileAsAction;
  ShowAttachmentInFolderAction* m_showAttachmentInFolderAction;
  ShowAttachmentInfoAction* m_showAttachmentInfoAction;
  RenameAttachmentAction* m_renameAttachmentAction;
  MoveAttachmentAction* m_moveAttachmentAction;
  DeleteAttachmentAction* m_deleteAttachmentAction;
  CopyAttachmentLinkAction* m_copyAttachmentLinkAction;
  CopyAttachmentImageToClipboardAction* m_copyAttachmentImageToClipboardAction;
};

}  // namespace attachment_actions_impl
