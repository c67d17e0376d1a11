#pragma once

#include "protocol/Request.h"

#include <QByteArray>

// Stores the thumbnail that the uploading client made from the attachment's file.
class SetAttachmentThumbnailRequest : public Request {
 public:
  SetAttachmentThumbnailRequest();
  SetAttachmentThumbnailRequest(int requestId, long long attachmentId, const QByteArray& thumbnailImageData);

  long long attachmentId() const { return m_attachmentId; }
  // PNG, at most 400 x 400 pixels.
  const QByteArray& thumbnailImageData() const { return m_thumbnailImageData; }

  ArgList toArgs() const override;
  static SetAttachmentThumbnailRequest fromArgs(const ArgList& args);
  // The number of image bytes, never the bytes. Always lists its pairs, the null request too
  // ("isNull()=true, ...").
  QString toString() const override;

 private:
  long long m_attachmentId = 0;
  QByteArray m_thumbnailImageData;
};
