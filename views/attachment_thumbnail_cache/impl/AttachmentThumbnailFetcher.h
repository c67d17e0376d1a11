#pragma once
// Gets one thumbnail for the cache, trying in turn: the attachment's downloaded file (its picture,
// or an audio file's cover), a download of small media files into the media cache for next time,
// the thumbnail file kept from an earlier server answer, and the server. Ends with succeeded or
// failed within 15 s and deletes itself; each step runs on its own turn of the event loop. A
// fetcher whose view context has gone ends silently. GUI thread only.
#include <QImage>
#include <QObject>
#include <QPointer>

#include "views/attachment_thumbnail_cache/impl/AttachmentThumbnailCacheItemKey.h"

class MediaFileMetadata;
class Response;
class ViewContext;

namespace attachment_thumbnail_cache_impl {

class CreateAttachmentThumbnailTask;

class AttachmentThumbnailFetcher : public QObject {
  Q_OBJECT

 public:
  enum FetcherState : qint32 {
    Initial = 0,
    FetchingFromDownloadedAttachmentFile = 1,
    CreatingAttachmentDownloadTask = 2,
    FetchingFromLocalThumbnailFile = 3,
    DownloadingThumbnailFromServer = 4,
    Succeeded = 5,
    Failed = 6,
  };
  Q_ENUM(FetcherState)

  static constexpr int FetcherTimeoutMillis = 15000;
  // Media files up to this size are downloaded whole so that their file serves the thumbnail.
  static constexpr qint64 MaxAutoDownloadFileSize = 8 * 1024 * 1024;

  AttachmentThumbnailFetcher(const AttachmentThumbnailCacheItemKey& key, ViewContext* ctx);

  void startAndDeleteLater();
  FetcherState state() const { return m_state; }

  // "<database folder>/thumbnails/<low byte of the id in hex>/<id>.png".
  static QString thumbnailFilePathName(const QString& databaseFilePathName, qint64 attachmentId);

 signals:
  void succeeded(const attachment_thumbnail_cache_impl::AttachmentThumbnailCacheItemKey& itemKey,
                 const QImage& thumbnail);
  void failed(const attachment_thumbnail_cache_impl::AttachmentThumbnailCacheItemKey& itemKey);

 private slots:
  void onMetadataParsed(const MediaFileMetadata& metadata);
  void onResponseFromServer(const Response& response);
  void onThumbnailCreatorWorkFinished(const QImage& image);
  void onFetcherTimeout();

 private:
  void transitionToState(FetcherState state);
  void requestStateTransition(FetcherState state);
  QString thumbnailFilePathName() const;
  void fetchFromDownloadedAttachmentFile();
  void createAttachmentDownloadTaskIfSensible();
  void fetchFromLocalThumbnailFile();
  void downloadThumbnailFromServer();
  void startThumbnailTask(CreateAttachmentThumbnailTask* task);

  FetcherState m_state = Initial;
  AttachmentThumbnailCacheItemKey m_key;
  QPointer<ViewContext> m_ctx;
  QImage m_resultImage;
};

}  // namespace attachment_thumbnail_cache_impl
