#pragma once

#include "protocol/Request.h"

#include "model_types/EntityIdRange.h"

// Asks for the last-modified times of one room's messages within an id range, after a page of
// the room differed.
class TextMessageIdToLastModifiedRequest : public Request {
 public:
  TextMessageIdToLastModifiedRequest();
  TextMessageIdToLastModifiedRequest(int requestId, long long roomId, const EntityIdRange& textMessageIdRange);

  long long roomId() const { return m_roomId; }
  // Both ends included. Only the ends travel: the null range goes out as 0 and 0.
  const EntityIdRange& textMessageIdRange() const { return m_textMessageIdRange; }

  ArgList toArgs() const override;
  // The range read is never null, even for 0 and 0.
  static TextMessageIdToLastModifiedRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  EntityIdRange m_textMessageIdRange;
};
