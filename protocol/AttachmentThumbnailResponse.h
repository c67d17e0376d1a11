#pragma once

#include "protocol/Response.h"

#include <QByteArray>

// The thumbnail image of an attachment as the server holds it.
class AttachmentThumbnailResponse : public Response {
 public:
  AttachmentThumbnailResponse();
  AttachmentThumbnailResponse(int requestId, const ResponseError& error, long long attachmentId,
                              const QByteArray& thumbnailImageData);

  long long attachmentId() const { return m_attachmentId; }
  // An encoded image file, PNG as clients store it; possibly empty.
  const QByteArray& thumbnailImageData() const { return m_thumbnailImageData; }

  ArgList toArgs() const override;
  static AttachmentThumbnailResponse fromArgs(const ArgList& args);
  // The number of image bytes, never the bytes.
  QString toString() const override;

 private:
  long long m_attachmentId = 0;
  QByteArray m_thumbnailImageData;
};
