#include "model_types/UserPropertyKey.h"

#include <QDebug>

#include "core/prime/StringUtil.h"
#include "model_types/EnumValueTable.h"

namespace {
using K = UserPropertyKey;
constexpr EnumValueName<UserPropertyKey::Value> kNames[] = {
    {K::Undefined, "Undefined"},
    {K::Title, "Title"},
    {K::FirstName, "FirstName"},
    {K::MiddleName, "MiddleName"},
    {K::LastName, "LastName"},
    {K::Nickname, "Nickname"},
    {K::DateOfBirth, "DateOfBirth"},
    {K::JobTitle, "JobTitle"},
    {K::JobDepartment, "JobDepartment"},
    {K::JobDescription, "JobDescription"},
    {K::PhoneNumbers, "PhoneNumbers"},
    {K::EmailAddresses, "EmailAddresses"},
    {K::SocialProfileUrls, "SocialProfileUrls"},
    {K::PostalAddresses, "PostalAddresses"},
    {K::PersonalGlobalPermissions, "PersonalGlobalPermissions"},
    {K::IsUserForcedToChangeItsPassword, "IsUserForcedToChangeItsPassword"},
    {K::IsUserFromDirectoryServer, "IsUserFromDirectoryServer"},
    {K::UserAvatar, "UserAvatar"},
};
}  // namespace

QString UserPropertyKey::name() const {
  const QString name = EnumValueTable::nameOf(kNames, m_value);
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
  if (const auto value = EnumValueTable::valueOf(kNames, intValue))
    return *value;
  qCritical() << "Unexpected intValue:" << intValue;
  return Undefined;
}

const QList<UserPropertyKey>& UserPropertyKey::all() {
  static const QList<UserPropertyKey> all = EnumValueTable::values<UserPropertyKey>(kNames);
  return all;
}
