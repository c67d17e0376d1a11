#pragma once

#include <QByteArray>
#include <QMap>

#include "protocol/Response.h"

// The picture digests the server holds: over the users who share a room with the requesting user
// (that user included), and over all users. The error is not on the wire.
class UserPicturesChecksumResponse : public Response {
 public:
  UserPicturesChecksumResponse();
  UserPicturesChecksumResponse(int requestId, const QByteArray& byMutualRoomsUserPicturesChecksum,
                               const QByteArray& allUserPicturesChecksum);

  const QByteArray& byMutualRoomsUserPicturesChecksum() const { return m_byMutualRoomsUserPicturesChecksum; }
  // Empty when the server did not send it.
  const QByteArray& allUserPicturesChecksum() const { return m_allUserPicturesChecksum; }

  // The digest the server computes, over the pictures of a set of users: the SHA-1 of each user's
  // id and picture modification time (8 bytes each, little-endian), ascending by user id. The map
  // holds only the users of the set who have a picture; the others add nothing.
  static QByteArray calculateChecksum(const QMap<long long, long long>& pictureLastModifiedUtcMillisByUserId);

  ArgList toArgs() const override;
  // The second digest is optional: a list that ends after the first reads with it empty.
  static UserPicturesChecksumResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QByteArray m_byMutualRoomsUserPicturesChecksum;
  QByteArray m_allUserPicturesChecksum;
};
