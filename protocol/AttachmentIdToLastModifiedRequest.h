#pragma once

#include "protocol/Request.h"

#include "model_types/EntityIdRange.h"

// Asks for the last-modified times of one room's attachments within an id range, after a page of
// the room differed.
class AttachmentIdToLastModifiedRequest : public Request {
 public:
  AttachmentIdToLastModifiedRequest();
  AttachmentIdToLastModifiedRequest(int requestId, long long roomId, const EntityIdRange& attachmentIdRange);

  long long roomId() const { return m_roomId; }
  // Both ends included. Only the ends travel: the null range goes out as 0 and 0.
  const EntityIdRange& attachmentIdRange() const { return m_attachmentIdRange; }

  ArgList toArgs() const override;
  // The range read is never null, even for 0 and 0.
  static AttachmentIdToLastModifiedRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  EntityIdRange m_attachmentIdRange;
};
