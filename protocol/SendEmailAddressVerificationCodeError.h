#pragma once

#include <QString>

// The outcome of sending an e-mail address verification code, one signed byte on the wire.
class SendEmailAddressVerificationCodeError {
 public:
  enum Value : signed char {
    NoError = 0,
    UserSelfRegistrationDisabled = 1,
    EmailAddressVerificationDisabled = 2,
    UsernameIsAlreadyInUse = 3,
    EmailAddressIsAlreadyInUse = 4,
    InvalidSmtpServerOptions = 5,
    EmailSendingError = 6,
    TimedOut = 7,
    UnspecifiedError = 8,
  };

  SendEmailAddressVerificationCodeError(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  // The enumerator's name; the decimal number, after a critical log line, for a value outside it.
  QString name() const;
  // UnspecifiedError, after a critical log line, for a number outside the enumeration: an outcome the
  // client does not know is a failure.
  static SendEmailAddressVerificationCodeError fromInt(int intValue);

  bool operator==(const SendEmailAddressVerificationCodeError& other) const { return m_value == other.m_value; }
  bool operator!=(const SendEmailAddressVerificationCodeError& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};
