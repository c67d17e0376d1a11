#pragma once

#include "protocol/Request.h"

// Starts the attachment step of a synchronisation cycle: the server answers with one summary
// checksum of attachments per room at the given page size.
class AttachmentSummaryChecksumsRequest : public Request {
 public:
  // Readers of lists that carry no page size take this one.
  static constexpr int DefaultAttachmentsPerPage = 10;

  AttachmentSummaryChecksumsRequest();
  AttachmentSummaryChecksumsRequest(int requestId, int attachmentsPerPage);

  // The client always sends 100.
  int attachmentsPerPage() const { return m_attachmentsPerPage; }

  ArgList toArgs() const override;
  // The page size is read only from a list of exactly two elements; any other length gives
  // DefaultAttachmentsPerPage.
  static AttachmentSummaryChecksumsRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  int m_attachmentsPerPage = 0;
};
