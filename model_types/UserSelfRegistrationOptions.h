#pragma once
// Whether users may register themselves, and whether that needs a verified e-mail address.
#include <QByteArray>
#include <QString>

class UserSelfRegistrationOptions {
 public:
  // The null record: registration closed.
  UserSelfRegistrationOptions() = default;
  UserSelfRegistrationOptions(bool isUserSelfRegistrationEnabled, bool isEmailVerificationRequired);

  bool isNull() const { return m_isNull; }
  bool isUserSelfRegistrationEnabled() const { return m_isUserSelfRegistrationEnabled; }
  bool isEmailVerificationRequired() const { return m_isEmailVerificationRequired; }

  // Registration closed.
  static const UserSelfRegistrationOptions& defaultValue();

  // Two Bools, also for the null record (both false).
  QByteArray toByteArray() const;
  // Unreadable bytes, empty ones included, are logged and give the null record.
  static UserSelfRegistrationOptions fromByteArray(const QByteArray& bytes);

  QString toString() const;

  bool operator==(const UserSelfRegistrationOptions& other) const {
    return m_isNull == other.m_isNull && m_isUserSelfRegistrationEnabled == other.m_isUserSelfRegistrationEnabled &&
           m_isEmailVerificationRequired == other.m_isEmailVerificationRequired;
  }
  bool operator!=(const UserSelfRegistrationOptions& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  bool m_isUserSelfRegistrationEnabled = false;
  bool m_isEmailVerificationRequired = false;
};
