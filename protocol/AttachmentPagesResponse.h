#pragma once

#include "protocol/Response.h"

#include "model_types/EntityPageList.h"

// The pages of one room's attachments at the requested page size. The error is not on the wire:
// a response read from it never has one.
class AttachmentPagesResponse : public Response {
 public:
  AttachmentPagesResponse();
  AttachmentPagesResponse(int requestId, long long roomId, const EntityPageList& attachmentPages);

  // The room of the request.
  long long roomId() const { return m_roomId; }
  // Ascending by id; each page with its first and last id and its checksum.
  const EntityPageList& attachmentPages() const { return m_attachmentPages; }

  ArgList toArgs() const override;
  // A page list that cannot be read makes the null response.
  static AttachmentPagesResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  EntityPageList m_attachmentPages;
};
