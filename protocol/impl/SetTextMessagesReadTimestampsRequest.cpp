#include "protocol/SetTextMessagesReadTimestampsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

SetTextMessagesReadTimestampsRequest::SetTextMessagesReadTimestampsRequest()
    : Request(NetworkMessageType::SetTextMessagesReadTimestampsRequest) {}

SetTextMessagesReadTimestampsRequest::SetTextMessagesReadTimestampsRequest(int requestId,
                                                                           const QList<long long>& textMessageIds,
                                                                           const QList<long long>& readTimestamps)
    : Request(NetworkMessageType::SetTextMessagesReadTimestampsRequest, requestId),
      m_textMessageIds(textMessageIds),
      m_readTimestamps(readTimestamps) {}

ArgList SetTextMessagesReadTimestampsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64List(m_textMessageIds);
  args.appendInt64List(m_readTimestamps);
  return args;
}

SetTextMessagesReadTimestampsRequest SetTextMessagesReadTimestampsRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  QList<long long> textMessageIds;
  if (!args.getInt32(0, &requestId) || !args.getInt64List(1, &textMessageIds)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetTextMessagesReadTimestampsRequest();
  }
  QList<long long> readTimestamps;
  if (args.size() >= 3 && !args.getInt64List(2, &readTimestamps)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetTextMessagesReadTimestampsRequest();
  }
  if (!readTimestamps.isEmpty() && readTimestamps.size() != textMessageIds.size()) {
    qCritical() << "Wrong readTimestamps size";
    return SetTextMessagesReadTimestampsRequest();
  }
  return SetTextMessagesReadTimestampsRequest(requestId, textMessageIds, readTimestamps);
}

QString SetTextMessagesReadTimestampsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetTextMessagesReadTimestampsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_textMessageIds.size()"), m_textMessageIds.size());
  helper.append(QStringLiteral("m_readTimestamps.size()"), m_readTimestamps.size());
  return helper.toString();
}
