#pragma once

#include "protocol/Request.h"

#include <QByteArray>

// Reports the SHA-1 digest of the whole file that the client is about to upload; the server then
// moves the attachment into the upload state.
class SetAttachmentFileChecksumRequest : public Request {
 public:
  SetAttachmentFileChecksumRequest();
  SetAttachmentFileChecksumRequest(int requestId, long long attachmentId, const QByteArray& attachmentFileChecksum);

  long long attachmentId() const { return m_attachmentId; }
  // The raw 20-byte digest.
  const QByteArray& attachmentFileChecksum() const { return m_attachmentFileChecksum; }

  ArgList toArgs() const override;
  static SetAttachmentFileChecksumRequest fromArgs(const ArgList& args);
  // The digest in lower-case hexadecimal. Always lists its pairs, the null request too
  // ("isNull()=true, ...").
  QString toString() const override;

 private:
  long long m_attachmentId = 0;
  QByteArray m_attachmentFileChecksum;
};
