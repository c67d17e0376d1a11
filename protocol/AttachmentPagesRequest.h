#pragma once

#include "protocol/Request.h"

// Asks for the pages of one room's attachments, after the room's summary checksum differed.
class AttachmentPagesRequest : public Request {
 public:
  // Readers of lists that carry no page size take this one.
  static constexpr int DefaultAttachmentsPerPage = 10;

  AttachmentPagesRequest();
  AttachmentPagesRequest(int requestId, long long roomId, int attachmentsPerPage);

  long long roomId() const { return m_roomId; }
  // The client always sends 100.
  int attachmentsPerPage() const { return m_attachmentsPerPage; }

  ArgList toArgs() const override;
  // The page size is read only from a list of exactly three elements; any other length gives
  // DefaultAttachmentsPerPage.
  static AttachmentPagesRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  int m_attachmentsPerPage = 0;
};
