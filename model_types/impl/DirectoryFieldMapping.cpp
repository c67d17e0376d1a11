#include "model_types/DirectoryFieldMapping.h"

#include <QDebug>

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/RecordText.h"

DirectoryFieldMapping::DirectoryFieldMapping() {
  for (const UserPropertyKey& key : userPropertyKeys())
    m_attributeNames.insert(key, QString());
}

const QList<UserPropertyKey>& DirectoryFieldMapping::userPropertyKeys() {
  static const QList<UserPropertyKey> keys = {
      UserPropertyKey::FirstName,     UserPropertyKey::MiddleName,     UserPropertyKey::LastName,
      UserPropertyKey::Title,         UserPropertyKey::UserAvatar,     UserPropertyKey::Nickname,
      UserPropertyKey::DateOfBirth,   UserPropertyKey::JobTitle,       UserPropertyKey::JobDepartment,
      UserPropertyKey::JobDescription, UserPropertyKey::PhoneNumbers,  UserPropertyKey::EmailAddresses,
      UserPropertyKey::SocialProfileUrls, UserPropertyKey::PostalAddresses,
  };
  return keys;
}

void DirectoryFieldMapping::insert(const UserPropertyKey& key, const QString& attributeName) {
  m_attributeNames.insert(key, attributeName);
}

QString DirectoryFieldMapping::value(const UserPropertyKey& key) const {
  return m_attributeNames.value(key, QString());
}

DirectoryFieldMapping DirectoryFieldMapping::defaultValue() {
  DirectoryFieldMapping mapping;
  mapping.insert(UserPropertyKey::FirstName, QStringLiteral("givenName"));
  mapping.insert(UserPropertyKey::MiddleName, QStringLiteral("initials"));
  mapping.insert(UserPropertyKey::LastName, QStringLiteral("sn"));
  mapping.insert(UserPropertyKey::UserAvatar, QStringLiteral("thumbnailPhoto"));
  mapping.insert(UserPropertyKey::Nickname, QStringLiteral("displayName"));
  mapping.insert(UserPropertyKey::JobTitle, QStringLiteral("title"));
  mapping.insert(UserPropertyKey::JobDepartment, QStringLiteral("department"));
  mapping.insert(UserPropertyKey::PhoneNumbers, QStringLiteral("telephoneNumber"));
  mapping.insert(UserPropertyKey::EmailAddresses, QStringLiteral("mail"));
  mapping.insert(UserPropertyKey::PostalAddresses, QStringLiteral("streetAddress"));
  return mapping;
}

QByteArray DirectoryFieldMapping::toByteArray() const {
  ArgList args;
  for (auto it = m_attributeNames.cbegin(); it != m_attributeNames.cend(); ++it) {
    args.appendInt16(it.key().value());
    args.appendString(it.value());
  }
  return args.data();
}

DirectoryFieldMapping DirectoryFieldMapping::fromByteArray(const QByteArray& bytes) {
  DirectoryFieldMapping mapping;
  ArgReader reader(bytes);
  while (reader.hasNext()) {
    const short keyNumber = reader.nextInt16();
    if (reader.hasError())
      break;
    const UserPropertyKey key = UserPropertyKey::fromInt(keyNumber);
    const QString attributeName = reader.nextString();
    if (reader.hasError())
      break;
    mapping.insert(key, attributeName);
  }
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return DirectoryFieldMapping();
  }
  return mapping;
}

QString DirectoryFieldMapping::toString() const {
  QStringList items;
  for (auto it = m_attributeNames.cbegin(); it != m_attributeNames.cend(); ++it)
    items.append(it.key().name() + QLatin1Char('=') + it.value());
  return RecordText::label(Q_FUNC_INFO) + QLatin1Char('[') + items.join(QLatin1String(", ")) + QLatin1Char(']');
}
