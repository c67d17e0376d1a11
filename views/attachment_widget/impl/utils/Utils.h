#pragma once
// What the attachment views ask about an attachment, and the routine behind every click that
// downloads or opens one. GUI thread only.
#include <QMargins>
#include <QString>
#include <QtGlobal>

#include "views/attachment_widget/impl/utils/AttachmentStateEx.h"

class QWidget;
class SafePicture;
class ViewContext;

namespace attachment_widget_impl {

// How an animated thumbnail may play, from its header alone: a sender's file of a few hundred
// bytes may claim a huge canvas and many frames.
enum class MoviePlan {
  Still,         // not animated: the still thumbnail stays (a frame alone is over the frame budget)
  PlayCached,    // every frame decoded once and kept (all frames together fit the cache budget)
  PlayUncached,  // each frame decoded when it is due, only the current one kept
};

class Utils {
 public:
  Utils() = delete;

  // Decoded frames are canvas width × height × 4 bytes.
  static constexpr qint64 MaxMovieFrameBytes = 16 * 1024 * 1024;
  static constexpr qint64 MaxCachedMovieBytes = 64 * 1024 * 1024;
  // By the canvas size and frame count the file declares; a file that does not tell its frame
  // count is never cached, one that does not tell its canvas never plays.
  static MoviePlan moviePlan(const SafePicture& picture);

  // Audio and video by the media player's containers (audio first), then images by their
  // extension's MIME type; animated image formats are movies.
  static AttachmentMediaType mediaType(qint64 attachmentId, ViewContext* ctx);
  static bool isUploadedToServer(qint64 attachmentId, ViewContext* ctx);
  // A completed download whose file is on disk.
  static bool isDownloadedAndExists(qint64 attachmentId, ViewContext* ctx);
  // The contents margins of the message bubble around widget; small default margins without one.
  static QMargins textMessageBubbleMargins(QWidget* widget);
};

class AttachmentDownloadHelper {
 public:
  AttachmentDownloadHelper(qint64 attachmentId, ViewContext* ctx) : m_attachmentId(attachmentId), m_ctx(ctx) {}

  // Opens the downloaded file, or starts the download when there is none.
  void run();
  // Throws any earlier download away (task and file) and downloads anew.
  void restartAttachmentDownload();

 private:
  qint64 m_attachmentId;
  ViewContext* m_ctx;
};

}  // namespace attachment_widget_impl
