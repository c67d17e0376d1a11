#include "protocol/ClearChatHistoryRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDateTime>
#include <QDebug>

namespace {
constexpr long long kNoAge = -1;
}  // namespace

ClearChatHistoryRequest::ClearChatHistoryRequest() : Request(NetworkMessageType::ClearChatHistoryRequest) {}

ClearChatHistoryRequest::ClearChatHistoryRequest(int requestId, long long roomId, long long olderThanMillis)
    : ClearChatHistoryRequest(requestId, roomId, olderThanMillis, TimeRange()) {}

ClearChatHistoryRequest::ClearChatHistoryRequest(int requestId, long long roomId,
                                                 const TimeRange& topLevelTextMessageCreatedTimeRange)
    : ClearChatHistoryRequest(requestId, roomId, kNoAge, topLevelTextMessageCreatedTimeRange) {}

ClearChatHistoryRequest::ClearChatHistoryRequest(int requestId, long long roomId, long long olderThanMillis,
                                                 const TimeRange& topLevelTextMessageCreatedTimeRange)
    : Request(NetworkMessageType::ClearChatHistoryRequest, requestId),
      m_roomId(roomId),
      m_olderThanMillis(olderThanMillis),
      m_topLevelTextMessageCreatedTimeRange(topLevelTextMessageCreatedTimeRange) {}

TimeRange ClearChatHistoryRequest::toLocalTimeTopLevelTextMessageCreatedTimeRange() const {
  return toLocalTimeTopLevelTextMessageCreatedTimeRange(QDateTime::currentMSecsSinceEpoch());
}

TimeRange ClearChatHistoryRequest::toLocalTimeTopLevelTextMessageCreatedTimeRange(long long nowUtcMillis) const {
  if (isNull()) {
    return TimeRange();
  }
  const bool hasAge = m_olderThanMillis != kNoAge;
  const bool hasRange = !m_topLevelTextMessageCreatedTimeRange.isNull();
  if (hasAge && hasRange) {
    qCritical() << "Two different sources of truth";
    return TimeRange();
  }
  if (hasAge) {
    return TimeRange(0, nowUtcMillis - m_olderThanMillis);
  }
  if (hasRange) {
    return m_topLevelTextMessageCreatedTimeRange;
  }
  qCritical() << "No source of truth";
  return TimeRange();
}

ArgList ClearChatHistoryRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendInt64(m_olderThanMillis);
  args.appendInt64(m_topLevelTextMessageCreatedTimeRange.fromUtcInMillis());
  args.appendInt64(m_topLevelTextMessageCreatedTimeRange.toUtcInMillis());
  return args;
}

ClearChatHistoryRequest ClearChatHistoryRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long roomId = reader.nextInt64();
  const long long olderThanMillis = reader.nextInt64();
  const long long fromUtcInMillis = reader.nextInt64();
  const long long toUtcInMillis = reader.nextInt64();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return ClearChatHistoryRequest();
  }
  if (olderThanMillis == kNoAge) {
    return ClearChatHistoryRequest(requestId, roomId, TimeRange(fromUtcInMillis, toUtcInMillis));
  }
  return ClearChatHistoryRequest(requestId, roomId, olderThanMillis);
}

QString ClearChatHistoryRequest::toString() const {
  ToStringHelper helper(QStringLiteral("ClearChatHistoryRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_topLevelTextMessageCreatedTimeRange.toString()"),
                m_topLevelTextMessageCreatedTimeRange.toString());
  return helper.toString();
}
