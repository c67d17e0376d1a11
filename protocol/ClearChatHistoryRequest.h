#pragma once

#include "protocol/Request.h"

#include "core/time/TimeRange.h"

// Clears the older part of a room's history: the top-level messages created more than an age ago,
// or those created within a span of time. Exactly one of the two is the source of truth: an age of
// -1 means that the span holds.
class ClearChatHistoryRequest : public Request {
 public:
  ClearChatHistoryRequest();
  // By age; 0 clears everything up to now. The span stays null.
  ClearChatHistoryRequest(int requestId, long long roomId, long long olderThanMillis);
  // By span; the age is -1.
  ClearChatHistoryRequest(int requestId, long long roomId, const TimeRange& topLevelTextMessageCreatedTimeRange);

  long long roomId() const { return m_roomId; }
  // -1 when the span is the source of truth.
  long long olderThanMillis() const { return m_olderThanMillis; }
  // UTC milliseconds; its null flag does not travel (the null span goes out as 0 and 0).
  const TimeRange& topLevelTextMessageCreatedTimeRange() const { return m_topLevelTextMessageCreatedTimeRange; }

  // The creation times to clear, reckoned with the local clock: from 0 to now minus the age, or
  // the span. The null range, after a critical log line, when the request has no source of truth
  // or two of them, and for the null request.
  TimeRange toLocalTimeTopLevelTextMessageCreatedTimeRange() const;
  // The same with the current UTC time given.
  TimeRange toLocalTimeTopLevelTextMessageCreatedTimeRange(long long nowUtcMillis) const;

  ArgList toArgs() const override;
  // An age of -1 makes the span from the last two elements (never null, even for 0 and 0); any
  // other age leaves the span null, whatever those elements hold.
  static ClearChatHistoryRequest fromArgs(const ArgList& args);
  // Without the request id and the age.
  QString toString() const override;

 private:
  ClearChatHistoryRequest(int requestId, long long roomId, long long olderThanMillis,
                          const TimeRange& topLevelTextMessageCreatedTimeRange);

  long long m_roomId = 0;
  long long m_olderThanMillis = -1;
  TimeRange m_topLevelTextMessageCreatedTimeRange;
};
