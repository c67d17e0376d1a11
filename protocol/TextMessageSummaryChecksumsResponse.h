#pragma once

#include "protocol/Response.h"

#include <QByteArray>
#include <QMap>

// One summary checksum per room that the server reports on (TextMessageSyncChecksums). The error
// is not on the wire: a response read from it never has one.
class TextMessageSummaryChecksumsResponse : public Response {
 public:
  TextMessageSummaryChecksumsResponse();
  TextMessageSummaryChecksumsResponse(int requestId, const QMap<long long, QByteArray>& roomIdToChecksumMap);

  // Room id to the room's 20-byte summary checksum, ascending by room id.
  const QMap<long long, QByteArray>& roomIdToChecksumMap() const { return m_roomIdToChecksumMap; }

  ArgList toArgs() const override;
  // A map that cannot be read makes the null response.
  static TextMessageSummaryChecksumsResponse fromArgs(const ArgList& args);
  // The map as "{12:<hex>, 15:<hex>}".
  QString toString() const override;

 private:
  QMap<long long, QByteArray> m_roomIdToChecksumMap;
};
