#pragma once

#include "protocol/Response.h"

#include "model_types/EntityIdRange.h"
#include "model_types/EntityIdToLastModifiedMap.h"

// The last-modified times of one room's messages within the requested id range. The error is not
// on the wire: a response read from it never has one.
class TextMessageIdToLastModifiedResponse : public Response {
 public:
  TextMessageIdToLastModifiedResponse();
  TextMessageIdToLastModifiedResponse(int requestId, long long roomId, const EntityIdRange& requestedTextMessageIdRange,
                                      const EntityIdToLastModifiedMap& textMessageIdToLastModifiedMap);

  // The room of the request.
  long long roomId() const { return m_roomId; }
  // The range of the request; only its ends travel, so the range read is never null.
  const EntityIdRange& requestedTextMessageIdRange() const { return m_requestedTextMessageIdRange; }
  // Each message of the room within the range with its lastModifiedUtcMillis.
  const EntityIdToLastModifiedMap& textMessageIdToLastModifiedMap() const { return m_textMessageIdToLastModifiedMap; }

  ArgList toArgs() const override;
  // A map that cannot be read makes the null response.
  static TextMessageIdToLastModifiedResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  EntityIdRange m_requestedTextMessageIdRange;
  EntityIdToLastModifiedMap m_textMessageIdToLastModifiedMap;
};
