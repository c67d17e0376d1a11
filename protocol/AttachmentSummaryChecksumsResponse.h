#pragma once

#include "protocol/Response.h"

#include <QByteArray>
#include <QMap>

// One summary checksum of attachments per room that the server reports on. The error is not on
// the wire: a response read from it never has one.
class AttachmentSummaryChecksumsResponse : public Response {
 public:
  AttachmentSummaryChecksumsResponse();
  AttachmentSummaryChecksumsResponse(int requestId, const QMap<long long, QByteArray>& roomIdToChecksumMap);

  // Room id to the room's summary checksum, ascending by room id.
  const QMap<long long, QByteArray>& roomIdToChecksumMap() const { return m_roomIdToChecksumMap; }

  ArgList toArgs() const override;
  // A map that cannot be read makes the null response.
  static AttachmentSummaryChecksumsResponse fromArgs(const ArgList& args);
  // The map as "{5:ab01, 9:...}".
  QString toString() const override;

 private:
  QMap<long long, QByteArray> m_roomIdToChecksumMap;
};
