#pragma once
// The thumbnails of attachments, per attachment and display resolution, in memory: one cache per
// view context, asked from paint code, so it answers at once. Without a picture it answers null,
// fetches one (downloaded file, thumbnail file on disk, server) and later emits changed(id), upon
// which views ask again at their own resolution. GUI thread only.
#include <QImage>
#include <QObject>

class DpiInfo;
class ViewContext;

class AttachmentThumbnailCache : public QObject {
  Q_OBJECT

 public:
  // The view context's cache, made on first use as its child named "AttachmentThumbnailCache".
  static AttachmentThumbnailCache* instance(ViewContext* ctx);

  virtual QImage attachmentThumbnail(qint64 attachmentId, const DpiInfo& dpiInfo) = 0;

 signals:
  void changed(qint64 attachmentId);

 protected:
  using QObject::QObject;
};
