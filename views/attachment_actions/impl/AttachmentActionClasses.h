#pragma once
// The thirteen attachment actions. Each holds its attachment id and shows itself only while its
// permission and its own rule allow.
#include <QtGlobal>

#include "view_util/InteractiveAction.h"

class Attachment;
class AttachmentDownloadTask;
class AttachmentUploadTask;
class Engine;

namespace attachment_actions_impl {

class AttachmentAction : public InteractiveAction {
 public:
  AttachmentAction(qint64 attachmentId, const SvgIcon& icon, const QString& text, ViewContext* ctx, QObject* parent);

  qint64 attachmentId() const { return m_attachmentId; }

 protected:
  Engine* engine() const;
  Attachment findAttachment() const;
  AttachmentUploadTask findUploadTask() const;
  AttachmentDownloadTask findDownloadTask() const;
  qint64 myUserId() const;
  void refreshOnAttachmentChange();
  void refreshOnUploadTaskChange();
  void refreshOnDownloadTaskChange();

 private:
  qint64 m_attachmentId;
};

class PauseAttachmentUploadAction : public AttachmentAction {
 public:
  PauseAttachmentUploadAction(qint64 attachmentId, ViewContext* ctx, QObject* parent);
  bool isPermissionGranted() const override;
  void onTriggered() override;
};

class ResumeAttachmentUploadAction : public AttachmentAction {
 public:
  ResumeAttachmentUploadAction(qint64 attachmentId, ViewContext* ctx, QObject* parent);
  bool isPermissionGranted() const override;
  void onTriggered() override;
};

class PauseAttachmentDownloadAction : public AttachmentAction {
 public:
  PauseAttachmentDownloadAction(qint64 attachmentId, ViewContext* ctx, QObject* parent);
  bool isPermissionGranted() const override;
  void onTriggered() override;
};

class ResumeAttachmentDownloadAction : public AttachmentAction {
 public:
  ResumeAttachmentDownloadAction(qint64 attachmentId, ViewContext* ctx, QObject* parent);
  bool isPermissionGranted() const override;
  void onTriggered() override;
};

class CancelAttachmentDownloadAction : public AttachmentAction {
 public:
  CancelAttachmentDownloadAction(qint64 attachmentId, ViewContext* ctx, QObject* parent);
  bool isPermissionGranted() const override;
  void onTriggered() override;
};

class SaveAttachmentFileAsAction : public AttachmentAction {
 public:
  SaveAttachmentFileAsAction(qint64 attachmentId, ViewContext* ctx, QObject* parent);
  bool isPermissionGranted() const override;
  void onTriggered() override;
};

class ShowAttachmentInFolderAction : public AttachmentAction {
 public:
  ShowAttachmentInFolderAction(qint64 attachmentId, ViewContext* ctx, QObject* parent);
  bool isPermissionGranted() const override;
  void onTriggered() override;
};

class CopyAttachmentLinkAction : public AttachmentAction {
 public:
  CopyAttachmentLinkAction(qint64 attachmentId, ViewContext* ctx, QObject* parent);
  void onTriggered() override;
};

class CopyAttachmentImageToClipboardAction : public AttachmentAction {
 public:
  CopyAttachmentImageToClipboardAction(qint64 attachmentId, ViewContext* ctx, QObject* parent);
  bool isPermissionGranted() const override;
  void onTriggered() override;

  // By the MIME database's reading of name and content.
  static bool isImageFile(const QString& filePathName);
};

class ShowAttachmentInfoAction : public AttachmentAction {
 public:
  ShowAttachmentInfoAction(qint64 attachmentId, ViewContext* ctx, QObject* parent);
  void onTriggered() override;
};

class RenameAttachmentAction : public AttachmentAction {
 public:
  RenameAttachmentAction(qint64 attachmentId, ViewContext* ctx, QObject* parent);
  void onTriggered() override;
};

class MoveAttachmentAction : public AttachmentAction {
 public:
  MoveAttachmentAction(qint64 attachmentId, ViewContext* ctx, QObject* parent);
  void onTriggered() override;
};

class DeleteAttachmentAction : public AttachmentAction {
 public:
  DeleteAttachmentAction(qint64 attachmentId, ViewContext* ctx, QObject* parent);
  void onTriggered() override;
};

}  // namespace attachment_actions_impl
