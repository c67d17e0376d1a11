#pragma once
// The one state of an attachment that all its widgets show. Every report of the attachment's
// presenter re-derives the state from the attachment, its upload and download tasks and the
// model's downloader, one turn of the event loop later; stateChanged fires only on a real change.
// The widgets of one attachment share the watcher that the attachment widget holds as a direct
// child. GUI thread only.
#include <QObject>
#include <QString>

#include "views/attachment_widget/impl/utils/AttachmentStateEx.h"

class AttachmentPresenter;
class ViewContext;

namespace attachment_widget_impl {

class AttachmentStateWatcher : public QObject {
  Q_OBJECT

 public:
  // The first watcher found among the direct children of object or of one of its ancestors, else
  // a new one with object as parent.
  static AttachmentStateWatcher* findInParentChainOrCreate(QObject* object, qint64 attachmentId, ViewContext* ctx);

  AttachmentStateWatcher(qint64 attachmentId, ViewContext* ctx, QObject* parent);

  qint64 attachmentId() const { return m_attachmentId; }
  AttachmentStateEx state() const { return m_state; }
  void setState(AttachmentStateEx state);
  // Translated; the file size for the ready and downloaded states.
  QString displayState() const;
  // Why the last download failed, translated; null unless it did.
  QString downloadFailureText() const;

 public slots:
  void updateState();

 signals:
  void stateChanged(attachment_widget_impl::AttachmentStateEx state);

 private:
  AttachmentStateEx derivedState() const;

  qint64 m_attachmentId;
  ViewContext* m_ctx;
  AttachmentStateEx m_state = Initial;
  AttachmentPresenter* m_presenter;
};

}  // namespace attachment_widget_impl
