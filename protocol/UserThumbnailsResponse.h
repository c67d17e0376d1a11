#pragma once

#include <QByteArray>
#include <QMap>

#include "protocol/Response.h"

// The thumbnails of the users asked for that have one, as image file bytes by user id. The error
// is not on the wire.
class UserThumbnailsResponse : public Response {
 public:
  UserThumbnailsResponse();
  UserThumbnailsResponse(int requestId, const QMap<long long, QByteArray>& userThumbnails);

  const QMap<long long, QByteArray>& userThumbnails() const { return m_userThumbnails; }

  // The request id, the number of thumbnails (Int32), then per thumbnail its user id (Int64) and
  // its bytes (ByteArray), ascending by user id.
  ArgList toArgs() const override;
  // A count of 0 or less is an empty map; of pairs with the same user id the last one wins;
  // elements after the counted pairs are ignored.
  static UserThumbnailsResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QMap<long long, QByteArray> m_userThumbnails;
};
