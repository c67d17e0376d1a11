/*
 * Turns a user record, or a list of them, into bytes and back. A record is an argument list of
 * seven elements in a fixed order, and the null record is the empty byte array; the list form
 * wraps the bytes of each record as one element of an outer list. Both readers write their output
 * only on success, so a caller's value survives a failed read.
 */
#include "protocol/UserToImport.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/RecordText.h"

UserToImport::UserToImport(const QString& userName, const QString& password, const UserStatus& userStatus, bool isAdmin,
                           const UserProperties& properties, const FlatSet<long long>& regularInRooms,
                           const FlatSet<long long>& moderatorInRooms)
    : m_isNull(false),
      m_userName(userName),
      m_password(password),
      m_userStatus(userStatus),
      m_isAdmin(isAdmin),
      m_properties(properties),
      m_regularInRooms(regularInRooms),
      m_moderatorInRooms(moderatorInRooms) {}

QByteArray UserToImport::toByteArray() const {
  // Writing nothing keeps the null record apart from a real one whose fields are all empty, which
  // still writes its seven elements.
  if (m_isNull) {
    return QByteArray();
  }
  ArgList args;
  args.appendString(m_userName);
  args.appendString(m_password);
  args.appendInt8(m_userStatus.value());
  args.appendBool(m_isAdmin);
  args.appendByteArray(m_properties.toByteArray());
  args.appendInt64List(m_regularInRooms);
  args.appendInt64List(m_moderatorInRooms);
  return args.data();
}

QByteArray UserToImport::toByteArray(const QList<UserToImport>& records) {
  ArgList args;
  // A null record adds an empty element instead of being skipped, so the number and order of the
  // records survive the round trip.
  for (const UserToImport& record : records) {
    args.appendByteArray(record.toByteArray());
  }
  return args.data();
}

bool UserToImport::fromByteArray(const QByteArray& bytes, UserToImport* record) {
  if (bytes.isEmpty()) {
    *record = UserToImport();
    return true;
  }
  ArgReader reader(bytes);
  // The reader moves forward with each call, so these reads must follow the order of the appends
  // in toByteArray. A new field needs its place in both.
  const QString userName = reader.nextString();
  const QString password = reader.nextString();
  const signed char statusValue = reader.nextInt8();
  const bool isAdmin = reader.nextBool();
  const QByteArray propertiesBytes = reader.nextByteArray();
  const QList<long long> regularInRooms = reader.nextInt64List();
  const QList<long long> moderatorInRooms = reader.nextInt64List();
  // One check covers all seven reads, so nothing read above may be used before it.
  if (reader.hasError()) {
    return false;
  }
  *record = UserToImport(userName, password, UserStatus::fromInt(statusValue), isAdmin,
                         UserProperties::fromByteArray(propertiesBytes), FlatSet<long long>(regularInRooms),
                         FlatSet<long long>(moderatorInRooms));
  return true;
}

bool UserToImport::fromByteArray(const QByteArray& bytes, QList<UserToImport>* records) {
  ArgList args;
  if (!ArgList::fromByteArray(bytes, &args)) {
    return false;
  }
  // Records are gathered aside: if the third of five is bad, the first two are discarded and
  // *records stays as it was.
  QList<UserToImport> result;
  result.reserve(args.size());
  for (long long i = 0; i < args.size(); ++i) {
    QByteArray recordBytes;
    UserToImport record;
    // The type of &record picks the overload for a single record, so this is not a recursion.
    if (!args.getByteArray(i, &recordBytes) || !fromByteArray(recordBytes, &record)) {
      return false;
    }
    result.append(record);
  }
  *records = result;
  return true;
}

QString UserToImport::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_userName"), m_userName);
  // Only the length of the password is written, so its text does not reach whatever prints this
  // string.
  helper.append(QStringLiteral("m_password.length()"), m_password.length());
  helper.append(QStringLiteral("m_userStatus"), int(m_userStatus.value()));
  helper.append(QStringLiteral("m_isAdmin"), m_isAdmin);
  helper.append(QStringLiteral("m_properties"), m_properties.toString());
  helper.append(QStringLiteral("m_regularInRooms"), m_regularInRooms);
  helper.append(QStringLiteral("m_moderatorInRooms"), m_moderatorInRooms);
  return helper.toString();
}

// The null flag takes part, so a null record differs from a non-null one even when all other
// fields agree.
bool UserToImport::operator==(const UserToImport& other) const {
  return m_isNull == other.m_isNull && m_userName == other.m_userName && m_password == other.m_password &&
         m_userStatus == other.m_userStatus && m_isAdmin == other.m_isAdmin && m_properties == other.m_properties &&
         m_regularInRooms == other.m_regularInRooms && m_moderatorInRooms == other.m_moderatorInRooms;
}
