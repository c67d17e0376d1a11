#pragma once

#include "protocol/Response.h"

#include "model_types/EntityIdRange.h"
#include "model_types/EntityIdToLastModifiedMap.h"

// The last-modified times of one room's attachments within the requested id range. The error is
// not on the wire: a response read from it never has one.
class AttachmentIdToLastModifiedResponse : public Response {
 public:
  AttachmentIdToLastModifiedResponse();
  AttachmentIdToLastModifiedResponse(int requestId, long long roomId, const EntityIdRange& requestedAttachmentIdRange,
                                     const EntityIdToLastModifiedMap& attachmentIdToLastModifiedMap);

  // The room of the request.
  long long roomId() const { return m_roomId; }
  // The range of the request; only its ends travel, so the range read is never null.
  const EntityIdRange& requestedAttachmentIdRange() const { return m_requestedAttachmentIdRange; }
  // Each attachment of the room within the range with its lastModifiedUtcMillis.
  const EntityIdToLastModifiedMap& attachmentIdToLastModifiedMap() const { return m_attachmentIdToLastModifiedMap; }

  ArgList toArgs() const override;
  // A map that cannot be read makes the null response.
  static AttachmentIdToLastModifiedResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  EntityIdRange m_requestedAttachmentIdRange;
  EntityIdToLastModifiedMap m_attachmentIdToLastModifiedMap;
};
