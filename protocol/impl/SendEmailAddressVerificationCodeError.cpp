#include "protocol/SendEmailAddressVerificationCodeError.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"

namespace {
constexpr EnumValueName<SendEmailAddressVerificationCodeError::Value> kSendEmailAddressVerificationCodeErrorNames[] = {
    {SendEmailAddressVerificationCodeError::NoError, "NoError"},
    {SendEmailAddressVerificationCodeError::UserSelfRegistrationDisabled, "UserSelfRegistrationDisabled"},
    {SendEmailAddressVerificationCodeError::EmailAddressVerificationDisabled, "EmailAddressVerificationDisabled"},
    {SendEmailAddressVerificationCodeError::UsernameIsAlreadyInUse, "UsernameIsAlreadyInUse"},
    {SendEmailAddressVerificationCodeError::EmailAddressIsAlreadyInUse, "EmailAddressIsAlreadyInUse"},
    {SendEmailAddressVerificationCodeError::InvalidSmtpServerOptions, "InvalidSmtpServerOptions"},
    {SendEmailAddressVerificationCodeError::EmailSendingError, "EmailSendingError"},
    {SendEmailAddressVerificationCodeError::TimedOut, "TimedOut"},
    {SendEmailAddressVerificationCodeError::UnspecifiedError, "UnspecifiedError"},
};
}  // namespace

QString SendEmailAddressVerificationCodeError::name() const {
  const QString name = EnumValueTable::nameOf(kSendEmailAddressVerificationCodeErrorNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

SendEmailAddressVerificationCodeError SendEmailAddressVerificationCodeError::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kSendEmailAddressVerificationCodeErrorNames, intValue)) {
    return *value;
  }
  qCritical() << "Unhandled case:" << intValue;
  return UnspecifiedError;
}
