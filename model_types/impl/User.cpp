#include "model_types/User.h"

#include <QCryptographicHash>

#include "core/prime/StringUtil.h"
#include "core/prime/ToStringHelper.h"
#include "model_types/RecordText.h"

User::User(qint64 userId, const QString& userName, const QString& passwordHash, const UserStatus& status,
           bool isAdmin, const UserProperties& properties, qint64 createdUtcMillis, qint64 lastModifiedUtcMillis)
    : m_isNull(false),
      m_userId(userId),
      m_userName(userName),
      m_passwordHash(passwordHash),
      m_status(status),
      m_isAdmin(isAdmin),
      m_properties(properties),
      m_createdUtcMillis(createdUtcMillis),
      m_lastModifiedUtcMillis(lastModifiedUtcMillis) {}

namespace {

// Every part of a shown name comes from the user: it shows in the order it is stored.
QString shownPart(const QString& part) {
  return StringUtil::displaySafe(part).trimmed();
}

}  // namespace

QString User::displayName() const {
  const QString nickname = shownPart(m_properties.nickname());
  if (!nickname.isEmpty())
    return nickname;
  const QString fullName =
      (shownPart(m_properties.firstName()) + QLatin1Char(' ') + shownPart(m_properties.lastName())).trimmed();
  if (!fullName.isEmpty())
    return fullName;
  return StringUtil::displaySafe(m_userName);
}

QString User::displayNameWithUserName() const {
  const QString name = displayName();
  const QString userName = StringUtil::displaySafe(m_userName);
  if (name == userName)
    return userName;
  return name + QLatin1String(" (") + userName + QLatin1Char(')');
}

QString User::passwordHash(const QString& password) {
  return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString User::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_isNull", m_isNull);
  helper.append("m_userId", m_userId);
  helper.append("m_userName", m_userName);
  helper.append("m_status.name()", m_status.name());
  helper.append("m_isAdmin", m_isAdmin);
  helper.append("m_properties.toString()", m_properties.toString());
  helper.append("m_createdUtcMillis", m_createdUtcMillis);
  helper.append("m_lastModifiedUtcMillis", m_lastModifiedUtcMillis);
  return helper.toString();
}

bool User::operator==(const User& other) const {
  return m_isNull == other.m_isNull && m_userId == other.m_userId && m_userName == other.m_userName &&
         m_passwordHash == other.m_passwordHash && m_status == other.m_status && m_isAdmin == other.m_isAdmin &&
         m_properties == other.m_properties && m_createdUtcMillis == other.m_createdUtcMillis &&
         m_lastModifiedUtcMillis == other.m_lastModifiedUtcMillis;
}
