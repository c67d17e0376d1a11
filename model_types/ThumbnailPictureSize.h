#pragma once
// The size of the picture an attachment's thumbnail was made from. The uploading client notes it
// in the thumbnail's PNG as a text entry, so that a receiver gives the server's thumbnail the size
// it gives the picture itself; a thumbnail without the entry is sized by its own size.
#include <QSize>
#include <QString>

class ThumbnailPictureSize {
 public:
  ThumbnailPictureSize() = delete;

  // Larger sides are no picture's: a decoder refuses them long before.
  static constexpr int MaxSide = 1 << 20;

  // "PictureSize"
  static QString textKey();
  // "4000x3000"
  static QString toText(const QSize& pictureSize);
  // Invalid unless the text names two sides from 1 to MaxSide in that form; another user wrote it.
  static QSize fromText(const QString& text);
};
