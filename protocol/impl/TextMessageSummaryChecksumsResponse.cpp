/*
 * Returns one checksum per room as a map from room id to bytes. NetworkMessageUtil packs the map
 * into a byte array that follows the request id, and fromArgs() unpacks it again or logs the
 * arguments and gives the null response. For logs, the checksums are shown as hexadecimal text.
 */
#include "protocol/TextMessageSummaryChecksumsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "protocol/impl/NetworkMessageUtil.h"

#include <QDebug>
#include <QStringList>

using protocol_impl::NetworkMessageUtil;

TextMessageSummaryChecksumsResponse::TextMessageSummaryChecksumsResponse()
    : Response(NetworkMessageType::TextMessageSummaryChecksumsResponse) {}

TextMessageSummaryChecksumsResponse::TextMessageSummaryChecksumsResponse(
    int requestId, const QMap<long long, QByteArray>& roomIdToChecksumMap)
    : Response(NetworkMessageType::TextMessageSummaryChecksumsResponse, requestId, ResponseError()),
      m_roomIdToChecksumMap(roomIdToChecksumMap) {}

ArgList TextMessageSummaryChecksumsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(NetworkMessageUtil::toByteArray(m_roomIdToChecksumMap));
  return args;
}

TextMessageSummaryChecksumsResponse TextMessageSummaryChecksumsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray mapBytes = reader.nextByteArray();
  QMap<long long, QByteArray> roomIdToChecksumMap;
  // Decoding runs only after both arguments were read. Either failure discards the local map, so
  // the caller gets a whole map or a null response.
  if (reader.hasError() || !NetworkMessageUtil::fromByteArray(mapBytes, &roomIdToChecksumMap)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return TextMessageSummaryChecksumsResponse();
  }
  return TextMessageSummaryChecksumsResponse(requestId, roomIdToChecksumMap);
}

QString TextMessageSummaryChecksumsResponse::toString() const {
  QStringList entries;
  for (auto it = m_roomIdToChecksumMap.cbegin(); it != m_roomIdToChecksumMap.cend(); ++it) {
    // Checksums are raw bytes, so they are turned into hex to be printable: room 5 with the bytes
    // 0a ff gives "5:0aff".
    entries.append(QString::number(it.key()) + QLatin1Char(':') + QString::fromLatin1(it.value().toHex()));
  }
  ToStringHelper helper(QStringLiteral("TextMessageSummaryChecksumsResponse"), Response::toString());
  // Entries appear in ascending room id order, as QMap iterates by key; an empty map prints as
  // "{}".
  helper.append(QStringLiteral("m_roomIdToChecksumMap"),
                QLatin1Char('{') + entries.join(QLatin1String(", ")) + QLatin1Char('}'));
  return helper.toString();
}
