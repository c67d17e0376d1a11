#include "protocol/UserSelfRegistrationError.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"

namespace {
constexpr EnumValueName<UserSelfRegistrationError::Value> kUserSelfRegistrationErrorNames[] = {
    {UserSelfRegistrationError::NoError, "NoError"},
    {UserSelfRegistrationError::UserSelfRegistrationDisabled, "UserSelfRegistrationDisabled"},
    {UserSelfRegistrationError::InvalidUserName, "InvalidUserName"},
    {UserSelfRegistrationError::InvalidPassword, "InvalidPassword"},
    {UserSelfRegistrationError::EmailAddressVerificationFailed, "EmailAddressVerificationFailed"},
    {UserSelfRegistrationError::CannotCreateUserInDatabase, "CannotCreateUserInDatabase"},
    {UserSelfRegistrationError::UnspecifiedError, "UnspecifiedError"},
};
}  // namespace

QString UserSelfRegistrationError::name() const {
  const QString name = EnumValueTable::nameOf(kUserSelfRegistrationErrorNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

UserSelfRegistrationError UserSelfRegistrationError::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kUserSelfRegistrationErrorNames, intValue)) {
    return *value;
  }
  qCritical() << "Unhandled case:" << intValue;
  return UnspecifiedError;
}
