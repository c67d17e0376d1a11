#include "model_types/UserProperties.h"

#include <QSet>

#include "core/prime/ToStringHelper.h"
#include "model_types/PropertyBlob.h"
#include "model_types/RecordText.h"
#include "model_types/UserPropertyKey.h"

QString UserProperties::emailAddress() const {
  return m_emailAddresses.isEmpty() ? QString() : m_emailAddresses.constFirst();
}

void UserProperties::setEmailAddress(const QString& emailAddress) {
  m_emailAddresses = {emailAddress};
}

QByteArray UserProperties::toByteArray() const {
  return PropertyBlob::write([this](ArgMap* map) {
    map->insertString(UserPropertyKey::Title, m_title);
    map->insertString(UserPropertyKey::FirstName, m_firstName);
    map->insertString(UserPropertyKey::MiddleName, m_middleName);
    map->insertString(UserPropertyKey::LastName, m_lastName);
    map->insertString(UserPropertyKey::Nickname, m_nickname);
    PropertyBlob::insertDate(map, UserPropertyKey::DateOfBirth, m_dateOfBirth);
    map->insertString(UserPropertyKey::JobTitle, m_jobTitle);
    map->insertString(UserPropertyKey::JobDepartment, m_jobDepartment);
    map->insertString(UserPropertyKey::JobDescription, m_jobDescription);
    map->insertStringList(UserPropertyKey::PhoneNumbers, m_phoneNumbers);
    map->insertStringList(UserPropertyKey::EmailAddresses, m_emailAddresses);
    map->insertStringList(UserPropertyKey::SocialProfileUrls, m_socialProfileUrls);
    map->insertStringList(UserPropertyKey::PostalAddresses, m_postalAddresses);
    map->insertByteArray(UserPropertyKey::PersonalGlobalPermissions, m_personalGlobalPermissions.toByteArray());
    map->insertBool(UserPropertyKey::IsUserForcedToChangeItsPassword, m_isUserForcedToChangeItsPassword);
    map->insertBool(UserPropertyKey::IsUserFromDirectoryServer, m_isUserFromDirectoryServer);
  });
}

UserProperties UserProperties::fromByteArray(const QByteArray& bytes) {
  return PropertyBlob::read<UserProperties>(bytes, [](const ArgMap& map, UserProperties* out) {
    out->m_title = map.getString(UserPropertyKey::Title, QString());
    out->m_firstName = map.getString(UserPropertyKey::FirstName, QString());
    out->m_middleName = map.getString(UserPropertyKey::MiddleName, QString());
    out->m_lastName = map.getString(UserPropertyKey::LastName, QString());
    out->m_nickname = map.getString(UserPropertyKey::Nickname, QString());
    out->m_dateOfBirth = PropertyBlob::getDate(map, UserPropertyKey::DateOfBirth);
    out->m_jobTitle = map.getString(UserPropertyKey::JobTitle, QString());
    out->m_jobDepartment = map.getString(UserPropertyKey::JobDepartment, QString());
    out->m_jobDescription = map.getString(UserPropertyKey::JobDescription, QString());
    out->m_phoneNumbers = map.getStringList(UserPropertyKey::PhoneNumbers, QList<QString>());
    out->m_emailAddresses = map.getStringList(UserPropertyKey::EmailAddresses, QList<QString>());
    out->m_socialProfileUrls = map.getStringList(UserPropertyKey::SocialProfileUrls, QList<QString>());
    out->m_postalAddresses = map.getStringList(UserPropertyKey::PostalAddresses, QList<QString>());
    out->m_personalGlobalPermissions =
        GlobalPermissions::fromByteArray(map.getByteArray(UserPropertyKey::PersonalGlobalPermissions, QByteArray()));
    out->m_isUserForcedToChangeItsPassword = map.getBool(UserPropertyKey::IsUserForcedToChangeItsPassword, false);
    out->m_isUserFromDirectoryServer = map.getBool(UserPropertyKey::IsUserFromDirectoryServer, false);
  });
}

QString UserProperties::simplified(const QString& text) {
  const QString result = text.simplified();
  return result.isEmpty() ? QString() : result;
}

QList<QString> UserProperties::simplified(const QList<QString>& texts) {
  QList<QString> result;
  QSet<QString> seen;
  for (const QString& text : texts) {
    const QString simple = simplified(text);
    if (simple.isNull() || seen.contains(simple))
      continue;
    seen.insert(simple);
    result.append(simple);
  }
  return result;
}

QString UserProperties::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_title", m_title);
  helper.append("m_firstName", m_firstName);
  helper.append("m_middleName", m_middleName);
  helper.append("m_lastName", m_lastName);
  helper.append("m_nickname", m_nickname);
  helper.append("m_dateOfBirth", RecordText::date(m_dateOfBirth));
  helper.append("m_jobTitle", m_jobTitle);
  helper.append("m_jobDepartment", m_jobDepartment);
  helper.append("m_jobDescription", m_jobDescription);
  helper.append("m_phoneNumbers", RecordText::textList(m_phoneNumbers));
  helper.append("m_emailAddresses", RecordText::textList(m_emailAddresses));
  helper.append("m_socialProfileUrls", RecordText::textList(m_socialProfileUrls));
  helper.append("m_postalAddresses", RecordText::textList(m_postalAddresses));
  helper.append("m_personalGlobalPermissions.toString()", m_personalGlobalPermissions.toString());
  helper.append("m_isUserForcedToChangeItsPassword", m_isUserForcedToChangeItsPassword);
  helper.append("m_isUserFromDirectoryServer", m_isUserFromDirectoryServer);
  return helper.toString();
}

bool UserProperties::operator==(const UserProperties& other) const {
  return m_title == other.m_title && m_firstName == other.m_firstName && m_middleName == other.m_middleName &&
         m_lastName == other.m_lastName && m_nickname == other.m_nickname &&
         m_dateOfBirth.toJulianDay() == other.m_dateOfBirth.toJulianDay() && m_jobTitle == other.m_jobTitle &&
         m_jobDepartment == other.m_jobDepartment && m_jobDescription == other.m_jobDescription &&
         m_phoneNumbers == other.m_phoneNumbers && m_emailAddresses == other.m_emailAddresses &&
         m_socialProfileUrls == other.m_socialProfileUrls && m_postalAddresses == other.m_postalAddresses &&
         m_personalGlobalPermissions == other.m_personalGlobalPermissions &&
         m_isUserForcedToChangeItsPassword == other.m_isUserForcedToChangeItsPassword &&
         m_isUserFromDirectoryServer == other.m_isUserFromDirectoryServer;
}
