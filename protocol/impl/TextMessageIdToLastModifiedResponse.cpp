/*
 * Answers a request for last-modified times with a map from message id to time, together with the
 * room and the id range that was asked for. The map is packed by NetworkMessageUtil into one byte
 * array, which follows four integers in the argument list. fromArgs() undoes both layers and gives
 * the null response if either fails.
 */
#include "protocol/TextMessageIdToLastModifiedResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "protocol/impl/NetworkMessageUtil.h"

#include <QDebug>

using protocol_impl::NetworkMessageUtil;

TextMessageIdToLastModifiedResponse::TextMessageIdToLastModifiedResponse()
    : Response(NetworkMessageType::TextMessageIdToLastModifiedResponse) {}

// Builds a response with a default ResponseError. toArgs() writes no error field, so a response
// rebuilt by fromArgs() also holds the default one.
TextMessageIdToLastModifiedResponse::TextMessageIdToLastModifiedResponse(
    int requestId, long long roomId, const EntityIdRange& requestedTextMessageIdRange,
    const EntityIdToLastModifiedMap& textMessageIdToLastModifiedMap)
    : Response(NetworkMessageType::TextMessageIdToLastModifiedResponse, requestId, ResponseError()),
      m_roomId(roomId),
      m_requestedTextMessageIdRange(requestedTextMessageIdRange),
      m_textMessageIdToLastModifiedMap(textMessageIdToLastModifiedMap) {}

ArgList TextMessageIdToLastModifiedResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendInt64(m_requestedTextMessageIdRange.minEntityId());
  args.appendInt64(m_requestedTextMessageIdRange.maxEntityId());
  // The cast names the plain QMap type, the same type that fromArgs() decodes into, so both
  // directions use the same byte form.
  args.appendByteArray(NetworkMessageUtil::toByteArray(
      static_cast<const QMap<long long, long long>&>(m_textMessageIdToLastModifiedMap)));
  return args;
}

TextMessageIdToLastModifiedResponse TextMessageIdToLastModifiedResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long roomId = reader.nextInt64();
  const long long minTextMessageId = reader.nextInt64();
  const long long maxTextMessageId = reader.nextInt64();
  const QByteArray mapBytes = reader.nextByteArray();
  QMap<long long, long long> textMessageIdToLastModifiedMap;
  // The order matters: the map bytes are decoded only once every argument has been read. The plain
  // map is wrapped in an EntityIdToLastModifiedMap after both steps succeed.
  if (reader.hasError() || !NetworkMessageUtil::fromByteArray(mapBytes, &textMessageIdToLastModifiedMap)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return TextMessageIdToLastModifiedResponse();
  }
  return TextMessageIdToLastModifiedResponse(requestId, roomId, EntityIdRange(minTextMessageId, maxTextMessageId),
                                             EntityIdToLastModifiedMap(textMessageIdToLastModifiedMap));
}

QString TextMessageIdToLastModifiedResponse::toString() const {
  ToStringHelper helper(QStringLiteral("TextMessageIdToLastModifiedResponse"), Response::toString());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_requestedTextMessageIdRange"), m_requestedTextMessageIdRange.toString());
  helper.append(QStringLiteral("m_textMessageIdToLastModifiedMap"), m_textMessageIdToLastModifiedMap.toString());
  return helper.toString();
}
