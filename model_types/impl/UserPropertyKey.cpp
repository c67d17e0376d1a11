#include "model_types/UserPropertyKey.h"

#include <QDebug>

#include "core/prime/StringUtil.h"
#include "model_types/EnumValueTable.h"

namespace {
using UserKey = UserPropertyKey;
constexpr EnumValueName<UserPropertyKey::Value> kUserPropertyKeyNames[] = {
    {UserKey::Undefined, "Undefined"},
    {UserKey::Title, "Title"},
    {UserKey::FirstName, "FirstName"},
    {UserKey::MiddleName, "MiddleName"},
    {UserKey::LastName, "LastName"},
    {UserKey::Nickname, "Nickname"},
    {UserKey::DateOfBirth, "DateOfBirth"},
    {UserKey::JobTitle, "JobTitle"},
    {UserKey::JobDepartment, "JobDepartment"},
    {UserKey::JobDescription, "JobDescription"},
    {UserKey::PhoneNumbers, "PhoneNumbers"},
    {UserKey::EmailAddresses, "EmailAddresses"},
    {UserKey::SocialProfileUrls, "SocialProfileUrls"},
    {UserKey::PostalAddresses, "PostalAddresses"},
    {UserKey::PersonalGlobalPermissions, "PersonalGlobalPermissions"},
    {UserKey::IsUserForcedToChangeItsPassword, "IsUserForcedToChangeItsPassword"},
    {UserKey::IsUserFromDirectoryServer, "IsUserFromDirectoryServer"},
    {UserKey::UserAvatar, "UserAvatar"},
};
}  // namespace

QString UserPropertyKey::name() const {
  const QString name = EnumValueTable::nameOf(kUserPropertyKeyNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

QString UserPropertyKey::displayName() const {
  return StringUtil::splitCamelCase(name()).join(QLatin1Char(' '));
}

UserPropertyKey UserPropertyKey::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kUserPropertyKeyNames, intValue))
    return *value;
  qCritical() << "Unexpected intValue:" << intValue;
  return Undefined;
}

const QList<UserPropertyKey>& UserPropertyKey::all() {
  static const QList<UserPropertyKey> all = EnumValueTable::values<UserPropertyKey>(kUserPropertyKeyNames);
  return all;
}
