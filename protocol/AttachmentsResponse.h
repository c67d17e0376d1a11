#pragma once

#include "protocol/Response.h"

#include "model_types/AttachmentSet.h"

// The full records of the attachments an AttachmentsRequest asked for. The error is not on the
// wire: a response read from it never has one.
class AttachmentsResponse : public Response {
 public:
  AttachmentsResponse();
  AttachmentsResponse(int requestId, const AttachmentSet& attachments);

  // Ascending by id, one record per id.
  const AttachmentSet& attachments() const { return m_attachments; }

  ArgList toArgs() const override;
  // A set that cannot be read, any record of it included, makes the null response.
  static AttachmentsResponse fromArgs(const ArgList& args);
  // The number of records only.
  QString toString() const override;

 private:
  AttachmentSet m_attachments;
};
