#include "protocol/UserPicturesChecksumResponse.h"

#include <QCryptographicHash>
#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "core/serialization/ByteArrayWriter.h"

UserPicturesChecksumResponse::UserPicturesChecksumResponse()
    : Response(NetworkMessageType::UserPicturesChecksumResponse) {}

UserPicturesChecksumResponse::UserPicturesChecksumResponse(int requestId,
                                                           const QByteArray& byMutualRoomsUserPicturesChecksum,
                                                           const QByteArray& allUserPicturesChecksum)
    : Response(NetworkMessageType::UserPicturesChecksumResponse, requestId, ResponseError()),
      m_byMutualRoomsUserPicturesChecksum(byMutualRoomsUserPicturesChecksum),
      m_allUserPicturesChecksum(allUserPicturesChecksum) {}

QByteArray UserPicturesChecksumResponse::calculateChecksum(
    const QMap<long long, long long>& pictureLastModifiedUtcMillisByUserId) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  for (auto it = pictureLastModifiedUtcMillisByUserId.cbegin(); it != pictureLastModifiedUtcMillisByUserId.cend();
       ++it) {
    ByteArrayWriter record;
    record.writeInt64(it.key());
    record.writeInt64(it.value());
    hash.addData(record);
  }
  return hash.result();
}

ArgList UserPicturesChecksumResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_byMutualRoomsUserPicturesChecksum);
  args.appendByteArray(m_allUserPicturesChecksum);
  return args;
}

UserPicturesChecksumResponse UserPicturesChecksumResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray byMutualRoomsChecksum = reader.nextByteArray();
  // Older servers send only the first digest.
  const QByteArray allChecksum = reader.hasNext() ? reader.nextByteArray() : QByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserPicturesChecksumResponse();
  }
  return UserPicturesChecksumResponse(requestId, byMutualRoomsChecksum, allChecksum);
}

QString UserPicturesChecksumResponse::toString() const {
  ToStringHelper helper(QStringLiteral("UserPicturesChecksumResponse"), Response::toString());
  helper.append(QStringLiteral("m_byMutualRoomsUserPicturesChecksum"),
                QString::fromLatin1(m_byMutualRoomsUserPicturesChecksum.toHex()));
  helper.append(QStringLiteral("m_allUserPicturesChecksum"), QString::fromLatin1(m_allUserPicturesChecksum.toHex()));
  return helper.toString();
}
