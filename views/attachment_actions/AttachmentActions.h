#pragma once
// The thirteen actions on one attachment, made at once for its context menu: pause, resume and
// cancel of transfers, save as, show in folder, copy image and link, information, rename, move and
// delete. Each shows itself only while it applies. The actions are children of the given parent,
// not of the set; set and actions live as long as that parent.
#include <QList>
#include <QObject>

class QAction;
class ViewContext;

class AttachmentActions : public QObject {
 public:
  static AttachmentActions* createImpl(qint64 attachmentId, ViewContext* ctx, QObject* parent);
  // Puts the actions in every attachment's context menu of a message.
  static void registerInTextMessageMenus();

  virtual QAction* pauseAttachmentUploadAction() const = 0;
  virtual QAction* resumeAttachmentUploadAction() const = 0;
  virtual QAction* pauseAttachmentDownloadAction() const = 0;
  virtual QAction* resumeAttachmentDownloadAction() const = 0;
  virtual QAction* cancelAttachmentDownloadAction() const = 0;
  virtual QAction* showAttachmentInFolderAction() const = 0;
  virtual QAction* saveAttachmentFileAsAction() const = 0;
  virtual QAction* showAttachmentInfoAction() const = 0;
  virtual QAction* renameAttachmentAction() const = 0;
  virtual QAction* moveAttachmentAction() const = 0;
  virtual QAction* deleteAttachmentAction() const = 0;
  virtual QAction* copyAttachmentLinkAction() const = 0;
  virtual QAction* copyAttachmentImageToClipboardAction() const = 0;
  // In menu order.
  virtual QList<QAction*> allAttachmentActions() const = 0;

 protected:
  using QObject::QObject;
};
