#pragma once

#include "protocol/Request.h"

#include <QString>

// Asks the server to create the record of a new attachment for a local file; the answer is a
// CreateAttachmentResponse with the record, after which the file is uploaded.
class CreateAttachmentRequest : public Request {
 public:
  CreateAttachmentRequest();
  CreateAttachmentRequest(int requestId, long long roomId, long long textMessageId, const QString& fileName,
                          long long fileSize);

  long long roomId() const { return m_roomId; }
  // -1 when the attachment goes with the text message created just before it.
  long long textMessageId() const { return m_textMessageId; }
  // The last component of the local path, as users see it. Only a text: the client never uses a
  // name that has been on the wire as a path.
  const QString& fileName() const { return m_fileName; }
  // The size when the request was built.
  long long fileSize() const { return m_fileSize; }

  // Room id before text message id on the wire.
  ArgList toArgs() const override;
  static CreateAttachmentRequest fromArgs(const ArgList& args);
  // Text message id before room id.
  QString toString() const override;

 private:
  long long m_roomId = 0;
  long long m_textMessageId = 0;
  QString m_fileName;
  long long m_fileSize = 0;
};
