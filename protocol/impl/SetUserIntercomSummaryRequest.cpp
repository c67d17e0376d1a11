#include "protocol/SetUserIntercomSummaryRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetUserIntercomSummaryRequest::SetUserIntercomSummaryRequest()
    : Request(NetworkMessageType::SetUserIntercomSummaryRequest) {}

SetUserIntercomSummaryRequest::SetUserIntercomSummaryRequest(int requestId, const FlatSet<long long>& listenInRoomIds,
                                                             const FlatSet<long long>& talkToRoomIds,
                                                             const FlatSet<long long>& watchVideoInRoomIds,
                                                             const FlatSet<long long>& streamVideoToRoomIds)
    : Request(NetworkMessageType::SetUserIntercomSummaryRequest, requestId),
      m_listenInRoomIds(listenInRoomIds),
      m_talkToRoomIds(talkToRoomIds),
      m_watchVideoInRoomIds(watchVideoInRoomIds),
      m_streamVideoToRoomIds(streamVideoToRoomIds) {}

ArgList SetUserIntercomSummaryRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64List(m_listenInRoomIds);
  args.appendInt64List(m_talkToRoomIds);
  args.appendInt64List(m_watchVideoInRoomIds);
  args.appendInt64List(m_streamVideoToRoomIds);
  return args;
}

SetUserIntercomSummaryRequest SetUserIntercomSummaryRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const FlatSet<long long> listenInRoomIds(reader.nextInt64List());
  const FlatSet<long long> talkToRoomIds(reader.nextInt64List());
  const FlatSet<long long> watchVideoInRoomIds(reader.nextInt64List());
  const FlatSet<long long> streamVideoToRoomIds(reader.nextInt64List());
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetUserIntercomSummaryRequest();
  }
  return SetUserIntercomSummaryRequest(requestId, listenInRoomIds, talkToRoomIds, watchVideoInRoomIds,
                                       streamVideoToRoomIds);
}

QString SetUserIntercomSummaryRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetUserIntercomSummaryRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_listenInRoomIds"), m_listenInRoomIds);
  helper.append(QStringLiteral("m_talkToRoomIds"), m_talkToRoomIds);
  helper.append(QStringLiteral("m_watchVideoInRoomIds"), m_watchVideoInRoomIds);
  helper.append(QStringLiteral("m_streamVideoToRoomIds"), m_streamVideoToRoomIds);
  return helper.toString();
}
