#pragma once

#include <QString>

// The outcome of a self-registration, one signed byte on the wire; the wizard shows name() to the user.
class UserSelfRegistrationError {
 public:
  enum Value : signed char {
    NoError = 0,
    UserSelfRegistrationDisabled = 1,
    InvalidUserName = 2,
    InvalidPassword = 3,
    EmailAddressVerificationFailed = 4,
    CannotCreateUserInDatabase = 5,
    UnspecifiedError = 6,
  };

  UserSelfRegistrationError(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  // The enumerator's name; the decimal number, after a critical log line, for a value outside it.
  QString name() const;
  // UnspecifiedError, after a critical log line, for a number outside the enumeration: an outcome the
  // client does not know is a failure.
  static UserSelfRegistrationError fromInt(int intValue);

  bool operator==(const UserSelfRegistrationError& other) const { return m_value == other.m_value; }
  bool operator!=(const UserSelfRegistrationError& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};
