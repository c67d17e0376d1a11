#pragma once

#include <QString>

// The outcome of a login, one signed byte on the wire. The numbers are fixed: there is no 7.
class LoginResponseStatus {
 public:
  enum Value : signed char {
    Success = 0,
    NoSuchUserError = 1,
    InvalidPasswordError = 2,
    UnknownError = 3,
    AccountIsNotActiveError = 4,
    DirectoryServerInvalidCredentialsError = 5,
    DirectoryServerUnavailableError = 6,
    DirectoryServerMisconfigurationError = 8,
    DirectoryServerDuplicateUsersError = 9,
    DirectoryServerUserSearchError = 10,
    DirectoryServerUnsupportedUserNameError = 11,
  };

  LoginResponseStatus(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  // The enumerator's name; the decimal number (after a critical log line) for another number.
  QString name() const;
  // Plain English for the login dialog; the directory-server failures that only an administrator
  // can mend add a line asking the user to contact one.
  QString explanationText() const;
  // UnknownError, after a critical log line, for a number outside the enumeration.
  static LoginResponseStatus fromInt(int value);

  friend bool operator==(LoginResponseStatus a, LoginResponseStatus b) { return a.m_value == b.m_value; }
  friend bool operator!=(LoginResponseStatus a, LoginResponseStatus b) { return a.m_value != b.m_value; }

 private:
  Value m_value;
};
