#include "protocol/impl/UserSerializer.h"

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/User.h"
#include "protocol/impl/RecordListForm.h"

#include <QDebug>

namespace protocol_impl {

QByteArray UserSerializer::toByteArray(const User& user) {
  if (user.isNull()) {
    return QByteArray();
  }
  ArgList args;
  args.appendInt64(user.userId());
  args.appendString(user.userName());
  args.appendString(user.passwordHash());
  args.appendInt8(user.status().value());
  args.appendBool(user.isAdmin());
  args.appendByteArray(user.properties().toByteArray());
  args.appendInt64(user.createdUtcMillis());
  args.appendInt64(user.lastModifiedUtcMillis());
  return args.data();
}

QByteArray UserSerializer::toByteArray(const QList<User>& users) {
  return recordListToByteArray(users, [](const User& user) { return toByteArray(user); });
}

bool UserSerializer::fromByteArray(const QByteArray& bytes, User* user) {
  if (bytes.isEmpty()) {
    *user = User();
    return true;
  }
  ArgReader reader(bytes);
  const qint64 userId = reader.nextInt64();
  const QString userName = reader.nextString();
  // Read for the record's shape only and let go at once (see the header).
  reader.nextString();
  const signed char statusValue = reader.nextInt8();
  const bool isAdmin = reader.nextBool();
  const QByteArray propertiesBytes = reader.nextByteArray();
  const qint64 createdUtcMillis = reader.nextInt64();
  const qint64 lastModifiedUtcMillis = reader.nextInt64();
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return false;
  }
  *user = User(userId, userName, QString(), UserStatus::fromInt(statusValue), isAdmin,
               UserProperties::fromByteArray(propertiesBytes), createdUtcMillis, lastModifiedUtcMillis);
  return true;
}

bool UserSerializer::fromByteArray(const QByteArray& bytes, QList<User>* users) {
  return recordListFromByteArray<User>(bytes, users, [](const QByteArray& recordBytes, User* user) {
    return fromByteArray(recordBytes, user);
  });
}

}  // namespace protocol_impl
