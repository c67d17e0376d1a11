#pragma once

#include "protocol/Request.h"

#include <QString>

// Gives an attachment a new file name; every client learns of it from the server's
// AttachmentUpdatedEvent.
class RenameAttachmentRequest : public Request {
 public:
  RenameAttachmentRequest();
  RenameAttachmentRequest(int requestId, long long attachmentId, const QString& attachmentFileName);

  long long attachmentId() const { return m_attachmentId; }
  // The trimmed name the user entered. Only a text: it names no file here.
  const QString& attachmentFileName() const { return m_attachmentFileName; }

  ArgList toArgs() const override;
  static RenameAttachmentRequest fromArgs(const ArgList& args);
  // Without the request id.
  QString toString() const override;

 private:
  long long m_attachmentId = 0;
  QString m_attachmentFileName;
};
