#include "protocol/impl/UserPictureSerializer.h"

#include <QDebug>

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/UserPicture.h"

namespace protocol_impl {

QByteArray UserPictureSerializer::toByteArray(const UserPicture& picture) {
  if (picture.isNull()) {
    return QByteArray();
  }
  ArgList args;
  args.appendInt64(picture.userId());
  args.appendByteArray(picture.imageData());
  args.appendByteArray(picture.properties().toByteArray());
  args.appendInt64(picture.createdUtcMillis());
  args.appendInt64(picture.lastModifiedUtcMillis());
  return args.data();
}

bool UserPictureSerializer::fromByteArray(const QByteArray& bytes, UserPicture* picture) {
  if (bytes.isEmpty()) {
    *picture = UserPicture();
    return true;
  }
  ArgReader reader(bytes);
  const qint64 userId = reader.nextInt64();
  const QByteArray imageData = reader.nextByteArray();
  const QByteArray propertiesBytes = reader.nextByteArray();
  const qint64 createdUtcMillis = reader.nextInt64();
  const qint64 lastModifiedUtcMillis = reader.nextInt64();
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return false;
  }
  *picture = UserPicture(userId, imageData, UserPictureProperties::fromByteArray(propertiesBytes), createdUtcMillis,
                         lastModifiedUtcMillis);
  return true;
}

}  // namespace protocol_impl
