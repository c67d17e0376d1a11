#include "protocol/AttachmentSummaryChecksumsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "protocol/impl/NetworkMessageUtil.h"

#include <QDebug>
#include <QStringList>

using protocol_impl::NetworkMessageUtil;

AttachmentSummaryChecksumsResponse::AttachmentSummaryChecksumsResponse()
    : Response(NetworkMessageType::AttachmentSummaryChecksumsResponse) {}

AttachmentSummaryChecksumsResponse::AttachmentSummaryChecksumsResponse(
    int requestId, const QMap<long long, QByteArray>& roomIdToChecksumMap)
    : Response(NetworkMessageType::AttachmentSummaryChecksumsResponse, requestId, ResponseError()),
      m_roomIdToChecksumMap(roomIdToChecksumMap) {}

ArgList AttachmentSummaryChecksumsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(NetworkMessageUtil::toByteArray(m_roomIdToChecksumMap));
  return args;
}

AttachmentSummaryChecksumsResponse AttachmentSummaryChecksumsResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  QByteArray mapBytes;
  QMap<long long, QByteArray> roomIdToChecksumMap;
  if (!args.getInt32(0, &requestId) || !args.getByteArray(1, &mapBytes) ||
      !NetworkMessageUtil::fromByteArray(mapBytes, &roomIdToChecksumMap)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AttachmentSummaryChecksumsResponse();
  }
  return AttachmentSummaryChecksumsResponse(requestId, roomIdToChecksumMap);
}

QString AttachmentSummaryChecksumsResponse::toString() const {
  QStringList entries;
  for (auto it = m_roomIdToChecksumMap.cbegin(); it != m_roomIdToChecksumMap.cend(); ++it) {
    entries.append(QString::number(it.key()) + QLatin1Char(':') + QString::fromLatin1(it.value().toHex()));
  }
  ToStringHelper helper(QStringLiteral("AttachmentSummaryChecksumsResponse"), Response::toString());
  helper.append(QStringLiteral("m_roomIdToChecksumMap"),
                QLatin1Char('{') + entries.join(QLatin1String(", ")) + QLatin1Char('}'));
  return helper.toString();
}
